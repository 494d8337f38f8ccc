#include "lookandfeel/EmbeddedFonts.h"
#include "lookandfeel/EmbeddedTypefaces.h"
#include "lookandfeel/FallbackTypeface.h"

#include "BinaryData.h"
#include "PixelProbe.h"

#include <gtest/gtest.h>

#include <thread>

namespace
{
// A preset name as a user may type it: Latin with accents, Japanese and a tick.
const auto mixedName = juce::String::fromUTF8 ("\xc3\xbc"
                                               "berdrive \xc3\xb1 \xe6\x97\xa5\xe6\x9c\xac \xe2\x9c\x93");

// The characters Montserrat lacks: two CJK ideographs, a tick and a Greek letter.
const auto missingFromMontserrat = juce::String::fromUTF8 ("\xe6\x97\xa5\xe6\x9c\xac\xe2\x9c\x93\xce\xb1");

struct FontCase
{
    const char* name;
    juce::Font (*getter) (float);
    juce::Typeface::Ptr (*embedded)();
};

const FontCase fallbackFonts[] = {
    { "fontMediumWithFallback", fontMediumWithFallback, montserratMediumTypeface },
    { "fontBoldWithFallback", fontBoldWithFallback, montserratBoldTypeface },
    { "fontLightWithFallback", fontLightWithFallback, montserratLightTypeface },
};

FallbackTypeface& typefaceOf (const juce::Font& font)
{
    auto* typeface = dynamic_cast<FallbackTypeface*> (font.getTypefacePtr().get());

    if (typeface == nullptr)
        throw std::runtime_error ("not a font with fallback");

    return *typeface;
}

// The text in white on black, as a window draws a line of it.
juce::Image pictureOf (const juce::Font& font, const juce::String& text)
{
    juce::Image image (juce::Image::RGB, 260, 30, true);
    juce::Graphics g (image);
    g.setColour (juce::Colours::white);
    g.setFont (font);
    g.drawText (text, image.getBounds(), juce::Justification::centredLeft, false);
    return image;
}
} // namespace

TEST (FallbackTypefaceTest, TheEmbeddedFaceDrawsWhatItHasAndSystemFacesTheRest)
{
    for (const auto& c : fallbackFonts)
    {
        SCOPED_TRACE (c.name);
        auto& typeface = typefaceOf (c.getter (17.0f));

        for (const auto character : juce::String::fromUTF8 ("Az09 *\xc3\xbc\xc3\xb1\xd0\x96"))
            EXPECT_EQ (typeface.getFaceFor (character), c.embedded()) << juce::String::charToString (character);

        for (const auto character : missingFromMontserrat)
        {
            const auto face = typeface.getFaceFor (character);
            ASSERT_NE (face, nullptr);
            EXPECT_NE (face, c.embedded()) << juce::String::charToString (character);
        }

        // One system face for a script; a character no face has is left to the embedded one.
        EXPECT_EQ (typeface.getFaceFor (0x65e5), typeface.getFaceFor (0x672c));
        EXPECT_EQ (typeface.getFaceFor (0xfdd0), c.embedded());

        // The font keeps the embedded face's measures, its family and whether it is bold.
        EXPECT_EQ (typeface.getAscent(), c.embedded()->getAscent());
        EXPECT_EQ (typeface.getName(), c.embedded()->getName());
        EXPECT_EQ (c.getter (17.0f).isBold(), juce::Font (c.embedded()).isBold());
    }
}

