/*
 * Renders BarButton off screen with PixelProbe and checks its colours per scheme and state, its
 * hover fade, and how its text inset confines the text. The hover is driven by hand: a Manual
 * clock freezes AnimationClock::now, animateHoverTo starts a fade and tickHover reads the clock,
 * so each step lands on an exact amount. Colour cases read three points of each snapshot: a fill
 * pixel at the left, the strongest text pixel, and the middle of the top edge, where the hover
 * outline shows.
 */
#include "AnimationClock.h"
#include "BarButton.h"
#include "lookandfeel/EmbeddedFonts.h"
#include "lookandfeel/Palette.h"

#include "PixelProbe.h"

#include <gtest/gtest.h>

namespace
{
// Big, heavy text, so some pixels of its strokes are fully covered.
std::unique_ptr<BarButton> makeButton (juce::Rectangle<int> size = { 120, 40 })
{
    auto button = std::make_unique<BarButton> ("HH", fontBold (28.0f));
    button->setBounds (size);
    return button;
}

// The hover amount after a whole fade to the target, with the clock stepped by hand.
void hoverFully (BarButton& button, float target)
{
    // Starting at 1000 and advancing the whole 150 ms makes the one tick land exactly on the
    // target. The clock goes out of scope on return, so AnimationClock follows the real counter
    // again afterwards.
    AnimationClock::Manual clock (1000);
    button.animateHoverTo (target);
    clock.advance (150);
    button.tickHover (AnimationClock::now());
}

// Where the text differs most from the fill: a fully covered pixel of a stroke.
juce::Point<int> textPixel (const juce::Image& image, juce::Colour fill)
{
    juce::Point<int> best;
    auto bestDistance = -1;

    // Only the band x 30 to 89, y 8 to 31, around the middle of the default 120 x 40 button, is
    // searched. The score is the summed RGB distance, and the strict comparison keeps the first
    // pixel of equal score.
    for (int y = 8; y < 32; ++y)
    {
        for (int x = 30; x < 90; ++x)
        {
            const auto pixel = PixelProbe::storedPixel (image, x, y);
            const auto distance = std::abs (pixel.getRed() - fill.getRed()) + std::abs (pixel.getGreen() - fill.getGreen()) + std::abs (pixel.getBlue() - fill.getBlue());

            if (distance > bestDistance)
            {
                bestDistance = distance;
                best = { x, y };
            }
        }
    }

    return best;
}

// A pixel counts when any stored channel is more than 2 off the colour; the AssertionResult is
// only tested, so mismatches here never fail a test by themselves.
int pixelsDifferingFrom (const juce::Image& image, juce::Colour colour)
{
    auto count = 0;

    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
            count += PixelProbe::pixelNear (image, x, y, colour, 2) ? 0 : 1;

    return count;
}

// One expected look: setUp configures a fresh button, and hover is the amount faded to before the
// snapshot (0 leaves it at rest). Fill and text are the colours expected at the fill and text
// probe points.
struct LookCase
{
    const char* name;
    std::function<void (BarButton&)> setUp;
    float hover;
    juce::Colour fill;
    juce::Colour text;
    juce::Colour edge; // the top edge's middle pixel: the fill, or the hover outline over it
};

// Written as ARGB literals rather than taken from the palette, so a palette change shows up as
// failing cases here.
const juce::Colour charcoal (0xff2d2d2d), grey (0xff4c4c4c), darkGrey (0xff383838), nearBlack (0xff1c1c1c),
    offWhite (0xfff2f0e9), lightGrey (0xffe6e7e8), pink (0xffd368ac), lightPink (0xffdc91c2),
    white (0xffffffff), black (0xff000000);

const auto plain = [] (BarButton&) {};
const auto tinted = [] (BarButton& b) { b.setHoverTintBackground (true); };
const auto filled = [] (BarButton& b) { b.setFilledStyle(); };

// Every scheme and state that changes a colour, at rest and at full hover (a press looks like a
// full hover: it starts the same fade).
const LookCase lookCases[] = {
    { "plain", plain, 0.0f, grey, nearBlack, grey },
    { "plain, hovered: outline", plain, 1.0f, grey, nearBlack, white },
    { "plain, active", [] (BarButton& b) { b.setActive (true); },
      0.0f, grey, offWhite, grey },
    { "plain, toggled on", [] (BarButton& b) { b.setToggleState (true, juce::dontSendNotification); },
      0.0f, grey, offWhite, grey },
    { "plain, light text forced", [] (BarButton& b) { b.setForceLightText (true); },
      0.0f, grey, offWhite, grey },
    { "plain, outline off, hovered", [] (BarButton& b) { b.disableHoverOutline(); },
      1.0f, grey, nearBlack, grey },
    { "plain, disabled and active, hovered: dark text, outline still fades in", [] (BarButton& b) { b.setActive (true); b.setEnabled (false); },
      1.0f, grey, nearBlack, white },
    { "tinted", tinted, 0.0f, darkGrey, nearBlack, darkGrey },
    { "tinted, hovered: no outline", tinted, 1.0f, grey, nearBlack, grey },
    { "tinted, light text forced, hovered", [] (BarButton& b) { b.setHoverTintBackground (true); b.setForceLightText (true); },
      1.0f, grey, offWhite, grey },
    { "tinted, disabled and active, hovered: untinted, dark text", [] (BarButton& b) { b.setHoverTintBackground (true); b.setActive (true); b.setEnabled (false); },
      1.0f, darkGrey, nearBlack, darkGrey },
    { "filled", filled, 0.0f, charcoal, white, charcoal },
    { "filled, hovered: grey, no outline", filled, 1.0f, grey, white, grey },
    { "filled, light custom, auto contrast", [] (BarButton& b) { b.setFilledStyle(); b.setCustomColours (lightGrey, white); b.setAutoContrastText (true); },
      0.0f, lightGrey, black, lightGrey },
    { "filled, light custom, auto contrast, hovered: towards white", [] (BarButton& b) { b.setFilledStyle(); b.setCustomColours (lightGrey, white); b.setAutoContrastText (true); },
      1.0f, white, black, white },
    { "filled, dark custom, auto contrast, hovered", [] (BarButton& b) { b.setFilledStyle(); b.setCustomColours (charcoal, black); b.setAutoContrastText (true); },
      1.0f, grey, white, grey },
    { "filled, custom text without auto contrast", [] (BarButton& b) { b.setFilledStyle(); b.setCustomColours (lightGrey, charcoal); },
      0.0f, lightGrey, charcoal, lightGrey },
    { "filled, role colours, hovered: towards pink", [] (BarButton& b) { b.setFilledStyle(); b.enableRoleColours(); b.setAutoContrastText (true); },
      1.0f, pink, white, pink },
    { "filled, shortcut switch on, hovered: light pink, accent text beats auto contrast", [] (BarButton& b) { b.setFilledStyle(); b.enableRoleColours(); b.setAutoContrastText (true);
        // Only with the shortcut role and a pink custom fill do these expectations give the light
        // pink hover and white text despite auto contrast. The next case, pink without the role,
        // keeps black text.
        b.getProperties().set ("role", "shortcut"); b.setCustomColours (pink, white); },
      1.0f, lightPink, white, lightPink },
    { "filled, pink but no shortcut role, hovered: no accent", [] (BarButton& b) { b.setFilledStyle(); b.enableRoleColours(); b.setCustomColours (pink, black); },
      1.0f, pink, black, pink },
    { "filled, forced light text beats auto contrast", [] (BarButton& b) { b.setFilledStyle(); b.setCustomColours (lightGrey, black); b.setAutoContrastText (true); b.setForceLightText (true); },
      0.0f, lightGrey, white, lightGrey },
};
} // namespace

