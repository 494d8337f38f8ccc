#pragma once

#include <string>
#include <vector>

struct _XDisplay;

/** A window of the host's on the X display, as a host makes one to hold a plug-in's view: a
    top-level window of a given size, mapped, on a connection of its own. A view container hands
    it out as its native window (the X11 window id as a pointer, container type HWND, which is
    what JUCE attaches its view to on Linux). Tells which windows the plug-in placed in it, as
    the X server sees them. */
class HostWindow
{
public:
    /** A window placed directly in this one. */
    struct Child
    {
        int width;
        int height;
        bool viewable;
    };

    /** Opens the window; throws std::runtime_error when there is no X display. */
    HostWindow (int width, int height);
    ~HostWindow();

    /** The window as a view container gives it to the plug-in. */
    void* nativeWindow() const;

    /** The windows placed in this one now, bottom first. */
    std::vector<Child> children() const;

    /** "nothing", or each child as "512 x 528, viewable", joined by " and ". */
    std::string describeChildren() const;

    HostWindow (const HostWindow&) = delete;
    HostWindow& operator= (const HostWindow&) = delete;

private:
    _XDisplay* const display;
    unsigned long window; // an X11 Window
};
