#pragma once

#include <juce_graphics/juce_graphics.h>

/** Fine grain laid over flat paint so surfaces read as powder coat, metal or leatherette.
    The grain comes from a fixed seed, so every run draws the same pixels.
*/
class NoiseTexture
{
public:
    /** Speckles the area (window pixels) with one grain per device pixel; strength is the
        peak opacity of a speckle. Honours the context's clip, so callers clip to a shape. */
    static void paintGrain (juce::Graphics& g, juce::Rectangle<float> area, float strength, juce::int64 seed);

    /** Horizontal streaks like brushed aluminium, over the area (window pixels). */
    static void paintBrushed (juce::Graphics& g, juce::Rectangle<float> area, float strength, juce::int64 seed);

private:
    static juce::Image makeGrain (int width, int height, float strength, juce::int64 seed);

    NoiseTexture() = delete;
};
