#pragma once

#include "ImagePainter.h"

/** The bypass foot switch held down: washer, hex nut and a sunken, shaded cap.
    The editor shows it only while the switch is pressed; the background carries the
    same switch at rest (paintSwitch with pressed false), so only the cap changes.
*/
class FootSwitchPainter : public ImagePainter
{
public:
    FootSwitchPainter();

    /** The whole switch centred on the given point, its cap up (rest) or down (pressed). */
    static void paintSwitch (juce::Graphics& g, juce::Point<float> centre, bool pressed);

    static constexpr float washerRadius = 23.0f;

protected:
    void paint (juce::Graphics& g) const override;

private:
    static void paintNut (juce::Graphics& g, juce::Point<float> centre);
    static void paintCap (juce::Graphics& g, juce::Point<float> centre, bool pressed);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (FootSwitchPainter)
};
