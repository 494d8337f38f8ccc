#pragma once

#include <juce_graphics/juce_graphics.h>

/*  How a dialog sets a message of any length: in lines no wider than its label, and, when even a
    dialog as tall as the window cannot hold them all, without the lines in the middle. */

namespace KamDialog
{
/** The text's lines in the font, each no wider than `width` (measured as JUCE lays out a line:
    from its first glyph to its last one that is not white space). A line break in the text
    always starts a new line. A line too wide breaks at its last chance to: after white space
    (which the break takes), or after a path separator, "/" or "\", so a folder path breaks
    between its folders; a word with neither, wider than the width, breaks after its last
    character that fits. A text that fits keeps its lines exactly as given. */
juce::StringArray wrapMessageLines (const juce::String& text, const juce::Font& font, float width);

/** The lines when there are at most `maximumLines` (at least 1 counts): otherwise the first and
    the last ones, as many as there is room for with a line of "…" between them in place of the
    rest. The beginning and the end of a message say what happened; the middle is a path. */
juce::StringArray keepFirstAndLastLines (const juce::StringArray& lines, int maximumLines);
} // namespace KamDialog
