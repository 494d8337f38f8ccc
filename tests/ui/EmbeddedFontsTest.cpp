/*
 * Checks that each font getter hands out the embedded typeface meant for it, at the height asked
 * for and with or without a fallback wrapper as listed, and that the faces measure text
 * differently. A font with fallback holds a FallbackTypeface around the embedded face, so the
 * wrapped face is pulled out first and then compared with the shared one.
 */
#include "lookandfeel/EmbeddedFonts.h"
#include "lookandfeel/EmbeddedTypefaces.h"
#include "lookandfeel/FallbackTypeface.h"

#include <gtest/gtest.h>

namespace
{
// One getter under test, the accessor for the embedded face it must carry, and whether its
// typeface must be a FallbackTypeface.
struct GetterCase
{
    const char* name;
    juce::Font (*getter) (float);
    juce::Typeface::Ptr (*typeface)();
    bool withFallback;
};

const GetterCase getterCases[] = {
    { "fontMedium", fontMedium, montserratMediumTypeface, false },
    { "fontMediumWithFallback", fontMediumWithFallback, montserratMediumTypeface, true },
    { "fontBold", fontBold, montserratBoldTypeface, false },
    { "fontBoldWithFallback", fontBoldWithFallback, montserratBoldTypeface, true },
    { "fontJostBlack", fontJostBlack, jostBlackTypeface, false },
    { "fontLightWithFallback", fontLightWithFallback, montserratLightTypeface, true },
};

// The embedded face that draws the font's Latin letters.
juce::Typeface::Ptr embeddedFaceOf (const juce::Font& font)
{
    // The wrapper picks a face per character, so asking it for a Latin letter gives the embedded
    // face behind it; other fonts hold that face directly.
    if (auto* withFallback = dynamic_cast<FallbackTypeface*> (font.getTypefacePtr().get()))
        return withFallback->getFaceFor ('A');

    return font.getTypefacePtr();
}
} // namespace

TEST (EmbeddedFontsTest, EveryGetterCarriesItsSharedTypefaceAtTheAskedHeight)
{
    for (const auto& c : getterCases)
    {
        for (const auto height : { 12.0f, 15.0f, 16.0f, 17.0f, 18.0f })
        {
            const auto font = c.getter (height);
            EXPECT_EQ (embeddedFaceOf (font), c.typeface()) << c.name << " " << height;
            EXPECT_EQ (dynamic_cast<FallbackTypeface*> (font.getTypefacePtr().get()) != nullptr, c.withFallback) << c.name;
            // Every height is compared against the 12-point font's typeface pointer, so one
            // typeface object is shared across sizes.
            EXPECT_EQ (font.getTypefacePtr(), c.getter (12.0f).getTypefacePtr()) << c.name << ": one typeface for every height";
            EXPECT_FLOAT_EQ (font.getHeight(), height) << c.name;
        }

        // The face has glyphs: text in it has a width.
        EXPECT_GT (c.getter (16.0f).getStringWidthFloat ("PORVISCO 1.25ms"), 50.0f) << c.name;
    }
}

TEST (EmbeddedFontsTest, TheFacesDrawDifferently)
{
    const juce::String text ("Factory/Default");
    const auto medium = fontMedium (16.0f).getStringWidthFloat (text);

    // Only bold and light have a fixed direction against medium; the Jost face only has to differ.
    EXPECT_GT (fontBold (16.0f).getStringWidthFloat (text), medium);
    EXPECT_LT (fontLightWithFallback (16.0f).getStringWidthFloat (text), medium);
    EXPECT_NE (fontJostBlack (16.0f).getStringWidthFloat (text), medium);
}
