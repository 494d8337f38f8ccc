#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** Mouse events made up and handed straight to a component's handlers: exact, repeatable presses
    and drags without a window or the X server, for tests and for showing controls in their pressed
    states. The left button is held from press to release; positions are in the component's own
    coordinates. Tests of what needs the real event path (hover, focus, the modifier keys as JUCE
    reads them from X) use TestWindow. */
class SyntheticMouse
{
public:
    explicit SyntheticMouse (juce::Component& componentToDrive);

    void press (juce::Point<float> position, juce::ModifierKeys keys = {});
    void drag (juce::Point<float> position, juce::ModifierKeys keys = {});
    void release (juce::Point<float> position, juce::ModifierKeys keys = {});

private:
    juce::MouseEvent eventAt (juce::Point<float> position, juce::ModifierKeys keys) const;

    juce::Component& component;
    juce::Point<float> pressPosition;
    juce::Time pressTime;

    JUCE_DECLARE_NON_COPYABLE (SyntheticMouse)
};