TEST (BarButtonTest, PaintsEachSchemeAndStateInItsColours)
{
    for (const auto& look : lookCases)
    {
        SCOPED_TRACE (look.name);
        auto button = makeButton();
        look.setUp (*button);

        if (look.hover > 0.0f)
            hoverFully (*button, look.hover);

        const auto image = PixelProbe::snapshotOf (*button);
        // At (6, 20), left of the centred text, only the fill shows.
        EXPECT_TRUE (PixelProbe::pixelNear (image, 6, 20, look.fill, 1));

        // The text colour is checked at the pixel farthest from the fill, which for a fully
        // covered stroke is the text colour itself.
        const auto stroke = textPixel (image, look.fill);
        EXPECT_TRUE (PixelProbe::pixelNear (image, stroke.x, stroke.y, look.text, 2));

        // Row 0 at x 60 is the top edge's middle, where the outline, once faded in, lies over the
        // fill.
        EXPECT_TRUE (PixelProbe::pixelNear (image, 60, 0, look.edge, 1));
    }
}

TEST (BarButtonTest, TheHoverOutlineFadesInWithTheHoverAmount)
{
    // Half way the outline is white at alpha 128 over the grey bar; with auto contrast on a plain
    // (never bright) bar it stays white.
    for (const auto autoContrast : { false, true })
    {
        auto button = makeButton();
        button->setAutoContrastText (autoContrast);

        AnimationClock::Manual clock (1000);
        button->animateHoverTo (1.0f);
        // 75 of 150 ms is half the fade; asserting the amount first keeps a timing fault apart
        // from a colour one.
        clock.advance (75);
        button->tickHover (AnimationClock::now());
        ASSERT_FLOAT_EQ (button->getHoverAmount(), 0.5f);

        // Grey 76 moved 128/255 of the way to 255 in each channel is about 76 + 179 x 0.502, near
        // 166.
        EXPECT_TRUE (PixelProbe::pixelNear (PixelProbe::snapshotOf (*button), 60, 0, grey.interpolatedWith (white, 128.0f / 255.0f), 2));
    }
}

