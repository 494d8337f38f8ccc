#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** Screenshots of a window on the X display, read from the X server over a connection of our
    own: what the screen shows, plug-in windows embedded in the window included, whichever
    copy of JUCE painted them. */
namespace WindowCapture
{
/** The window's pixels, or an invalid image when the component has no window on the desktop,
    the window is not mapped, or there is no X display. */
juce::Image capture (const juce::Component& windowOnDesktop);
} // namespace WindowCapture
