/*
 * Checks the four embedded faces: each accessor returns a non-null face, the same object on every
 * call and distinct from the other three, and the shared set holds those same objects. It then
 * checks how resolveTypeface maps a font's family and style onto one of them, and that a set with
 * a face cleared resolves a font meant for that face to nothing rather than to another face. The
 * Face enum with typefaceFor lets each loop compare against an accessor by value.
 */
#include "lookandfeel/EmbeddedTypefaces.h"

#include <gtest/gtest.h>

namespace
{
// The four embedded faces, mapped to their accessors by typefaceFor.
enum class Face
{
    medium,
    bold,
    light,
    jostBlack
};

juce::Typeface::Ptr typefaceFor (Face face)
{
    switch (face)
    {
        case Face::medium:
            return montserratMediumTypeface();
        case Face::bold:
            return montserratBoldTypeface();
        case Face::light:
            return montserratLightTypeface();
        case Face::jostBlack:
            return jostBlackTypeface();
    }

    return nullptr;
}

struct ResolveCase
{
    juce::Font font;
    Face expected;
};
} // namespace

TEST (EmbeddedTypefacesTest, EveryFaceLoadsOnceAndStaysTheSame)
{
    // Loads the faces up front, so every later check compares objects that already exist.
    ensureTypefacesLoaded();

    for (const auto face : { Face::medium, Face::bold, Face::light, Face::jostBlack })
    {
        const auto typeface = typefaceFor (face);
        ASSERT_NE (typeface, nullptr);
        // An equal pointer on the second call shows the accessor hands back the same object each
        // time.
        EXPECT_EQ (typeface, typefaceFor (face));

        for (const auto other : { Face::medium, Face::bold, Face::light, Face::jostBlack })
        {
            if (other != face)
            {
                EXPECT_NE (typeface, typefaceFor (other));
            }
        }
    }

    const auto shared = EmbeddedTypefaces::shared();
    EXPECT_EQ (shared.medium, montserratMediumTypeface());
    EXPECT_EQ (shared.bold, montserratBoldTypeface());
    EXPECT_EQ (shared.light, montserratLightTypeface());
    EXPECT_EQ (shared.jostBlack, jostBlackTypeface());
}

TEST (EmbeddedTypefacesTest, ResolvesAnyFamilyToAnEmbeddedFace)
{
    // Family names match in any case; "Light" in the family beats a bold style; any family
    // starting with Jost gives the black face; italic picks no face of its own; an unknown family,
    // including JUCE's default and monospaced placeholders, falls back to medium.
    const ResolveCase cases[] = {
        { juce::Font ("Montserrat", 16.0f, juce::Font::plain), Face::medium },
        { juce::Font ("Montserrat", 16.0f, juce::Font::bold), Face::bold },
        { juce::Font ("MONTSERRAT", 16.0f, juce::Font::bold), Face::bold },
        { juce::Font ("montserrat", 16.0f, juce::Font::italic), Face::medium },
        { juce::Font ("Montserrat Light", 16.0f, juce::Font::plain), Face::light },
        { juce::Font ("Montserrat Light", 16.0f, juce::Font::bold), Face::light }, // Light beats bold
        { juce::Font ("MONTSERRAT LIGHT", 12.0f, juce::Font::bold | juce::Font::italic), Face::light },
        { juce::Font ("Jost", 16.0f, juce::Font::plain), Face::jostBlack },
        { juce::Font ("jost", 16.0f, juce::Font::bold), Face::jostBlack },
        { juce::Font ("Jost Black Italic", 16.0f, juce::Font::italic), Face::jostBlack },
        { juce::Font ("Arial", 16.0f, juce::Font::bold), Face::medium },
        { juce::Font ("DejaVu Sans", 16.0f, juce::Font::plain), Face::medium },
        { juce::Font (16.0f), Face::medium }, // JUCE's sans-serif placeholder
        { juce::Font (juce::Font::getDefaultMonospacedFontName(), 16.0f, juce::Font::bold), Face::medium },
    };

    for (const auto& c : cases)
        EXPECT_EQ (resolveTypeface (c.font), typefaceFor (c.expected))
            << c.font.getTypefaceName() << " " << c.font.getTypefaceStyle();
}

TEST (EmbeddedTypefacesTest, AFaceThatFailedToLoadResolvesToNothing)
{
    // A copy of the shared set, so clearing light here leaves the shared one untouched; medium
    // still resolves through the copy.
    auto withoutLight = EmbeddedTypefaces::shared();
    withoutLight.light = nullptr;

    EXPECT_EQ (withoutLight.resolve (juce::Font ("Montserrat Light", 16.0f, juce::Font::plain)), nullptr);
    EXPECT_EQ (withoutLight.resolve (juce::Font ("Montserrat", 16.0f, juce::Font::plain)), montserratMediumTypeface());
}
