/*
 * Checks which typeface KamGlobalLNF hands out for a font. Known families get their embedded face.
 * Any other family, or a face that failed to load, gets medium. Once medium is missing as well,
 * JUCE makes its own choice.
 */
#include "lookandfeel/KamGlobalLNF.h"

#include <gtest/gtest.h>

TEST (KamGlobalLNFTest, GivesEveryFontAnEmbeddedTypeface)
{
    KamGlobalLNF lnf;

    // The family name picks the face, and a bold style still gets the light face.
    EXPECT_EQ (lnf.getTypefaceForFont (juce::Font ("Montserrat Light", 16.0f, juce::Font::bold)), montserratLightTypeface());
    EXPECT_EQ (lnf.getTypefaceForFont (juce::Font ("Jost", 16.0f, juce::Font::plain)), jostBlackTypeface());
    EXPECT_EQ (lnf.getTypefaceForFont (juce::Font ("Arial", 16.0f, juce::Font::plain)), montserratMediumTypeface());
}

TEST (KamGlobalLNFTest, AMissingFaceFallsBackToMedium)
{
    // auto makes a copy, so clearing a face here leaves the shared set alone.
    auto typefaces = EmbeddedTypefaces::shared();
    typefaces.jostBlack = nullptr;
    KamGlobalLNF lnf (typefaces);

    EXPECT_EQ (lnf.getTypefaceForFont (juce::Font ("Jost", 16.0f, juce::Font::plain)), montserratMediumTypeface());
}

TEST (KamGlobalLNFTest, WithoutMediumItLeavesTheChoiceToJuceInsteadOfAnsweringNull)
{
    auto typefaces = EmbeddedTypefaces::shared();
    typefaces.medium = nullptr;
    KamGlobalLNF lnf (typefaces);
    juce::LookAndFeel_V4 plain;

    for (const auto& font : { juce::Font ("Montserrat", 16.0f, juce::Font::plain), juce::Font ("Arial", 16.0f, juce::Font::plain), juce::Font (16.0f) })
    {
        const auto typeface = lnf.getTypefaceForFont (font);
        ASSERT_NE (typeface, nullptr) << font.getTypefaceName();
        // Compared by name with what a plain LookAndFeel_V4 gives for the same font.
        EXPECT_EQ (typeface->getName(), plain.getTypefaceForFont (font)->getName()) << font.getTypefaceName();
    }

    // The faces that did load still serve their families.
    EXPECT_EQ (lnf.getTypefaceForFont (juce::Font ("Montserrat", 16.0f, juce::Font::bold)), montserratBoldTypeface());
}
