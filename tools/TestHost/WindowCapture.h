#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** Screenshots of a window as the screen shows it, plug-in windows embedded in the window
    included, whichever copy of JUCE painted them: on Linux read from the X server over a
    connection of our own, on Windows copied from the window's device context through GDI. */
namespace WindowCapture
{
/** The window's pixels, or an invalid image when the component has no window on the desktop,
    the window is not shown, or (on Linux) there is no X display. */
juce::Image capture (const juce::Component& windowOnDesktop);
} // namespace WindowCapture
