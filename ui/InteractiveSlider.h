#pragma once

#include "FineDrag.h"

/** The rotary knobs of the window, the pedal's four and the mixing panel's three: a slider with no
    text box that turns through its whole range per 500 pixels of drag, per 4000 with Shift held
    (see FineDrag). Its look-and-feel draws it (PhatLookAndFeel for the pedal knobs,
    KamVOXWhiteSmallKnobVectorLNF for the small ones); a double click returns it to its
    double-click value, as any juce::Slider.

    The knobs show no value text of their own: the small knobs' SmallKnobTextOverlay does that.
*/
class InteractiveSlider : public juce::Slider
{
public:
    InteractiveSlider();

    void mouseDown (const juce::MouseEvent& e) override;
    void mouseDrag (const juce::MouseEvent& e) override;

private:
    FineDrag fineDrag { *this };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (InteractiveSlider)
};
