#pragma once

#include "ImagePainter.h"

/** A small light-grey knob with a charcoal dot at 12 o'clock, the bitmap twin of the white
    vector knobs of the mixing panel; centred exactly and transparent outside the disc.
*/
class WhiteKnobPainter : public ImagePainter
{
public:
    WhiteKnobPainter();

protected:
    void paint (juce::Graphics& g) const override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (WhiteKnobPainter)
};
