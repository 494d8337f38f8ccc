/*
 * Paints a 240 x 288 InfoPanel and compares every stored pixel with drawGlassPanel drawn over the
 * same whole area in the default style, with cornerRadius set to 12. Any difference counts, and
 * the count must be zero. A painted pixel at (4, 4) then confirms the smaller corner.
 */
#include "GlassPanel.h"
#include "InfoPanel.h"

#include "PixelProbe.h"

#include <gtest/gtest.h>

TEST (InfoPanelTest, PaintsTheDefaultGlassWithCornersOf12EdgeToEdge)
{
    InfoPanel panel;
    panel.setSize (240, 288);
    const auto painted = PixelProbe::snapshotOf (panel);

    auto style = defaultPanelStyle();
    style.cornerRadius = 12.0f;
    juce::Image expected (juce::Image::ARGB, 240, 288, true);
    {
        juce::Graphics g (expected);
        drawGlassPanel (g, { 0.0f, 0.0f, 240.0f, 288.0f }, style);
    }

    auto differing = 0;

    for (int y = 0; y < 288; ++y)
        for (int x = 0; x < 240; ++x)
            differing += PixelProbe::storedPixel (painted, x, y).getInARGBMaskOrder() != PixelProbe::storedPixel (expected, x, y).getInARGBMaskOrder() ? 1 : 0;

    EXPECT_EQ (differing, 0);

    // Corners of 12, not the style's default 18: (4, 4) lies inside the panel.
    EXPECT_GT (PixelProbe::storedPixel (painted, 4, 4).getAlpha(), 0);
}
