/*
 * Opens an X11 top-level window on a display connection of its own and lists the windows placed
 * directly in it through XQueryTree. Native holds the connection and the window: the constructor
 * creates, maps and syncs the window, and the destructor destroys it before closing the
 * connection.
 */
#include "HostWindow.h"

#include <X11/Xlib.h>

#include <cstdint>
#include <stdexcept>

namespace
{
Display* openDisplay()
{
    if (auto* const display = XOpenDisplay (nullptr))
        return display;

    throw std::runtime_error ("no X display to open a window on (set DISPLAY)");
}
} // namespace

struct HostWindow::Native
{
    // Opened while Native is built, so a missing display throws before any window exists.
    Display* const display = openDisplay();
    Window window = 0;
};

HostWindow::HostWindow (int width, int height)
    : native (std::make_unique<Native>())
{
    auto* const display = native->display;
    const auto screen = DefaultScreen (display);
    native->window = XCreateSimpleWindow (display, RootWindow (display, screen), 0, 0, static_cast<unsigned int> (width), static_cast<unsigned int> (height), 0, BlackPixel (display, screen), BlackPixel (display, screen));
    XMapWindow (display, native->window);
    // Waits until the server has handled the create and the map, so the window id can be used at
    // once.
    XSync (display, False);
}

HostWindow::~HostWindow()
{
    XDestroyWindow (native->display, native->window);
    XCloseDisplay (native->display);
}

void* HostWindow::nativeWindow() const
{
    return reinterpret_cast<void*> (static_cast<std::uintptr_t> (native->window));
}

std::vector<HostWindow::Child> HostWindow::children() const
{
    auto* const display = native->display;
    // Syncs first, so the server has processed this connection's earlier requests before the tree
    // is read.
    XSync (display, False);

    Window root = 0;
    Window parent = 0;
    Window* childWindows = nullptr;
    unsigned int numChildren = 0;
    std::vector<Child> found;

    if (XQueryTree (display, native->window, &root, &parent, &childWindows, &numChildren) == 0)
        return found;

    for (unsigned int i = 0; i < numChildren; ++i)
    {
        XWindowAttributes attributes;

        // A child whose attributes cannot be read is left out; viewable means mapped with every
        // ancestor mapped too.
        if (XGetWindowAttributes (display, childWindows[i], &attributes) != 0)
            found.push_back ({ attributes.width, attributes.height, attributes.map_state == IsViewable });
    }

    if (childWindows != nullptr)
        XFree (childWindows);

    return found;
}
