/*
 * Tests IOVerticalSlider's layout arithmetic, hit area, look-and-feel layout, mouse handling and
 * value popup, mostly on the 80 x 300 GainSlider fixture driven by SyntheticMouse. The Geometry
 * cases check the computed track and text box directly, while the mouse tests press and drag the
 * fixture and read the value back in dB. The popup test steps a Manual AnimationClock and passes
 * its time to tick, so state changes happen only when the test advances the clock. The last test
 * paints the slider through PixelProbe and finds the thumb, caption and shadow by their pixels.
 */
#include "IOVerticalSlider.h"

#include "AnimationClock.h"
#include "PixelProbe.h"
#include "SyntheticMouse.h"

#include <gtest/gtest.h>

namespace
{
// Passed to press or drag to hold Shift for that one event only; events given no keys carry no
// Shift.
const auto shift = juce::ModifierKeys (juce::ModifierKeys::shiftModifier);

// A gain slider of -30 to +30 dB, 80 x 300 with the window's thumb: the track runs from y = 14
// (+30) to y = 224 (-30).
struct GainSlider
{
    GainSlider()
    {
        slider.setRange (-30.0, 30.0);
        slider.setThumbSize (16);
        slider.setBounds (0, 0, 80, 300);
    }

    // Inverse of the track mapping, with +30 dB at row 14, -30 dB at row 224 and 3.5 pixels per
    // dB. For example, rowOf (12) is 224 - 42 / 60 x 210 = 77, and rowOf (-6) is 140.
    static float rowOf (double dB) { return (float) (224.0 - (dB + 30.0) / 60.0 * 210.0); }

