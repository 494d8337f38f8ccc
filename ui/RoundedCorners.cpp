#include "RoundedCorners.h"

juce::Path roundedRectanglePath (juce::Rectangle<float> area, float radius, RoundedCorners corners)
{
    juce::Path path;

    if (radius <= 0.0f || ! corners.any())
    {
        path.addRectangle (area);
        return path;
    }

    // JUCE names its corners top-left, top-right, bottom-left, bottom-right: not the kit's order.
    path.addRoundedRectangle (area.getX(), area.getY(), area.getWidth(), area.getHeight(), radius, radius,
                              corners.topLeft, corners.topRight, corners.bottomLeft, corners.bottomRight);
    return path;
}
