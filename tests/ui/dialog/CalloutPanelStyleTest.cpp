/*
 * Checks the colours makeCalloutPanelStyle derives from an accent, and that the other colours stay
 * fixed whatever the accent.
 */
#include "dialog/CalloutPanelStyle.h"

#include <gtest/gtest.h>

TEST (CalloutPanelStyleTest, TheAccentTintsTheTightShadowAndTheFill)
{
    // Channels brightened towards 255 by the factors 1 / 1.24 and 1 / 1.16, darkened by 1 / 1.24,
    // truncated; the alphas are fixed.
    const struct
    {
        juce::uint32 accent, shadow2, fillTop, fillBottom;
    } cases[] = {
        { 0xff4c4c4c, 0x246e6e6e, 0xe6646464, 0xd63d3d3d },
        { 0xffd368ac, 0x24db85bc, 0xe6d97cb7, 0xd6aa538a },
        { 0x80000000, 0x24313131, 0xe6232323, 0xd6000000 },
    };

    for (const auto& c : cases)
    {
        // For 0xff4c4c4c each channel is 76: 255 - 179 / 1.24 ≈ 110.6 truncates to 0x6e, 255 - 179
        // / 1.16 ≈ 100.7 to 0x64, and 76 / 1.24 ≈ 61.3 to 0x3d. The third accent's alpha does not
        // carry over.
        const auto style = makeCalloutPanelStyle (juce::Colour (c.accent));
        const auto trace = juce::String::toHexString ((int) c.accent);

        EXPECT_EQ (style.shadow2Colour, juce::Colour (c.shadow2)) << trace << " " << style.shadow2Colour.toString();
        EXPECT_EQ (style.fillTopColour, juce::Colour (c.fillTop)) << trace << " " << style.fillTopColour.toString();
        EXPECT_EQ (style.fillBottomColour, juce::Colour (c.fillBottom)) << trace << " " << style.fillBottomColour.toString();

        EXPECT_EQ (style.shadowColour, juce::Colour (0x4c000000));
        EXPECT_EQ (style.outlineColour, juce::Colour (0x2effffff));
        EXPECT_EQ (style.topHighlightColour, juce::Colour (0x08ffffff));
        EXPECT_EQ (style.bottomShadeColour, juce::Colour (0x2e000000));
    }
}
