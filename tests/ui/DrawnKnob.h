#pragma once

#include "InteractiveSlider.h"
#include "PixelProbe.h"

/** A window knob (an InteractiveSlider turned by dragging, 0 to 1, JUCE's default sweep) drawn by
    the look-and-feel given, for probing what it paints at a value. */
struct DrawnKnob
{
    DrawnKnob (juce::LookAndFeel& lnf, juce::Rectangle<int> bounds)
    {
        knob.setSliderStyle (juce::Slider::RotaryHorizontalVerticalDrag);
        knob.setRange (0.0, 1.0);
        knob.setBounds (bounds);
        knob.setLookAndFeel (&lnf);
    }

    ~DrawnKnob() { knob.setLookAndFeel (nullptr); }

    juce::Image at (double value)
    {
        knob.setValue (value);
        return PixelProbe::snapshotOf (knob);
    }

    InteractiveSlider knob;
};
