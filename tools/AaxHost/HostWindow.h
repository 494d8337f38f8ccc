#pragma once

#include <memory>
#include <string>
#include <vector>

/** A window of the host's, as a host makes one to hold a plug-in's view: a top-level window of a
    given size, shown. A view container hands it out as its native window (container type HWND:
    on Linux the X11 window id as a pointer, on a display connection of its own, which is what
    JUCE attaches its view to there; on Windows the HWND). Tells which windows the plug-in placed
    in it, as the window system sees them. */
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

    /** Opens the window; throws std::runtime_error when the window system refuses (on Linux:
        when there is no X display). */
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
    struct Native;
    const std::unique_ptr<Native> native;
};