    IOVerticalSlider slider { "IN" };
    SyntheticMouse mouse { slider };
};

// Where anything paints in the rows from `firstRow` down.
juce::Rectangle<int> paintedAreaFrom (const juce::Image& image, int firstRow)
{
    juce::Rectangle<int> area;

    // Scans every pixel from firstRow down and grows a bounding box over those with any alpha; the
    // box starts at the first painted pixel and stays empty when nothing is painted there.
    for (int y = firstRow; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
            if (image.getPixelAt (x, y).getAlpha() > 0)
                area = area.isEmpty() ? juce::Rectangle<int> (x, y, 1, 1) : area.getUnion ({ x, y, 1, 1 });

    return area;
}
} // namespace

TEST (IOVerticalSliderTest, GeometryFollowsSizeAndThumb)
{
    struct Case
    {
        int width, height, thumb;
        int textHeight, areaAboveText, thumbRadius, top, bottom, trackLength;
        juce::Rectangle<int> textBox;
    };

    // Each row gives width, height and thumb size, then the expected values. Where the area above
    // the text has room, the track length is that area less top and bottom (240 - 14 - 16 = 210).
    // The 60 x 60 text box sits at x = (width - 60) / 2.
    const Case cases[] = {
        { 80, 300, 16, 60, 240, 14, 14, 16, 210, { 10, 224, 60, 60 } },
        { 60, 266, 16, 60, 206, 14, 14, 16, 176, { 0, 190, 60, 60 } }, // the window's sliders
        { 80, 50, 16, 50, 0, 14, 0, 0, 0, { 10, -21, 60, 60 } },       // divisions toward zero
        { 45, 70, 16, 60, 10, 14, 10, 0, 0, { -7, -6, 60, 60 } },      // (45 - 60) / 2 is -7
        { 80, 300, 6, 60, 240, 6, 6, 6, 228, { 10, 234, 60, 60 } },    // 4.5 rounds to 4
        { 80, 300, 2, 60, 240, 4, 4, 4, 232, { 10, 238, 60, 60 } },    // 1.5 rounds to 2
        { 80, 300, 0, 60, 240, 2, 2, 2, 236, { 10, 240, 60, 60 } },
    };

    for (const auto& c : cases)
    {
        const IOVerticalSlider::Geometry g (c.width, c.height, c.thumb);
        const auto name = juce::String (c.width) + " x " + juce::String (c.height) + ", thumb " + juce::String (c.thumb);

        EXPECT_EQ (g.textHeight, c.textHeight) << name;
        EXPECT_EQ (g.areaAboveText, c.areaAboveText) << name;
        EXPECT_EQ (g.thumbRadius, c.thumbRadius) << name;
        EXPECT_EQ (g.top, c.top) << name;
        EXPECT_EQ (g.bottom, c.bottom) << name;
        EXPECT_EQ (g.trackLength, c.trackLength) << name;
        EXPECT_EQ (g.textBox(), c.textBox) << name;
    }
}

TEST (IOVerticalSliderTest, OnlyTheTrackLengthenedByTheThumbRadiusTakesTheMouse)
{
    GainSlider gain;
    auto& s = gain.slider;

    // The hit area is the full width over the track from 14 to 224, widened by the thumb radius of
    // 14 each way. So rows 0 to 237 take the mouse, and rows from 238 onward, where the caption
    // sits, do not.
    EXPECT_TRUE (s.hitTest (0, 0));
    EXPECT_TRUE (s.hitTest (79, 237));
    EXPECT_FALSE (s.hitTest (40, 238)); // the text below the track
    EXPECT_FALSE (s.hitTest (40, 299));
    EXPECT_FALSE (s.hitTest (80, 100));
    EXPECT_FALSE (s.hitTest (-1, 100));
    EXPECT_FALSE (s.hitTest (40, -1));

    // With no track at all, a band of the thumb's diameter round the top edge is left.
    s.setSize (80, 50);
    // With top at 0 and a radius of 14, the band is rows -14 to 13, reaching above the component.
    EXPECT_FALSE (s.hitTest (40, -15));
    EXPECT_TRUE (s.hitTest (40, -14));
    EXPECT_TRUE (s.hitTest (40, 13));
    EXPECT_FALSE (s.hitTest (40, 14));
}

TEST (IOVerticalSliderTest, TheLookAndFeelGivesJuceTheDrawnTrack)
{
    GainSlider gain;
    auto& lnf = gain.slider.getLookAndFeel();

    // For an IOVerticalSlider the layout reports exactly the drawn track as the slider bounds,
    // with no text box, so JUCE maps pointer positions onto that track.
    EXPECT_EQ (lnf.getSliderLayout (gain.slider).sliderBounds, juce::Rectangle<int> (0, 14, 80, 210));
    EXPECT_TRUE (lnf.getSliderLayout (gain.slider).textBoxBounds.isEmpty());
    EXPECT_EQ (lnf.getSliderThumbRadius (gain.slider), 14);

    // Any other slider: its whole area, and LookAndFeel_V4's thumb.
    juce::Slider vertical (juce::Slider::LinearVertical, juce::Slider::NoTextBox);
    vertical.setBounds (0, 0, 30, 200);
    juce::Slider horizontal (juce::Slider::LinearHorizontal, juce::Slider::NoTextBox);
    horizontal.setBounds (0, 0, 200, 10);

    EXPECT_EQ (lnf.getSliderLayout (vertical).sliderBounds, juce::Rectangle<int> (0, 0, 30, 200));
    // These radii differ with the other sliders' sizes: 12 for the 30 x 200 vertical one and 5 for
    // the 10-pixel-high horizontal one.
    EXPECT_EQ (lnf.getSliderThumbRadius (vertical), 12);
    EXPECT_EQ (lnf.getSliderThumbRadius (horizontal), 5);
}

TEST (IOVerticalSliderTest, APressJumpsToThePointerAndFollowsIt)
{
    struct Case
    {
        float row;
        double expectedDb;
    };

    // Row 119 is the middle of the track and gives 0 dB; rows 0 and 236 lie beyond the track ends
    // and clamp to the range limits.
    for (const auto& c : { Case { 14.0f, 30.0 }, Case { 224.0f, -30.0 }, Case { 119.0f, 0.0 }, Case { 0.0f, 30.0 }, Case { 236.0f, -30.0 } })
    {
        GainSlider gain;
        gain.mouse.press ({ 40.0f, c.row });
        EXPECT_NEAR (gain.slider.getValue(), c.expectedDb, 1.0e-9) << "pressed at row " << c.row;
    }

    // Shift taken mid-drag changes nothing: the value stays under the pointer.
    GainSlider gain;
    gain.mouse.press ({ 40.0f, 119.0f });
    // Shift arriving after an unmodified press keeps the absolute mapping, so rowOf gives the
    // exact value reached.
    gain.mouse.drag ({ 40.0f, GainSlider::rowOf (12.0) }, shift);
    EXPECT_NEAR (gain.slider.getValue(), 12.0, 1.0e-9);
    gain.mouse.drag ({ 40.0f, GainSlider::rowOf (-6.0) });
    EXPECT_NEAR (gain.slider.getValue(), -6.0, 1.0e-9);
}

TEST (IOVerticalSliderTest, APressWithShiftMovesTheValueRelativelyAndFinely)
{
    GainSlider gain;
    gain.slider.setValue (-3.0);

    // A press with Shift does not jump to the pointer: the value stays at -3 dB, and later
    // movement is added relative to it.
    gain.mouse.press ({ 40.0f, 200.0f }, shift);
    EXPECT_EQ (gain.slider.getValue(), -3.0);

    // 400 pixels up add 6 dB, a fine rate of 60 dB per 4000 pixels.
    gain.mouse.drag ({ 40.0f, -200.0f }, shift);
    EXPECT_NEAR (gain.slider.getValue(), 3.0, 1.0e-9);

    gain.mouse.release ({ 40.0f, -200.0f });
    // After the release the slider snaps to the pointer again, so the next plain press jumps as in
    // the previous test.
    EXPECT_TRUE (gain.slider.getSliderSnapsToMousePosition());
}

// JUCE alone would rescale the whole fine distance by eight when Shift comes up: +6 dB after
// 400 pixels would become +48 dB, clamped to +30.
TEST (IOVerticalSliderTest, LettingGoOfShiftMidDragChangesOnlyTheRate)
{
    GainSlider gain;
    gain.slider.setValue (0.0);

    gain.mouse.press ({ 40.0f, 250.0f }, shift);
    gain.mouse.drag ({ 40.0f, -150.0f }, shift);
    // 400 pixels up from 0 dB at the fine rate.
    EXPECT_NEAR (gain.slider.getValue(), 6.0, 1.0e-9);

    gain.mouse.drag ({ 40.0f, -150.0f });
    EXPECT_NEAR (gain.slider.getValue(), 6.0, 1.0e-9);

    // Without Shift, 10 more pixels add 1.2 dB, the coarse rate of 60 dB per 500 pixels; the 6 dB
    // already covered is kept, not rescaled.
    gain.mouse.drag ({ 40.0f, -160.0f });
    EXPECT_NEAR (gain.slider.getValue(), 7.2, 1.0e-9);

    // With Shift again, 20 pixels down take off 0.3 dB at the fine rate.
    gain.mouse.drag ({ 40.0f, -140.0f }, shift);
    EXPECT_NEAR (gain.slider.getValue(), 6.9, 1.0e-9);
}

TEST (IOVerticalSliderTest, TheTextFieldShowsTheValueThenFadesBackToTheCaption)
{
    using State = IOVerticalSlider::PopupState;
    // The manual clock starts at 5000 and moves only through advance, so each tick sees an exact
    // elapsed time.
    AnimationClock::Manual clock (5000);
    GainSlider gain;
    auto& s = gain.slider;

    EXPECT_EQ (s.getPopupState(), State::idle);
    EXPECT_FALSE (s.isShowingValue());
    EXPECT_EQ (s.getPopupAlpha(), 1.0f);

    gain.mouse.press ({ 40.0f, 119.0f });
    EXPECT_EQ (s.getPopupState(), State::pressed);
    EXPECT_TRUE (s.isShowingValue());

    // Even a tick 4000 past the clock's start leaves a held slider in the pressed state.
    s.tick (9000); // nothing times out while the slider is held
    EXPECT_EQ (s.getPopupState(), State::pressed);

    gain.mouse.release ({ 40.0f, 119.0f });
    EXPECT_EQ (s.getPopupState(), State::holdingAfterRelease);

    // The value holds for 1500 ms after release: at 1499 it still holds, and at 1500 the fade
    // begins.
    clock.advance (1499);
    s.tick (AnimationClock::now());
    EXPECT_EQ (s.getPopupState(), State::holdingAfterRelease);

    clock.advance (1);
    s.tick (AnimationClock::now());
    EXPECT_EQ (s.getPopupState(), State::valueFadingOut);
    EXPECT_EQ (s.getPopupAlpha(), 1.0f);

    clock.advance (100);
    s.tick (AnimationClock::now());
    // The value fades over 250 ms, so after 100 of them alpha is 1 - 100 / 250 = 0.6.
    EXPECT_FLOAT_EQ (s.getPopupAlpha(), 0.6f);
    EXPECT_TRUE (s.isShowingValue());

    clock.advance (150);
    s.tick (AnimationClock::now());
    // At 250 ms the value is gone and the caption starts from alpha 0; 50 ms later it reaches 50 /
    // 250 = 0.2.
    EXPECT_EQ (s.getPopupState(), State::captionFadingIn);
    EXPECT_EQ (s.getPopupAlpha(), 0.0f);
    EXPECT_FALSE (s.isShowingValue());

    clock.advance (50);
    s.tick (AnimationClock::now());
    EXPECT_FLOAT_EQ (s.getPopupAlpha(), 0.2f);

    // A press in any state shows the value again at once.
    gain.mouse.press ({ 40.0f, 119.0f });
    EXPECT_EQ (s.getPopupState(), State::pressed);
    EXPECT_EQ (s.getPopupAlpha(), 1.0f);
    EXPECT_TRUE (s.isShowingValue());
    gain.mouse.release ({ 40.0f, 119.0f });

    // 1500 ms of hold, 250 ms of fade out and 250 ms of fade in bring the popup back to idle at
    // full alpha.
    clock.advance (1500);
    s.tick (AnimationClock::now());
    clock.advance (250);
    s.tick (AnimationClock::now());
    clock.advance (250);
    s.tick (AnimationClock::now());
    EXPECT_EQ (s.getPopupState(), State::idle);
    EXPECT_EQ (s.getPopupAlpha(), 1.0f);
}

TEST (IOVerticalSliderTest, AGainOfMinusZeroReadsZero)
{
    GainSlider gain;
    gain.slider.textFromValueFunction = [] (double value) { return juce::String (value, 1) + " dB"; };

    // A value that rounds to zero at one decimal is expected to read "0.0 dB" with no sign, while
    // -0.06 rounds to -0.1 and keeps its sign.
    gain.slider.setValue (-0.04);
    EXPECT_EQ (gain.slider.getShownValueText(), "0.0 dB");

    gain.slider.setValue (-0.06);
    EXPECT_EQ (gain.slider.getShownValueText(), "-0.1 dB");
}

TEST (IOVerticalSliderTest, TheThumbSitsOnTheTrackEndsAndTheCaptionInItsBox)
{
    GainSlider gain;
    const auto thumbAt = [&] (double value) {
        gain.slider.setValue (value);
        return PixelProbe::snapshotOf (gain.slider);
    };

    const auto atMaximum = thumbAt (30.0);
    // At the maximum the thumb's centre sits on row 14, the top of the track, and nothing paints
    // on the track's bottom or middle rows.
    EXPECT_TRUE (PixelProbe::pixelNear (atMaximum, 40, 14, juce::Colours::white, 0));
    EXPECT_TRUE (PixelProbe::pixelNear (atMaximum, 40, 224, juce::Colours::transparentBlack, 0));
    EXPECT_TRUE (PixelProbe::pixelNear (atMaximum, 40, 119, juce::Colours::transparentBlack, 0)); // no track line

    // The caption, and nothing else, below the thumb and its shadow.
    const auto text = paintedAreaFrom (atMaximum, 60);
    EXPECT_FALSE (text.isEmpty());
    EXPECT_TRUE (juce::Rectangle<int> (10, 224, 60, 60).contains (text)) << text.toString();
    EXPECT_NEAR (text.getCentreX(), 40, 2);
    EXPECT_NEAR (text.getCentreY(), 254, 2);

    const auto atMinimum = thumbAt (-30.0);
    EXPECT_TRUE (PixelProbe::pixelNear (atMinimum, 40, 224, juce::Colours::white, 0));
    EXPECT_TRUE (PixelProbe::pixelNear (atMinimum, 40, 14, juce::Colours::transparentBlack, 0));

    // The shadow under the thumb is darker than the one over it.
    const auto above = PixelProbe::storedPixel (atMinimum, 40, 224 - 15).getAlpha();
    const auto below = PixelProbe::storedPixel (atMinimum, 40, 224 + 14).getAlpha();
    EXPECT_GT (below, above);
    EXPECT_GT (below, 20);
}
