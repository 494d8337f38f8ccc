/*
 * Lays the text out as one line of glyphs at the origin and rounds their bounding box's width up.
 */
#include "MeasureTextWidth.h"

namespace KamDialog
{
int measureTextWidth (const juce::String& text, const juce::Font& font)
{
    juce::GlyphArrangement glyphs;
    glyphs.addLineOfText (font, text, 0.0f, 0.0f);
    return (int) std::ceil (glyphs.getBoundingBox (0, -1, false).getWidth());
}
} // namespace KamDialog
