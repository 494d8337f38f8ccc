#include "lookandfeel/CharacterCoverage.h"

#include "BinaryData.h"

#include <gtest/gtest.h>

namespace
{
CharacterCoverage coverageOf (const char* data, int numBytes)
{
    return CharacterCoverage::ofFontData (data, (size_t) numBytes);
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

    const std::pair<const char*, int> fonts[] = {
        { BinaryData::MontserratBold_ttf, BinaryData::MontserratBold_ttfSize },
        { BinaryData::MontserratLight_ttf, BinaryData::MontserratLight_ttfSize },
        { BinaryData::JostBlack_ttf, BinaryData::JostBlack_ttfSize },
    };

    for (const auto& [data, size] : fonts)
        for (const auto character : juce::String ("PORVISCO kamVOX 1.25ms"))
            EXPECT_TRUE (coverageOf (data, size).contains (character)) << character;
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
