#pragma once

#include "KamGlobalLNF.h"

/** The plug-in window's own look-and-feel: the embedded typefaces for every font, and the pedal
    knobs drawn as a knob image turned to the slider's position, fitted and centred in the
    slider's bounds. The image is the black overdrive knob, or the white knob for a slider whose
    property "knob_image" is "bravik_white"; without a usable image JUCE's own rotary is drawn.
*/
class PhatLookAndFeel : public KamGlobalLNF
{
public:
    /** With the embedded knob images. */
    PhatLookAndFeel();

    /** With the images given, either of which may be invalid. */
    PhatLookAndFeel (juce::Image knobImageToUse, juce::Image whiteKnobImageToUse);

    void drawRotarySlider (juce::Graphics& g, int x, int y, int width, int height, float sliderPos,
                           float rotaryStartAngle, float rotaryEndAngle, juce::Slider& slider) override;

private:
    const juce::Image knobImage, whiteKnobImage;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PhatLookAndFeel)
};
