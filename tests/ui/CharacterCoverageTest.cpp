#include "lookandfeel/CharacterCoverage.h"

#include "BinaryData.h"

#include <gtest/gtest.h>

#include <ft2build.h>
#include FT_FREETYPE_H

#include <vector>

namespace
{
CharacterCoverage coverageOf (const char* data, int numBytes)
{
    return CharacterCoverage::ofFontData (data, (size_t) numBytes);
}

struct EmbeddedFont
{
    const char* name;
    const char* data;
    int numBytes;
};

const EmbeddedFont embeddedFonts[] = {
    { "MontserratMedium", BinaryData::MontserratMedium_ttf, BinaryData::MontserratMedium_ttfSize },
    { "MontserratBold", BinaryData::MontserratBold_ttf, BinaryData::MontserratBold_ttfSize },
    { "MontserratLight", BinaryData::MontserratLight_ttf, BinaryData::MontserratLight_ttfSize },
    { "JostBlack", BinaryData::JostBlack_ttf, BinaryData::JostBlack_ttfSize },
};

// A face FreeType reads from the font's bytes, as the reference for what the font maps.
class FreeTypeFace
{
public:
    explicit FreeTypeFace (const EmbeddedFont& font)
    {
        if (FT_Init_FreeType (&library) == 0)
            FT_New_Memory_Face (library, reinterpret_cast<const FT_Byte*> (font.data), font.numBytes, 0, &face);
    }

    ~FreeTypeFace()
    {
        if (face != nullptr)
            FT_Done_Face (face);

        if (library != nullptr)
            FT_Done_FreeType (library);
    }

    bool isOpen() const { return face != nullptr && face->charmap != nullptr && face->charmap->encoding == FT_ENCODING_UNICODE; }
    bool hasGlyphFor (juce::uint32 character) const { return FT_Get_Char_Index (face, character) != 0; }

private:
    FT_Library library = nullptr;
    FT_Face face = nullptr;

    JUCE_DECLARE_NON_COPYABLE (FreeTypeFace)
};

//==============================================================================
// A font file of nothing but a character map, made byte by byte: its Unicode subtables (format
// 4) hold the segments given, then the 0xffff segment every such subtable ends with.
struct Segment
{
    juce::uint16 first, last;
    juce::uint16 delta = 0;              // added to the character (or to its entry in glyphs), modulo 2^16
    std::vector<juce::uint16> glyphs {}; // one per character when not empty, 0 for the missing glyph
};

struct Subtable
{
    juce::uint16 platform, encoding;
    std::vector<Segment> segments;
};

juce::MemoryBlock characterMapSubtable (std::vector<Segment> segments)
{
    segments.push_back ({ 0xffff, 0xffff, 1 });
    const auto numSegments = (int) segments.size();

    juce::MemoryOutputStream glyphArray;
    std::vector<juce::uint16> rangeOffsets;

    for (int i = 0; i < numSegments; ++i)
    {
        // From the segment's own range offset to its first glyph in the array after them.
        rangeOffsets.push_back (segments[(size_t) i].glyphs.empty() ? 0 : (juce::uint16) (2 * (numSegments - i) + (int) glyphArray.getDataSize()));

        for (const auto glyph : segments[(size_t) i].glyphs)
            glyphArray.writeShortBigEndian ((short) glyph);
    }

    juce::MemoryOutputStream out;
    const auto write = [&out] (int value) { out.writeShortBigEndian ((short) value); };

    write (4);
    write (16 + 8 * numSegments + (int) glyphArray.getDataSize()); // length
    write (0);                                                     // language
    write (2 * numSegments);
    write (0); // the search fields, which no reader needs
    write (0);
    write (0);

    for (const auto& s : segments)
        write (s.last);

    write (0); // reserved

    for (const auto& s : segments)
        write (s.first);

    for (const auto& s : segments)
        write (s.delta);

    for (const auto offset : rangeOffsets)
        write (offset);

    out << glyphArray.getMemoryBlock();
    return out.getMemoryBlock();
}

juce::MemoryBlock fontWithCharacterMap (const std::vector<Subtable>& subtables)
{
    juce::MemoryOutputStream map;
    map.writeShortBigEndian (0); // version
    map.writeShortBigEndian ((short) subtables.size());

    juce::MemoryOutputStream bodies;

    for (const auto& subtable : subtables)
    {
        map.writeShortBigEndian ((short) subtable.platform);
        map.writeShortBigEndian ((short) subtable.encoding);
        map.writeIntBigEndian ((int) (4 + 8 * subtables.size() + bodies.getDataSize()));
        bodies << characterMapSubtable (subtable.segments);
    }

    map << bodies.getMemoryBlock();

    // The file: a TrueType header with one table record, then the table.
    juce::MemoryOutputStream font;
    font.writeIntBigEndian (0x00010000);
    font.writeShortBigEndian (1); // tables
    font.writeShortBigEndian (0); // the search fields again
    font.writeShortBigEndian (0);
    font.writeShortBigEndian (0);
    font.write ("cmap", 4);
    font.writeIntBigEndian (0); // checksum, which no reader needs
    font.writeIntBigEndian (28);
    font.writeIntBigEndian ((int) map.getDataSize());
    font << map.getMemoryBlock();
    return font.getMemoryBlock();
}

CharacterCoverage coverageOf (const juce::MemoryBlock& font)
{
    return CharacterCoverage::ofFontData (font.getData(), font.getSize());
}
} // namespace

