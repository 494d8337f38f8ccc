#pragma once

#include "ImagePainter.h"

/** The window background: the dark studio frame with its top bar and logo, the recessed
    wells behind the gain sliders and meters, and the pedal with everything on it that the
    editor does not draw itself (knob scales and captions, name plate, unlit LED, foot switch
    at rest). Opaque everywhere.
*/
class BackgroundPainter : public ImagePainter
{
public:
    BackgroundPainter();

protected:
    void paint (juce::Graphics& g) const override;

private:
    static void paintFrame (juce::Graphics& g);
    static void paintTopBar (juce::Graphics& g);
    static void paintLogo (juce::Graphics& g);
    static void paintSliderWell (juce::Graphics& g, juce::Rectangle<float> slider, juce::Rectangle<float> meter);
    static void paintPedalBody (juce::Graphics& g);
    static void paintJack (juce::Graphics& g, juce::Point<float> edgeCentre, float outwardAngle);
    static void paintKnobSeat (juce::Graphics& g, juce::Rectangle<float> knob, const juce::String& caption);
    static void paintNamePlate (juce::Graphics& g);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (BackgroundPainter)
};
