#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The small knobs of the mixing panel: a light grey disc with a dark dot that stands straight up
    at the middle of the rotary range and sweeps symmetrically to both sides. */
class KamVOXWhiteSmallKnobVectorLNF : public juce::LookAndFeel_V4
{
public:
    KamVOXWhiteSmallKnobVectorLNF() = default;

    void drawRotarySlider (juce::Graphics& g, int x, int y, int width, int height, float sliderPos,
                           float rotaryStartAngle, float rotaryEndAngle, juce::Slider& slider) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KamVOXWhiteSmallKnobVectorLNF)
};
