/*
 * Both shadows are drawn by juce::DropShadow: a drop shadow blurs the shape itself, and an inner
 * shadow blurs a frame around the shape, clipped to the shape's inside.
 */
#include "Shading.h"

void Shading::dropShadow (juce::Graphics& g, const juce::Path& shape, juce::Colour colour, int radius, juce::Point<int> offset)
{
    juce::DropShadow (colour, radius, offset).drawForPath (g, shape);
}

void Shading::innerShadow (juce::Graphics& g, const juce::Path& shape, juce::Colour colour, int radius, juce::Point<int> offset)
{
    // The shadow of everything outside the shape, seen only through the shape.
    juce::Path outside;
    outside.addRectangle (shape.getBounds().expanded ((float) (radius + 8)));
    outside.addPath (shape);
    // Even-odd filling turns the shape into a hole in the rectangle, leaving only the frame.
    outside.setUsingNonZeroWinding (false);

    g.saveState();
    g.reduceClipRegion (shape);
    juce::DropShadow (colour, radius, offset).drawForPath (g, outside);
    g.restoreState();
}
