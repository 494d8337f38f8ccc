/*
 * Draws the small white knob through DrawnKnob at chosen values. It checks where the charcoal dot
 * lands and how the light grey disc fits its box.
 */
#include "lookandfeel/KamVOXWhiteSmallKnobVectorLNF.h"

#include "DrawnKnob.h"
#include "lookandfeel/Palette.h"

#include <gtest/gtest.h>

TEST (KamVOXWhiteSmallKnobVectorLNFTest, TheDotStandsUpAtMidRangeAndSweepsToBothSides)
{
    KamVOXWhiteSmallKnobVectorLNF lnf;
    // A 64-pixel square puts the centre at (32, 32).
    DrawnKnob small (lnf, { 0, 0, 64, 64 });

    struct Case
    {
        double value;
        juce::Point<int> dot;
    };

    // 20 pixels from the centre (32, 32): at 216, 0 and 144 degrees clockwise from 12 o'clock.
    const Case cases[] = { { 0.0, { 20, 48 } }, { 0.5, { 32, 12 } }, { 1.0, { 43, 48 } } };

    for (const auto& c : cases)
    {
        const auto image = small.at (c.value);
        EXPECT_TRUE (PixelProbe::pixelNear (image, c.dot.x, c.dot.y, colourCharcoal(), 8)) << c.value;

        // The other two places show the bare disc.
        for (const auto& other : cases)
        {
            // Where the dot is not, the disc colour must match exactly, with a tolerance of 0.
            if (other.dot != c.dot)
            {
                EXPECT_TRUE (PixelProbe::pixelNear (image, other.dot.x, other.dot.y, colourLightGrey(), 0)) << c.value;
            }
        }
    }
}

TEST (KamVOXWhiteSmallKnobVectorLNFTest, TheDiscFillsTheShorterSideCentred)
{
    KamVOXWhiteSmallKnobVectorLNF lnf;
    // In a 100 by 64 box the disc is 64 wide and centred on x = 50, so it spans 18 to 82. That
    // puts x 20 and 79 inside it, and 16 and 84 on transparent pixels.
    DrawnKnob small (lnf, { 0, 0, 100, 64 });
    const auto image = small.at (0.5);

    EXPECT_TRUE (PixelProbe::pixelNear (image, 50, 32, colourLightGrey(), 0));
    EXPECT_TRUE (PixelProbe::pixelNear (image, 20, 32, colourLightGrey(), 0));
    EXPECT_TRUE (PixelProbe::pixelNear (image, 79, 32, colourLightGrey(), 0));
    EXPECT_EQ (PixelProbe::storedPixel (image, 16, 32).getAlpha(), 0);
    EXPECT_EQ (PixelProbe::storedPixel (image, 84, 32).getAlpha(), 0);
    // At 0.5 the dot sits 20 pixels above the centre, at (50, 12).
    EXPECT_TRUE (PixelProbe::pixelNear (image, 50, 12, colourCharcoal(), 8));
}
