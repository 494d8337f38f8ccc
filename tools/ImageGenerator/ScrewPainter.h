#pragma once

#include <juce_graphics/juce_graphics.h>

/** A countersunk Phillips screw head, as holds the pedal's base plate and the frame. */
class ScrewPainter
{
public:
    /** Draws the screw at the centre; angle turns its cross (radians). */
    static void paint (juce::Graphics& g, juce::Point<float> centre, float radius, float angle);

private:
    ScrewPainter() = delete;
};
