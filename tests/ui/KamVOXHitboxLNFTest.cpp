/*
 * Renders buttons with KamVOXHitboxLNF and reads their pixels. The panel toggle hitbox button's
 * shade follows its eased hover amount, and other buttons show the full shade when hovered or
 * down. Text set on either kind never appears.
 */
#include "AnimationClock.h"
#include "KamVOXPanelToggleHitboxButton.h"
#include "lookandfeel/KamVOXHitboxLNF.h"
#include "lookandfeel/Palette.h"

#include "PixelProbe.h"

#include <gtest/gtest.h>

namespace
{
// The shade's alpha in the middle of the button, or -1 where anything but the shade shows.
int shadeAlpha (juce::Button& button)
{
    const auto image = PixelProbe::snapshotOf (button);
    const auto middle = PixelProbe::storedPixel (image, image.getWidth() / 2, image.getHeight() / 2);
    // The middle pixel's alpha sets the shade. Every pixel inside a 12-pixel margin must match
    // near-black at that alpha within 1, so any glyph of the text inside breaks the match.
    const auto shade = colourNearBlack().withAlpha (middle.getAlpha());

    // The 12-pixel margin keeps the rounded corners out of the check.
    for (int y = 12; y < image.getHeight() - 12; ++y)
        for (int x = 12; x < image.getWidth() - 12; ++x)
            if (! PixelProbe::pixelNear (image, x, y, shade, 1))
                return -1;

    return middle.getAlpha();
}

void showText (juce::TextButton& button)
{
    // White text would stand out against the shade if the look-and-feel drew it.
    button.setButtonText ("LOGO");
    button.setColour (juce::TextButton::textColourOffId, juce::Colours::white);
    button.setColour (juce::TextButton::textColourOnId, juce::Colours::white);
    button.setSize (128, 64);
}
} // namespace

TEST (KamVOXHitboxLNFTest, TheHitboxShadeFollowsItsSmoothHoverAndNeverShowsText)
{
    KamVOXHitboxLNF lnf;
    KamVOXPanelToggleHitboxButton button ("kamVOXPanelToggleHitbox");
    button.setLookAndFeel (&lnf);
    showText (button);

    EXPECT_EQ (shadeAlpha (button), 0);

    AnimationClock::Manual clock (0xffffffe0u);
    const auto start = AnimationClock::now();
    button.animateHoverTo (1.0f);

    // Eased in and out over 150 ms: 0.104 after a fifth, half way at half time.
    button.tick (start + 30);
    // 30 of 150 ms is t = 0.2. Both readings match 3t² − 2t³: 0.12 − 0.016 = 0.104 here and 0.5 at
    // half time.
    EXPECT_NEAR (button.getHoverAmount(), 0.104f, 1.0e-6f);
    button.tick (start + 75);
    EXPECT_NEAR (button.getHoverAmount(), 0.5f, 1.0e-6f);
    EXPECT_EQ (shadeAlpha (button), 102); // 0.8 × 0.5 × 255

    button.tick (start + 150);
    EXPECT_EQ (button.getHoverAmount(), 1.0f);
    // Full hover gives 0.8 × 255 = 204.
    EXPECT_EQ (shadeAlpha (button), 204);

    // Its corners are rounded by 12.
    EXPECT_EQ (PixelProbe::storedPixel (PixelProbe::snapshotOf (button), 0, 0).getAlpha(), 0);

    // Ticks after the end change nothing; a fade back starts from where it is.
    button.tick (start + 1000);
    EXPECT_EQ (button.getHoverAmount(), 1.0f);

    clock.setNow (start + 1000);
    // The target is held to 0, so half way back at 75 ms reads 0.5 and not -0.5.
    button.animateHoverTo (-2.0f);
    button.tick (start + 1075);
    EXPECT_NEAR (button.getHoverAmount(), 0.5f, 1.0e-6f);
    button.tick (start + 1150);
    EXPECT_EQ (shadeAlpha (button), 0);

    button.setLookAndFeel (nullptr);
}

TEST (KamVOXHitboxLNFTest, AnyOtherButtonShowsTheFullShadeWhileHoveredOrDown)
{
    KamVOXHitboxLNF lnf;
    juce::TextButton button;
    button.setLookAndFeel (&lnf);
    showText (button);

    EXPECT_EQ (shadeAlpha (button), 0);

    button.setState (juce::Button::buttonOver);
    // A plain TextButton has no hover fade, so buttonOver shows the full 204 at once.
    EXPECT_EQ (shadeAlpha (button), 204);

    button.setState (juce::Button::buttonDown);
    EXPECT_EQ (shadeAlpha (button), 204);

    button.setLookAndFeel (nullptr);
}
