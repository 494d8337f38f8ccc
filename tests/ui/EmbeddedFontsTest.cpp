#include "lookandfeel/EmbeddedFonts.h"
#include "lookandfeel/EmbeddedTypefaces.h"

#include <gtest/gtest.h>

namespace
{
struct GetterCase
{
    const char* name;
    juce::Font (*getter) (float);
    juce::Typeface::Ptr (*typeface)();
};

const GetterCase getterCases[] = {
    { "fontMedium", fontMedium, montserratMediumTypeface },
    { "fontMediumWithFallback", fontMediumWithFallback, montserratMediumTypeface },
    { "fontBold", fontBold, montserratBoldTypeface },
    { "fontBoldWithFallback", fontBoldWithFallback, montserratBoldTypeface },
    { "fontJostBlack", fontJostBlack, jostBlackTypeface },
    { "fontLightWithFallback", fontLightWithFallback, montserratLightTypeface },
};
} // namespace

TEST (EmbeddedFontsTest, EveryGetterCarriesItsSharedTypefaceAtTheAskedHeight)
{
    for (const auto& c : getterCases)
    {
        for (const auto height : { 12.0f, 15.0f, 16.0f, 17.0f, 18.0f })
        {
            const auto font = c.getter (height);
            EXPECT_EQ (font.getTypefacePtr(), c.typeface()) << c.name << " " << height;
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

    EXPECT_GT (fontBold (16.0f).getStringWidthFloat (text), medium);
    EXPECT_LT (fontLightWithFallback (16.0f).getStringWidthFloat (text), medium);
    EXPECT_NE (fontJostBlack (16.0f).getStringWidthFloat (text), medium);
}
