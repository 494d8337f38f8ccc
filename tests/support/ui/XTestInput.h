#pragma once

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

    /** Returns once the server has handled everything sent, so the events it caused are on their
        way to the window's own connection. */
    void sync();

private:
    void* display = nullptr;

    XTestInput (const XTestInput&) = delete;
    XTestInput& operator= (const XTestInput&) = delete;
};
