#pragma once

#include <juce_graphics/juce_graphics.h>

/** Which corners of a bar or an overlay are rounded, in the kit's order: clockwise from the top
    left. A segmented bar rounds only its outer corners; an overlay laid over a button takes the
    button's corners. */
struct RoundedCorners
{
    bool topLeft = true;
    bool topRight = true;
    bool bottomRight = true;
    bool bottomLeft = true;

    bool any() const noexcept { return topLeft || topRight || bottomRight || bottomLeft; }
};

/** The area with the flagged corners rounded by `radius`; the plain rectangle when the radius is
    0 or less or no corner is flagged. */
juce::Path roundedRectanglePath (juce::Rectangle<float> area, float radius, RoundedCorners corners);
