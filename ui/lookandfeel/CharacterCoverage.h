#pragma once

#include <juce_core/juce_core.h>

#include <vector>

/** The characters a TrueType or OpenType font has glyphs for, as its character map ("cmap"
    table) says: read from the font file's bytes, so it answers the same on every platform,
    whatever the platform's font engine draws for a character the font lacks.

    Reads the map's Unicode subtable in format 4, which maps the Basic Multilingual Plane: every
    character the embedded fonts have lies there. Data that is no such font file, or one without
    such a subtable, covers nothing. Immutable once made, so any thread may ask.
*/
class CharacterCoverage
{
public:
    /** Covers nothing. */
    CharacterCoverage() = default;

    static CharacterCoverage ofFontData (const void* data, size_t numBytes);

    bool contains (juce::juce_wchar character) const noexcept;
    bool isEmpty() const noexcept { return ranges.empty(); }

private:
    struct Range
    {
        juce::uint32 first, last; // inclusive
    };

    void add (juce::uint32 character);
    void sortAndMerge();

    std::vector<Range> ranges; // sorted, disjoint and apart

    JUCE_LEAK_DETECTOR (CharacterCoverage)
};
