#pragma once

#include "ImagePainter.h"

/** The overdrive LED, lit: a glowing red lens with its halo, transparent around it.
    The editor lays it over the pedal while the effect is on; the background carries the
    same LED unlit in its chrome bezel (paintSocket), so the two line up exactly.
*/
class LedPainter : public ImagePainter
{
public:
    LedPainter();

    /** The unlit LED in its bezel, centred on the given point. */
    static void paintSocket (juce::Graphics& g, juce::Point<float> centre);

    static constexpr float lensRadius = 6.5f;
    static constexpr float bezelRadius = 10.5f;

protected:
    void paint (juce::Graphics& g) const override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (LedPainter)
};
