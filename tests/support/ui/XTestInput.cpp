#include "XTestInput.h"

#include <X11/XKBlib.h>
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

    // The keys that carry no symbol at all are free to take a character for a while.
    int minKeycode = 0, maxKeycode = 0, symbolsPerKey = 0;
    XDisplayKeycodes (connection, &minKeycode, &maxKeycode);
    const auto count = maxKeycode - minKeycode + 1;
    auto* symbols = XGetKeyboardMapping (connection, (KeyCode) minKeycode, count, &symbolsPerKey);

    for (int key = 0; symbols != nullptr && key < count; ++key)
    {
        auto spare = true;

        for (int i = 0; i < symbolsPerKey; ++i)
            spare = spare && symbols[key * symbolsPerKey + i] == NoSymbol;

        if (spare)
            spareKeycodes.push_back ((unsigned char) (minKeycode + key));
    }

    XFree (symbols);
}

XTestInput::~XTestInput()
{
    if (display == nullptr)
        return;

    for (const auto& [keysym, keycode] : keysPut)
    {
        KeySym none[] = { NoSymbol, NoSymbol };
        XChangeKeyboardMapping (asDisplay (display), keycode, 2, none, 1);
    }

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

bool XTestInput::typeCharacter (unsigned int codePoint)
{
    // Latin-1's keysyms are its code points; every other character has its code point's keysym.
    const auto keysym = codePoint < 0x100 ? (unsigned long) codePoint : 0x1000000ul | codePoint;
    const auto keycode = keycodeTyping (keysym);

    if (keycode == 0)
        return false;

    XTestFakeKeyEvent (asDisplay (display), keycode, True, CurrentTime);
    XTestFakeKeyEvent (asDisplay (display), keycode, False, CurrentTime);
    return true;
}

unsigned char XTestInput::keycodeTyping (unsigned long keysym)
{
    if (display == nullptr)
        return 0;

    auto* connection = asDisplay (display);

    if (const auto keycode = XKeysymToKeycode (connection, (KeySym) keysym); keycode != 0 && XkbKeycodeToKeysym (connection, keycode, 0, 0) == keysym)
        return keycode;

    for (const auto& [putKeysym, keycode] : keysPut)
        if (putKeysym == keysym)
            return keycode;

    // A key is not changed back right after its press, which the window may not have read yet
    // when the change reaches it, but only when it is the key longest put.
    if (spareKeycodes.empty() && ! keysPut.empty())
    {
        spareKeycodes.push_back (keysPut.front().second);
        keysPut.erase (keysPut.begin());
    }

    if (spareKeycodes.empty())
        return 0;

    // On both levels, so that the server takes a lone letter for no lower or upper case pair.
    const auto keycode = spareKeycodes.back();
    spareKeycodes.pop_back();
    KeySym both[] = { (KeySym) keysym, (KeySym) keysym };
    XChangeKeyboardMapping (connection, keycode, 2, both, 1);
    keysPut.emplace_back (keysym, keycode);
    return keycode;
}

void XTestInput::sync()
{
    if (display != nullptr)
        XSync (asDisplay (display), False);
}