TEST (BarButtonTest, TheHoverFadesLinearlyOver150MillisecondsFromWhereItIs)
{
    auto button = makeButton();

    // Across the millisecond counter's wrap.
    AnimationClock::Manual clock (0xffffffc0u);
    button->animateHoverTo (1.0f);
    EXPECT_TRUE (button->isHoverFading());

    // The clock started 64 ms before the wrap; 33 ms in gives 33 / 150 = 0.22, and 75 ms in gives
    // 0.5.
    clock.advance (33);
    button->tickHover (AnimationClock::now());
    EXPECT_NEAR (button->getHoverAmount(), 0.22f, 1.0e-6f);

    clock.advance (42);
    button->tickHover (AnimationClock::now());
    EXPECT_NEAR (button->getHoverAmount(), 0.5f, 1.0e-6f);

    // A new target starts from the amount showing.
    button->animateHoverTo (0.0f);
    // A new target starts a whole 150 ms fade from the showing 0.5; 75 ms in it is half way to 0,
    // so 0.25.
    clock.advance (75);
    button->tickHover (AnimationClock::now());
    EXPECT_NEAR (button->getHoverAmount(), 0.25f, 1.0e-6f);

    // At 149 ms the fade still runs; the 150th millisecond ends it exactly at the target.
    clock.advance (74);
    button->tickHover (AnimationClock::now());
    EXPECT_TRUE (button->isHoverFading());

    clock.advance (1);
    button->tickHover (AnimationClock::now());
    EXPECT_EQ (button->getHoverAmount(), 0.0f);
    EXPECT_FALSE (button->isHoverFading());

    // Targets are clamped.
    button->animateHoverTo (3.0f);
    clock.advance (150);
    button->tickHover (AnimationClock::now());
    EXPECT_EQ (button->getHoverAmount(), 1.0f);

    button->resetHover();
    EXPECT_EQ (button->getHoverAmount(), 0.0f);
    EXPECT_FALSE (button->isHoverFading());
}

TEST (BarButtonTest, TheMenuHoverLockTurnsEveryTargetIntoFullHover)
{
    auto button = makeButton();
    // With menuHoverLock set in the properties, a target of 0 still fades to full hover; clearing
    // it lets the same call fade down.
    button->getProperties().set ("menuHoverLock", true);

    AnimationClock::Manual clock (1000);
    button->animateHoverTo (0.0f);
    clock.advance (150);
    button->tickHover (AnimationClock::now());
    EXPECT_EQ (button->getHoverAmount(), 1.0f);

    button->getProperties().set ("menuHoverLock", false);
    button->animateHoverTo (0.0f);
    clock.advance (150);
    button->tickHover (AnimationClock::now());
    EXPECT_EQ (button->getHoverAmount(), 0.0f);
}

TEST (BarButtonTest, TheTextStaysInsideItsInset)
{
    // An inset of 16 on a bar 20 pixels wide leaves no room for text at all.
    auto narrow = makeButton ({ 20, 40 });
    narrow->setTextInset (16);
    // The probe band is rows 12 to 27 across the whole width.
    EXPECT_EQ (pixelsDifferingFrom (PixelProbe::snapshotOf (*narrow).getClippedImage ({ 0, 12, 20, 16 }), grey), 0);

    narrow->setTextInset (0);
    // With no inset the letters overflow into the band, so the empty result above comes from the
    // inset.
    EXPECT_GT (pixelsDifferingFrom (PixelProbe::snapshotOf (*narrow).getClippedImage ({ 0, 12, 20, 16 }), grey), 0);

    // Left-justified text starts at the inset.
    auto wide = makeButton();
    wide->setTextJustification (juce::Justification::centredLeft);
    wide->setTextInset (30);
    const auto image = PixelProbe::snapshotOf (*wide);
    // Columns 12 to 29, before the inset, stay plain grey, while columns 30 to 49 carry text.
    EXPECT_EQ (pixelsDifferingFrom (image.getClippedImage ({ 12, 12, 18, 16 }), grey), 0);
    EXPECT_GT (pixelsDifferingFrom (image.getClippedImage ({ 30, 12, 20, 16 }), grey), 0);
}
