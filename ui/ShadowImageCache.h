#pragma once

#include <juce_graphics/juce_graphics.h>

/** The blurred image of a rounded rectangle in one colour, rendered on the first request for its
    size, corner, colour and radius, then kept for the process and shared by every later paint,
    also across plug-in instances. Sizes below 1 count as 1, radii below 2 as 2, and corner sizes
    that agree to two decimals share an image. The reference stays valid for the process.

    Message thread only: the cache takes no lock.
*/
const juce::Image& getCachedShadowImage (int width, int height, float cornerSize, juce::Colour colour, int radius);

/** A new ARGB image of the rounded rectangle (pad, pad, width, height) in the colour, blurred with
    the radius (clamped to 2..254; no blur for a radius of 0 or less), where
    pad = max (6, 2 * radius + 6) from the radius as given. Sizes below 1 count as 1. */
juce::Image renderShadowImage (int width, int height, float cornerSize, juce::Colour colour, int radius);
