#include "MessageLines.h"

#include <optional>

namespace KamDialog
{
namespace
{
bool isPathSeparator (juce::juce_wchar character)
{
    return character == '/' || character == '\\';
}

// Where a line ends (exclusive) and where the next one starts.
struct LineBreak
{
    int end, next;
};

// Where the line starting at glyph `start` must end to stay within the width; none when the rest fits.
std::optional<LineBreak> findLineBreak (juce::GlyphArrangement& glyphs, int start, float width)
{
    const auto left = glyphs.getGlyph (start).getLeft();
    std::optional<LineBreak> lastChance;
    auto whitespaceStart = -1;

    for (auto i = start; i < glyphs.getNumGlyphs(); ++i)
    {
        const auto& glyph = glyphs.getGlyph (i);

        if (glyph.isWhitespace())
        {
            if (whitespaceStart < 0)
                whitespaceStart = i;

            // The break takes the white space: the next line starts after it.
            if (whitespaceStart > start)
                lastChance = LineBreak { whitespaceStart, i + 1 };

            continue;
        }

        whitespaceStart = -1;

        // White space never overflows, as in JUCE's own layout; a line holds at least one glyph.
        if (i > start && glyph.getRight() - left > width)
            return lastChance.has_value() ? *lastChance : LineBreak { i, i };

        if (isPathSeparator (glyph.getCharacter()))
            lastChance = LineBreak { i + 1, i + 1 };
    }

    return std::nullopt;
}

// One line of the text (without line breaks) in lines no wider than the width, added to `lines`.
void wrapParagraph (const juce::String& paragraph, const juce::Font& font, float width, juce::StringArray& lines)
{
    // JUCE lays a text out one glyph per character, so glyph and character indexes agree.
    juce::GlyphArrangement glyphs;
    glyphs.addLineOfText (font, paragraph, 0.0f, 0.0f);

    if (glyphs.getNumGlyphs() == 0)
    {
        lines.add (paragraph);
        return;
    }

    auto start = 0;

    while (const auto lineBreak = findLineBreak (glyphs, start, width))
    {
        lines.add (paragraph.substring (start, lineBreak->end));
        start = lineBreak->next;
    }

    lines.add (paragraph.substring (start));
}
} // namespace

juce::StringArray wrapMessageLines (const juce::String& text, const juce::Font& font, float width)
{
    juce::StringArray lines;

    for (const auto& paragraph : juce::StringArray::fromLines (text))
        wrapParagraph (paragraph, font, width, lines);

    return lines;
}

juce::StringArray keepFirstAndLastLines (const juce::StringArray& lines, int maximumLines)
{
    maximumLines = juce::jmax (1, maximumLines);

    if (lines.size() <= maximumLines)
        return lines;

    const auto kept = maximumLines - 1;
    const auto first = (kept + 1) / 2;

    juce::StringArray shortened;
    shortened.addArray (lines, 0, first);
    shortened.add (juce::String (juce::CharPointer_UTF8 ("\xe2\x80\xa6")));
    shortened.addArray (lines, lines.size() - (kept - first));
    return shortened;
}
} // namespace KamDialog