TEST (FallbackTypefaceTest, AMixedLineLaysOutOneGlyphPerCharacterRunByRun)
{
    const auto font = fontMediumWithFallback (17.0f);
    auto& typeface = typefaceOf (font);
    const auto text = juce::String::fromUTF8 ("ab\xe6\x97\xa5\xe6\x9c\xac"
                                              "c\xe2\x9c\x93");

    juce::Array<int> glyphs;
    juce::Array<float> offsets;
    typeface.getGlyphPositions (text, glyphs, offsets);

    ASSERT_EQ (glyphs.size(), text.length());
    ASSERT_EQ (offsets.size(), text.length() + 1);

    for (int i = 0; i < text.length(); ++i)
        EXPECT_GT (offsets[i + 1], offsets[i]) << i;

    // Each run as wide as its own face makes it.
    const auto cjk = juce::String::fromUTF8 ("\xe6\x97\xa5\xe6\x9c\xac");
    const auto tick = juce::String::fromUTF8 ("\xe2\x9c\x93");
    const auto expected = typeface.getFaceFor ('a')->getStringWidth ("ab") + typeface.getFaceFor (0x65e5)->getStringWidth (cjk) + typeface.getFaceFor ('c')->getStringWidth ("c") + typeface.getFaceFor (0x2713)->getStringWidth (tick);

    EXPECT_NEAR (typeface.getStringWidth (text), expected, 1.0e-5f);
    EXPECT_NEAR (offsets.getLast(), expected, 1.0e-5f);

    // And drawn from the glyph each face gave: the outline of the ideograph is the system face's.
    juce::Path drawn, fromItsFace;
    juce::Array<int> faceGlyphs;
    juce::Array<float> faceOffsets;
    typeface.getFaceFor (0x65e5)->getGlyphPositions (cjk, faceGlyphs, faceOffsets);

    ASSERT_TRUE (typeface.getOutlineForGlyph (glyphs[2], drawn));
    ASSERT_TRUE (typeface.getFaceFor (0x65e5)->getOutlineForGlyph (faceGlyphs[0], fromItsFace));
    EXPECT_FALSE (drawn.isEmpty());
    EXPECT_EQ (drawn, fromItsFace);
}

TEST (FallbackTypefaceTest, EveryCharacterOfAMixedNameDrawsAGlyphWhereThePlainFontDrawsBoxes)
{
    for (const auto& c : fallbackFonts)
        EXPECT_TRUE (PixelProbe::drawsEveryCharacter (mixedName, missingFromMontserrat.substring (0, 3), [&c] (const juce::String& text) { return pictureOf (c.getter (17.0f), text); }))
            << c.name;

    // The check itself: the embedded face alone draws its box for each of them, though the
    // same texts were just drawn with fallback (JUCE keeps laid-out text by font, and must not
    // hand one font's layout to the other).
    for (const auto character : missingFromMontserrat.substring (0, 3))
        EXPECT_FALSE (PixelProbe::drawsEveryCharacter (mixedName, juce::String::charToString (character), [] (const juce::String& text) { return pictureOf (fontMedium (17.0f), text); }));
}

TEST (FallbackTypefaceTest, ALookUpStillRunningHoldsUpNoOtherThreadDrawingWithTheFace)
{
    // The first look-up of a character lacking from the embedded face may take long (the
    // system's font list is built then); a finder here that waits until the test lets it go
    // stands in for it.
    const auto embedded = montserratMediumTypeface();
    const auto fallback = jostBlackTypeface();
    const juce::juce_wchar slow = 0x65e5, known = 0x2713;
    juce::WaitableEvent lookingUp, letGo, drawn;

    FallbackTypeface typeface (embedded, CharacterCoverage::ofFontData (BinaryData::MontserratMedium_ttf, BinaryData::MontserratMedium_ttfSize), [&] (juce::juce_wchar c) {
        if (c == slow)
        {
            lookingUp.signal();
            letGo.wait (60000);
        }

        return fallback;
    });

    ASSERT_EQ (typeface.getFaceFor (known), fallback);

    juce::Typeface::Ptr slowFace;
    std::thread lookUp ([&] { slowFace = typeface.getFaceFor (slow); });
    ASSERT_TRUE (lookingUp.wait (60000));

    // Meanwhile another thread measures and lays out text with a character looked up before.
    const auto text = juce::String ("ab") + juce::String::charToString (known);
    auto width = 0.0f;
    std::thread draw ([&] {
        width = typeface.getStringWidth (text);
        drawn.signal();
    });

    EXPECT_TRUE (drawn.wait (20000)) << "held up by the look-up";

    letGo.signal();
    lookUp.join();
    draw.join();

    EXPECT_EQ (slowFace, fallback);
    EXPECT_NEAR (width, embedded->getStringWidth ("ab") + fallback->getStringWidth (juce::String::charToString (known)), 1.0e-5f);
}
