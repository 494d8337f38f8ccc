#pragma once

#include <juce_graphics/juce_graphics.h>

namespace KamDialog
{
/** The width of the text set on one line in the font, from the left edge of its first glyph to
    the right edge of its last (white space at either end does not count), rounded up. The
    dialogs size their header labels by it. */
int measureTextWidth (const juce::String& text, const juce::Font& font);
} // namespace KamDialog
