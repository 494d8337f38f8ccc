/*
 * Finds which characters a font file maps to glyphs by walking its raw bytes. A bounds-checked
 * big-endian reader feeds a search of the table directory for the character map, then a search of
 * that map for a Unicode format-4 subtable. A pass over that subtable's segments records every
 * character whose glyph is not 0. Characters are gathered into ranges as they come, then sorted
 * and merged once, so contains can answer with a binary search.
 */
#include "CharacterCoverage.h"

#include <algorithm>

namespace
{
// Packs a four-letter tag into the number a font stores it as, first letter in the high byte, so
// it compares directly with a u32 read.
constexpr juce::uint32 tag (const char (&name)[5])
{
    return ((juce::uint32) (juce::uint8) name[0] << 24) | ((juce::uint32) (juce::uint8) name[1] << 16) | ((juce::uint32) (juce::uint8) name[2] << 8) | (juce::uint32) (juce::uint8) name[3];
}

// Big-endian reads that check every offset against the data's end: a read past it gives 0.
class FontBytes
{
public:
    FontBytes (const void* dataToRead, size_t numBytes) : data (static_cast<const juce::uint8*> (dataToRead)), size (data != nullptr ? numBytes : 0) {}

    // Written as a subtraction so offset + numBytes cannot overflow.
    bool has (size_t offset, size_t numBytes) const noexcept { return offset <= size && numBytes <= size - offset; }

    juce::uint16 u16 (size_t offset) const noexcept
    {
        return has (offset, 2) ? (juce::uint16) ((data[offset] << 8) | data[offset + 1]) : 0;
    }

    juce::uint32 u32 (size_t offset) const noexcept
    {
        // The whole four bytes are checked first, so a value cut off by the end of the data reads
        // 0, not half a value.
        return has (offset, 4) ? ((juce::uint32) u16 (offset) << 16) | u16 (offset + 2) : 0;
    }

private:
    const juce::uint8* data;
    size_t size;
};

// Where the font's character map starts, or 0 when it has none.
size_t findCharacterMap (const FontBytes& font)
{
    const auto version = font.u32 (0);

    // Only these three sfnt version values are accepted. Anything else, including data too short
    // to read, gives 0 and so no coverage.
    if (version != 0x00010000 && version != tag ("OTTO") && version != tag ("true"))
        return 0;

    const auto numTables = font.u16 (4);

    // Table records are 16 bytes each after the 12-byte header, and a record's offset field starts
    // at its byte 8. A cmap record at index 2 is therefore read at 12 + 32 + 8 = 52.
    for (size_t i = 0; i < numTables; ++i)
        if (const auto record = 12 + 16 * i; font.u32 (record) == tag ("cmap"))
            return font.u32 (record + 8);

    return 0;
}

// The first Unicode subtable in format 4, or 0 for none. Format 4 maps the Basic Multilingual
// Plane, all that the embedded fonts have.
size_t findUnicodeSubtable (const FontBytes& font, size_t characterMap)
{
    const auto numSubtables = font.u16 (characterMap + 2);

    for (size_t i = 0; i < numSubtables; ++i)
    {
        const auto record = characterMap + 4 + 8 * i;
        const auto platform = font.u16 (record), encoding = font.u16 (record + 2);
        // Platform 0 counts with any encoding; platform 3 counts only with encodings 1 and 10.
        const auto isUnicode = platform == 0 || (platform == 3 && (encoding == 1 || encoding == 10));
        // Subtable offsets count from the start of the character map, not from the start of the
        // file.
        const auto subtable = characterMap + font.u32 (record + 4);

        if (isUnicode && font.u16 (subtable) == 4 && font.has (subtable, 16))
            return subtable;
    }

    return 0;
}
} // namespace

//==============================================================================
CharacterCoverage CharacterCoverage::ofFontData (const void* data, size_t numBytes)
{
    const FontBytes font (data, numBytes);
    CharacterCoverage coverage;

    const auto characterMap = findCharacterMap (font);
    const auto subtable = characterMap != 0 ? findUnicodeSubtable (font, characterMap) : 0;

    if (subtable == 0)
        return coverage;

    // Segments of characters, each mapped by a delta or through the glyph index array; glyph 0
    // is the missing one.
    const size_t numSegments = font.u16 (subtable + 6) / 2u;
    // The four arrays follow one another, with a 2-byte pad between the ends and the starts. With
    // 3 segments, ends sit at +14, starts at +22, deltas at +28 and range offsets at +34.
    const auto ends = subtable + 14, starts = ends + 2 * numSegments + 2;
    const auto deltas = starts + 2 * numSegments, rangeOffsets = deltas + 2 * numSegments;

    for (size_t i = 0; i < numSegments; ++i)
    {
        const juce::uint32 first = font.u16 (starts + 2 * i), last = font.u16 (ends + 2 * i);
        const auto delta = font.u16 (deltas + 2 * i), rangeOffset = font.u16 (rangeOffsets + 2 * i);

        // The loop stops short of 0xffff, the code that ends a format-4 segment list.
        for (auto character = first; character <= last && character < 0xffff; ++character)
        {
            // Delta arithmetic wraps at 65536 through the cast: 'A' (65) with a delta of 65500
            // gives glyph 29.
            auto glyph = (juce::uint16) (character + delta);

            if (rangeOffset != 0)
            {
                // A range offset counts from its own place in the range-offset array, hence the
                // base rangeOffsets + 2 * i; the read lands in the glyph index array.
                const auto index = font.u16 (rangeOffsets + 2 * i + rangeOffset + 2 * (character - first));
                glyph = index != 0 ? (juce::uint16) (index + delta) : 0;
            }

            if (glyph != 0)
                coverage.add (character);
        }
    }

    // Segments need not arrive in order or apart, so one pass afterwards restores the sorted,
    // disjoint, apart form that contains relies on.
    coverage.sortAndMerge();
    return coverage;
}

bool CharacterCoverage::contains (juce::juce_wchar character) const noexcept
{
    const auto c = (juce::uint32) character;
    // upper_bound finds the first range starting after c, and only the range before it can hold c.
    // With ranges 65..90 and 97..122, 'b' (98) gives the end, and 98 <= 122, so it is covered. '['
    // (91) stops at the second range, and 91 > 90, so it is not.
    const auto after = std::upper_bound (ranges.begin(), ranges.end(), c, [] (juce::uint32 value, const Range& range) { return value < range.first; });

    return after != ranges.begin() && c <= std::prev (after)->last;
}

void CharacterCoverage::add (juce::uint32 character)
{
    // Characters arrive mostly in order: extend the last range where they follow on.
    if (! ranges.empty() && ranges.back().last + 1 == character)
        ranges.back().last = character;
    else
        ranges.push_back ({ character, character });
}

void CharacterCoverage::sortAndMerge()
{
    std::sort (ranges.begin(), ranges.end(), [] (const Range& a, const Range& b) { return a.first < b.first; });

    std::vector<Range> merged;

    for (const auto& range : ranges)
    {
        // Touching ranges merge as well as overlapping ones: 65..70 and 71..80 become 65..80, so
        // the ranges left are apart by at least one missing character.
        if (! merged.empty() && range.first <= merged.back().last + 1)
            merged.back().last = juce::jmax (merged.back().last, range.last);
        else
            merged.push_back (range);
    }

    ranges = std::move (merged);
}
