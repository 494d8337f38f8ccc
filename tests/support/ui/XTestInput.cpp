#include "XTestInput.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

namespace
{
Display* asDisplay (void* display)
{
    return static_cast<Display*> (display);
}
} // namespace

XTestInput::XTestInput()
{
    auto* connection = XOpenDisplay (nullptr);

    if (connection == nullptr)
        return;

    int eventBase = 0, errorBase = 0, major = 0, minor = 0;

    if (XTestQueryExtension (connection, &eventBase, &errorBase, &major, &minor) == False)
    {
        XCloseDisplay (connection);
        return;
    }

    display = connection;
}

XTestInput::~XTestInput()
{
    if (display != nullptr)
        XCloseDisplay (asDisplay (display));
}

bool XTestInput::isAvailable() const noexcept
{
    return display != nullptr;
}

void XTestInput::movePointerTo (int screenX, int screenY)
{
    if (display != nullptr)
        XTestFakeMotionEvent (asDisplay (display), -1, screenX, screenY, CurrentTime);
}

void XTestInput::setButton (int button, bool down)
{
    if (display != nullptr)
        XTestFakeButtonEvent (asDisplay (display), (unsigned int) button, down ? True : False, CurrentTime);
}

bool XTestInput::setKey (unsigned long keysym, bool down)
{
    if (display == nullptr)
        return false;

    const auto keycode = XKeysymToKeycode (asDisplay (display), (KeySym) keysym);

    if (keycode == 0)
        return false;

    XTestFakeKeyEvent (asDisplay (display), keycode, down ? True : False, CurrentTime);
    return true;
}

void XTestInput::sync()
{
    if (display != nullptr)
        XSync (asDisplay (display), False);
}
