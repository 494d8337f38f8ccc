/*
 * Asks the X server which window holds the keyboard focus, over a connection opened and closed on
 * each call. It then climbs the window tree from that window with XQueryTree, counting levels
 * until it meets the given window.
 */
#include "XInputFocus.h"

#include <X11/Xlib.h>

int XInputFocus::depthBelow (unsigned long window)
{
    auto* display = XOpenDisplay (nullptr);

    if (display == nullptr)
        return -1;

    Window focus = None;
    int revertTo = 0;
    XGetInputFocus (display, &focus, &revertTo);
    auto depth = -1;
    auto current = focus;

    // Up from the focus window towards the root, counting the levels until the window is met.
    for (auto level = 0; current != None && current != PointerRoot; ++level)
    {
        if (current == window)
        {
            depth = level;
            break;
        }

        Window root = None, parent = None, *children = nullptr;
        unsigned int numChildren = 0;

        if (XQueryTree (display, current, &root, &parent, &children, &numChildren) == 0)
            break;

        if (children != nullptr)
            XFree (children);

        // Reaching the root ends the climb, which leaves the depth at -1.
        current = current == root ? None : parent;
    }

    XCloseDisplay (display);
    return depth;
}
