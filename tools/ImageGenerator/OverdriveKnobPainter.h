#pragma once

#include "ImagePainter.h"

/** The pedal knob: a black knurled skirt around a turned cap, with a cream pointer at
    12 o'clock, centred exactly and transparent outside the disc. The editor rotates it, so
    all of its shading is round the centre; the cast shadow is in the background.
*/
class OverdriveKnobPainter : public ImagePainter
{
public:
    OverdriveKnobPainter();

    /** Radius of the whole knob in window pixels. */
    static constexpr float skirtRadius = 31.0f;

protected:
    void paint (juce::Graphics& g) const override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OverdriveKnobPainter)
};