TEST (CharacterCoverageTest, ReadsWhatTheEmbeddedFontsHaveFromTheirCharacterMaps)
{
    const auto medium = coverageOf (BinaryData::MontserratMedium_ttf, BinaryData::MontserratMedium_ttfSize);

    // Latin with its accents and Cyrillic; no CJK, Greek, dingbats or noncharacters.
    for (const auto has : { 'A', 'z', '0', ' ', '*', '/' })
        EXPECT_TRUE (medium.contains (has)) << has;

    for (const auto has : { 0x00fc, 0x00f1, 0x00e9, 0x0416, 0x044f })
        EXPECT_TRUE (medium.contains ((juce::juce_wchar) has)) << juce::String::toHexString (has);

    for (const auto lacks : { 0x65e5, 0x672c, 0x2713, 0x03b1, 0x03b2, 0xfdd0, 0x1f3b8, 0x10ffff })
        EXPECT_FALSE (medium.contains ((juce::juce_wchar) lacks)) << juce::String::toHexString (lacks);

    for (const auto& font : embeddedFonts)
        for (const auto character : juce::String ("PORVISCO kamVOX 1.25ms"))
            EXPECT_TRUE (coverageOf (font.data, font.numBytes).contains (character)) << font.name << " " << character;
}

TEST (CharacterCoverageTest, EachEmbeddedFaceCoversExactlyTheCodePointsFreeTypeFindsAGlyphFor)
{
    for (const auto& font : embeddedFonts)
    {
        SCOPED_TRACE (font.name);
        const FreeTypeFace reference (font);
        ASSERT_TRUE (reference.isOpen());

        // Every plane: a face with characters beyond the first, which the reader leaves out,
        // would show here as missed.
        const auto coverage = coverageOf (font.data, font.numBytes);
        juce::StringArray differences;
        int covered = 0;

        for (juce::uint32 character = 0; character <= 0x10ffff; ++character)
        {
            const auto has = reference.hasGlyphFor (character);
            covered += has ? 1 : 0;

            if (has != coverage.contains ((juce::juce_wchar) character))
                differences.add (juce::String::toHexString ((int) character) + (has ? " missed" : " extra"));
        }

        // The reference itself found the font's characters (Montserrat has over a thousand).
        EXPECT_GT (covered, 200);
        EXPECT_TRUE (differences.isEmpty()) << differences.size() << " differ, first: " << differences.joinIntoString (", ", 0, 10);
    }
}

