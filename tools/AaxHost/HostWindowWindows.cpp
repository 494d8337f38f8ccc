/*
 * Makes the host's window as a visible Win32 popup of a class registered once per process, and
 * lists the windows placed directly in it with their sizes and visibility. The constructor
 * registers the class before it creates the window, and a failure of either step throws.
 */
#include "HostWindow.h"

#include <windows.h>

#include <algorithm>
#include <stdexcept>

namespace
{
constexpr auto className = L"PorviscoAaxHostWindow";

void registerClassOnce()
{
    // The function-local static runs the registration once. A failed registration is remembered,
    // so each later call throws again without retrying.
    static const auto registered = [] {
        WNDCLASSEXW windowClass {};
        windowClass.cbSize = sizeof (windowClass);
        // The class handles every message with the default procedure.
        windowClass.lpfnWndProc = DefWindowProcW;
        windowClass.hInstance = GetModuleHandleW (nullptr);
        windowClass.lpszClassName = className;
        return RegisterClassExW (&windowClass) != 0;
    }();

    if (! registered)
        throw std::runtime_error ("cannot register the host's window class");
}
} // namespace

struct HostWindow::Native
{
    HWND window = nullptr;
};

HostWindow::HostWindow (int width, int height)
    : native (std::make_unique<Native>())
{
    registerClassOnce();
    // A popup window: its client area is the whole window, as large as the view it holds.
    native->window = CreateWindowExW (0, className, L"AaxHost", WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0, width, height, nullptr, nullptr, GetModuleHandleW (nullptr), nullptr);

    if (native->window == nullptr)
        throw std::runtime_error ("cannot create the host's window: error " + std::to_string (GetLastError()));
}

HostWindow::~HostWindow()
{
    DestroyWindow (native->window);
}

void* HostWindow::nativeWindow() const
{
    return native->window;
}

std::vector<HostWindow::Child> HostWindow::children() const
{
    std::vector<Child> found;

    // From the top of the z-order down; reversed below to list the bottom one first.
    for (auto child = GetWindow (native->window, GW_CHILD); child != nullptr; child = GetWindow (child, GW_HWNDNEXT))
    {
        RECT bounds {};

        // GetWindowRect gives screen coordinates. Only the width and height are kept, so the
        // child's position does not matter.
        if (GetWindowRect (child, &bounds) != 0)
            found.push_back ({ int (bounds.right - bounds.left), int (bounds.bottom - bounds.top), IsWindowVisible (child) != 0 });
    }

    std::reverse (found.begin(), found.end());
    return found;
}
