/*
 * Draws the preset browser's two line icons as JUCE paths. Each function builds its outline from
 * the given area, then passes it to one shared helper that strokes it in white with curved joints
 * and rounded caps.
 */
#include "PresetCalloutIcons.h"

namespace
{
// Thickness and opacity are the caller's, so the folder can be dimmed while the tick stays fully
// opaque.
void strokeWhite (juce::Graphics& g, const juce::Path& path, float thickness, float opacity)
{
    g.setColour (juce::Colours::white.withAlpha (opacity));
    g.strokePath (path, juce::PathStrokeType (thickness, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));
}
} // namespace

void drawFolderIcon (juce::Graphics& g, juce::Rectangle<float> area, float opacity)
{
    // The folder keeps its proportions: s is the side of the largest square that fits the area,
    // and d, t are that square's top-left corner. A 20 x 14 area gives s = 14, with d three pixels
    // in from the left.
    const auto s = juce::jmin (area.getWidth(), area.getHeight());
    const auto d = area.getX() + (area.getWidth() - s) / 2.0f;
    const auto t = area.getY() + (area.getHeight() - s) / 2.0f;
    // The corner radius grows with the icon but stops at 3 px: an icon 14 px across gets 2.52, and
    // one of 17 or more gets 3.
    const auto c = juce::jmin (0.18f * s, 3.0f);

    // The tab along the top, then the body with rounded corners; the last curve ends where the
    // path began, so no closing segment is needed.
    const auto bodyTop = t + 0.33f * s;
    const auto tabTop = t + 0.18f * s;

    juce::Path folder;
    folder.startNewSubPath (d + c, bodyTop);
    folder.lineTo (d + 0.1f * s, bodyTop);
    folder.lineTo (d + 0.2f * s, tabTop);
    folder.lineTo (d + 0.65f * s, tabTop);
    folder.lineTo (d + 0.75f * s, bodyTop);
    folder.lineTo (d + s - c, bodyTop);
    folder.quadraticTo (d + s, bodyTop, d + s, bodyTop + c);
    folder.lineTo (d + s, t + s - c);
    folder.quadraticTo (d + s, t + s, d + s - c, t + s);
    folder.lineTo (d + c, t + s);
    folder.quadraticTo (d, t + s, d, t + s - c);
    folder.lineTo (d, bodyTop + c);
    folder.quadraticTo (d, bodyTop, d + c, bodyTop);

    strokeWhite (g, folder, 1.6f, opacity);
}

void drawTickIcon (juce::Graphics& g, juce::Rectangle<float> area)
{
    // Points are fractions of the whole area, unlike the folder's square, so a non-square area
    // stretches the tick.
    const auto at = [area] (float fx, float fy) { return area.getRelativePoint (fx, fy); };

    juce::Path tick;
    tick.startNewSubPath (at (0.15f, 0.55f));
    tick.lineTo (at (0.4f, 0.8f));
    tick.lineTo (at (0.85f, 0.2f));

    strokeWhite (g, tick, 2.0f, 1.0f);
}
