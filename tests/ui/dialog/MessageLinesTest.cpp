#include "dialog/MeasureTextWidth.h"
#include "dialog/MessageLines.h"
#include "lookandfeel/EmbeddedFonts.h"

#include "LongestDialogMessages.h"

#include <gtest/gtest.h>

using namespace KamDialog;

namespace
{
juce::Font font()
{
    return fontMediumWithFallback (16.0f);
}

// Just wide enough for the text on one line.
float widthOf (const juce::String& text)
{
    return (float) measureTextWidth (text, font()) + 0.5f;
}

// Exactly as wide as the text on one line, as the wrapping measures it: from its first glyph to
// the right of its last one.
float exactWidthOf (const juce::String& text)
{
    juce::GlyphArrangement glyphs;
    glyphs.addLineOfText (font(), text, 0.0f, 0.0f);
    return glyphs.getGlyph (glyphs.getNumGlyphs() - 1).getRight() - glyphs.getGlyph (0).getLeft();
}

// The lines JUCE's own layout makes of the text at that width (as a label draws a text with line
// breaks): a line starts wherever the glyphs' baseline moves down.
int linesJuceLaysOut (const juce::String& text, float width)
{
    juce::GlyphArrangement glyphs;
    glyphs.addJustifiedText (font(), text, 0.0f, 0.0f, width, juce::Justification::centred);

    juce::SortedSet<float> baselines;

    for (int i = 0; i < glyphs.getNumGlyphs(); ++i)
        baselines.add (glyphs.getGlyph (i).getBaselineY());

    return baselines.size();
}

juce::String withoutWhitespace (const juce::String& text)
{
    return text.removeCharacters (" \t\r\n");
}
} // namespace

//==============================================================================
TEST (MessageLinesTest, BreaksAtTheLastChanceBeforeALineGetsTooWide)
{
    const struct
    {
        const char* name;
        const char* text;
        float width;
        juce::StringArray expected;
    } cases[] = {
        { "fits", "Preset name is invalid.", widthOf ("Preset name is invalid."), { "Preset name is invalid." } },
        { "fits exactly", "Preset name is invalid.", exactWidthOf ("Preset name is invalid."), { "Preset name is invalid." } },
        { "given lines, a blank one among them", "one\n\ntwo three\r\nfour", widthOf ("two three"), { "one", "", "two three", "four" } },
        { "at white space, which the break takes", "alpha beta  gamma", widthOf ("alpha beta"), { "alpha beta", "gamma" } },
        { "between folders", "\"/home/kam/.config/kamVOX\" failed.", widthOf ("\"/home/kam/.config/"), { "\"/home/kam/.config/", "kamVOX\" failed." } },
        { "Windows' separators", "C:\\Users\\kam\\AppData", widthOf ("C:\\Users\\kam\\App"), { "C:\\Users\\kam\\", "AppData" } },
        { "the later chance wins", "into /home/kam/x", widthOf ("into /home/kam/"), { "into /home/kam/", "x" } },
        { "a word with no chance, by characters", "WWWWWWWW", widthOf ("WWW"), { "WWW", "WWW", "WW" } },
        { "a line holds one character at least", "WW", 1.0f, { "W", "W" } },
        { "leading white space is no break", "  WWWWWWWW", widthOf ("WWW"), { "  WW", "WWW", "WWW" } },
        { "white space never overflows", "alpha        ", widthOf ("alpha"), { "alpha        " } },
        { "nothing", "", 100.0f, {} },
    };

    for (const auto& c : cases)
        EXPECT_EQ (wrapMessageLines (juce::String::fromUTF8 (c.text), font(), c.width).joinIntoString ("|"), c.expected.joinIntoString ("|")) << c.name;
}

TEST (MessageLinesTest, EveryLineFitsAndNothingIsLostWhateverTheWordsAndScripts)
{
    // The longest message the window shows, with names and folders in every length of word or
    // folder, at the message label's width: in the widest Latin letter, a narrow one, a Chinese
    // character and one that no font here has (drawn as a box).
    constexpr float width = 442.0f;
    juce::StringArray texts;

    for (const auto letter : { (juce::juce_wchar) 'W', (juce::juce_wchar) 'i', (juce::juce_wchar) 0x6f22, (juce::juce_wchar) 0x1f3b8 })
        for (const auto length : LongestDialogMessages::runLengths())
            texts.add (LongestDialogMessages::saveFailed (LongestDialogMessages::presetName (letter, length), LongestDialogMessages::userFolder (letter, length)));

    for (const auto& text : texts)
    {
        const auto lines = wrapMessageLines (text, font(), width);
        ASSERT_GT (lines.size(), 1) << text;

        for (const auto& line : lines)
            EXPECT_LE ((float) measureTextWidth (line, font()), width) << line;

        EXPECT_EQ (withoutWhitespace (lines.joinIntoString ("\n")), withoutWhitespace (text));

        // Drawn with their breaks, the lines stay as they are: JUCE breaks none of them again.
        EXPECT_EQ (linesJuceLaysOut (lines.joinIntoString ("\n"), width), lines.size()) << text;
    }
}

TEST (MessageLinesTest, TooManyLinesKeepTheFirstAndTheLastWithAnEllipsisBetween)
{
    const juce::StringArray lines { "1", "2", "3", "4", "5", "6", "7" };
    const auto ellipsis = juce::String::fromUTF8 ("\xe2\x80\xa6");

    const struct
    {
        int maximumLines;
        juce::StringArray expected;
    } cases[] = {
        { 8, lines },
        { 7, lines },
        { 6, { "1", "2", "3", ellipsis, "6", "7" } },
        { 5, { "1", "2", ellipsis, "6", "7" } },
        { 4, { "1", "2", ellipsis, "7" } },
        { 2, { "1", ellipsis } },
        { 1, { ellipsis } },
        { 0, { ellipsis } },
    };

    for (const auto& c : cases)
        EXPECT_EQ (keepFirstAndLastLines (lines, c.maximumLines).joinIntoString ("|"), c.expected.joinIntoString ("|")) << c.maximumLines;
}