TEST (CharacterCoverageTest, ReadsSegmentsMappedByDeltaOrThroughTheGlyphArrayAndSkipsTheMissingGlyph)
{
    // Each segment maps some characters to glyph 0, the missing glyph: they are not covered.
    const auto font = fontWithCharacterMap ({ { 3, 1, { { 0x41, 0x46, 0, { 5, 0, 0, 7, 0x1234, 0 } },   // A, D and E
                                                        { 0x61, 0x63, (juce::uint16) -0x61 },           // b and c: a falls on glyph 0
                                                        { 0x100, 0x17f, 3 },                            // all of it
                                                        { 0x4e00, 0x4e02, 0xffff, { 2, 1, 9 } } } } }); // 0x4e00 and 0x4e02

    const auto coverage = coverageOf (font);

    for (const auto character : std::initializer_list<int> { 'A', 'D', 'E', 'b', 'c', 0x100, 0x17f, 0x4e00, 0x4e02 })
        EXPECT_TRUE (coverage.contains ((juce::juce_wchar) character)) << juce::String::toHexString (character);

    for (const auto character : std::initializer_list<int> { 0x40, 'B', 'C', 'F', 'G', 'a', 'd', 0xff, 0x180, 0x4e01, 0xfffe, 0xffff, 0x10000 })
        EXPECT_FALSE (coverage.contains ((juce::juce_wchar) character)) << juce::String::toHexString (character);
}

TEST (CharacterCoverageTest, ReadsTheUnicodeSubtableAndNoOther)
{
    // A symbol subtable (platform 3, encoding 0) and a Macintosh one, before the Unicode one,
    // after it, or around it: only the Unicode one counts, from either Unicode platform.
    const Subtable symbols { 3, 0, { { 0xf020, 0xf07e, 0x10 } } }, roman { 1, 0, { { 0x20, 0x7e, 0x10 } } };
    const std::vector<Segment> digits { { 0x30, 0x39, 0x10 } };

    for (const auto& unicode : { Subtable { 3, 1, digits }, Subtable { 0, 3, digits }, Subtable { 3, 10, digits } })
    {
        const std::pair<const char*, std::vector<Subtable>> orders[] = { { "last", { symbols, roman, unicode } },
                                                                         { "first", { unicode, symbols, roman } },
                                                                         { "between", { symbols, unicode, roman } } };

        for (const auto& [order, subtables] : orders)
        {
            const auto coverage = coverageOf (fontWithCharacterMap (subtables));

            EXPECT_TRUE (coverage.contains ('0') && coverage.contains ('9')) << unicode.platform << "/" << unicode.encoding << " " << order;
            EXPECT_FALSE (coverage.contains ('A') || coverage.contains (0xf041)) << unicode.platform << "/" << unicode.encoding << " " << order;
        }
    }

    EXPECT_TRUE (coverageOf (fontWithCharacterMap ({ symbols, roman })).isEmpty());

    // Of two Unicode subtables, the first counts.
    const auto twoUnicode = coverageOf (fontWithCharacterMap ({ { 0, 3, digits }, { 3, 1, { { 0x41, 0x5a, 0x10 } } } }));
    EXPECT_TRUE (twoUnicode.contains ('0'));
    EXPECT_FALSE (twoUnicode.contains ('A'));
}

TEST (CharacterCoverageTest, DataThatIsNoFontOrIsCutShortCoversNothingItCannotRead)
{
    EXPECT_TRUE (CharacterCoverage::ofFontData (nullptr, 100).isEmpty());
    EXPECT_TRUE (coverageOf ("not a font at all, just some text", 33).isEmpty());

    // Every read is checked against the end: a font cut anywhere, in a block of its own size,
    // never reads past it (the sanitizer build would see it) and covers at most what the whole
    // font does.
    const auto whole = coverageOf (BinaryData::MontserratMedium_ttf, BinaryData::MontserratMedium_ttfSize);

    for (int size = 0; size < BinaryData::MontserratMedium_ttfSize; size += 4999)
    {
        const juce::MemoryBlock block (BinaryData::MontserratMedium_ttf, (size_t) size);
        const auto cut = CharacterCoverage::ofFontData (block.getData(), block.getSize());

        for (const auto character : { 'A', 'z', (char) 0x7f })
            EXPECT_LE (cut.contains (character), whole.contains (character)) << size;
    }
}
