#pragma once

#include <utility>
#include <vector>

/** Real input through the X server's XTEST extension, on a display connection of its own: the
    pointer moves and buttons and keys go up and down as if a user worked them, so the server
    sends the window exactly the events a user's input would. Plain types only, so that this
    header stays free of both X11's and JUCE's names. */
class XTestInput
{
public:
    /** Connects to $DISPLAY. */
    XTestInput();
    ~XTestInput();

    /** False without a display or without the XTEST extension. */
    bool isAvailable() const noexcept;

    void movePointerTo (int screenX, int screenY);

    /** Buttons: 1 left, 2 middle, 3 right. */
    void setButton (int button, bool down);

    /** A key by its X keysym; false when the keyboard map has no key for it. */
    bool setKey (unsigned long keysym, bool down);

    /** Presses and releases the key that types the character (a Unicode code point) without
        Shift. A character no key types so, a capital or a letter of a script the map lacks, is
        first put on a spare key, as xdotool types text: the key longest put to another character
        once every spare key carries one. The spare keys are cleared on destruction. False on a
        keyboard map without spare keys. */
    bool typeCharacter (unsigned int codePoint);

    /** Returns once the server has handled everything sent, so the events it caused are on their
        way to the window's own connection. */
    void sync();

private:
    unsigned char keycodeTyping (unsigned long keysym);

    void* display = nullptr;
    std::vector<unsigned char> spareKeycodes;
    std::vector<std::pair<unsigned long, unsigned char>> keysPut; // keysym and keycode, the oldest first

    XTestInput (const XTestInput&) = delete;
    XTestInput& operator= (const XTestInput&) = delete;
};
