#pragma once

#include <juce_graphics/juce_graphics.h>

/** The square that bounds a circle, for fillEllipse and friends. */
inline juce::Rectangle<float> circleArea (juce::Point<float> centre, float radius)
{
    return juce::Rectangle<float> (radius * 2.0f, radius * 2.0f).withCentre (centre);
}
