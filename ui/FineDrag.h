#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The drag rate of the kit's sliders: the whole range per 500 pixels, per 4000 while Shift is
    held, and a change of Shift in the middle of a drag changes the rate from there on only.

    JUCE works out a relative drag as the value at the press plus the whole distance since the
    press over the current drag extent. Changing the extent mid-drag would rescale the distance
    already covered, and the value would jump (eight times the fine distance on letting go of
    Shift). So at each change of Shift the drag restarts from the current value at the point the
    pointer last reached: from then on JUCE is handed positions moved by the constant distance that
    makes its sum come out so. Drags that follow the pointer's position (a linear slider snapping
    to the mouse, a plain rotary) or its speed (velocity mode) have nothing to restart.

    Owned by a slider: call pressed() from its mouseDown before the base class's, and hand every
    drag event through dragged() to the base class's mouseDrag.
*/
class FineDrag
{
public:
    static constexpr int dragPixels = 500;
    static constexpr int shiftDragPixels = 4000;

    explicit FineDrag (juce::Slider& sliderToDrive);

    /** Sets the rate for the press's Shift key and takes the drag's starting point. */
    void pressed (const juce::MouseEvent& e);

    /** Sets the rate for the event's Shift key, restarts the drag when Shift changed, and returns
        the event for the slider's base mouseDrag. */
    juce::MouseEvent dragged (const juce::MouseEvent& e);

private:
    void setRate (bool shiftDown);
    void restartAtLastPosition();

    juce::Slider& slider;
    double proportionAtPress = 0.0;
    juce::Point<float> pressPosition, lastPosition, offset;
    bool shiftHeld = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (FineDrag)
};
