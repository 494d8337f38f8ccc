#include "SmallKnobTextOverlay.h"

#include "AnimationClock.h"
#include "PixelProbe.h"

#include <gtest/gtest.h>

namespace
{
using State = SmallKnobTextOverlay::State;

// The mix knob's overlay as the window sets it up: 64 x 16 under a knob of 0 to 100 %.
struct MixOverlay
{
    MixOverlay()
    {
        knob.setRange (0.0, 100.0);
        knob.setValue (100.0);
        overlay.setKnob (&knob);
        overlay.setCaption ("mix");
        overlay.setDisplayMode (SmallKnobTextOverlay::percentMode);
        overlay.setSize (64, 16);
    }

    juce::Slider knob;
    SmallKnobTextOverlay overlay;
};
} // namespace

TEST (SmallKnobTextOverlayTest, ValueTextsRoundHalvesToEven)
{
    struct Case
    {
        double value;
        int mode;
        const char* expected;
    };

    const Case cases[] = {
        { 99.5, SmallKnobTextOverlay::percentMode, "100%" },
        { 98.5, SmallKnobTextOverlay::percentMode, "98%" },
        { 98.51, SmallKnobTextOverlay::percentMode, "99%" },
        { 0.5, SmallKnobTextOverlay::percentMode, "0%" },
        { 1.5, SmallKnobTextOverlay::percentMode, "2%" },
        { 0.49, SmallKnobTextOverlay::percentMode, "0%" },
        { 120.0, SmallKnobTextOverlay::hertzMode, "120hz" },
        { 1000.5, SmallKnobTextOverlay::hertzMode, "1000hz" },
        { 20000.0, 7, "20000hz" }, // any mode but percent is hertz
    };

    for (const auto& c : cases)
    {
        juce::Slider knob;
        knob.setRange (0.0, 20000.0);
        knob.setValue (c.value);

        SmallKnobTextOverlay overlay;
        overlay.setKnob (&knob);
        overlay.setDisplayMode (c.mode);

        EXPECT_EQ (overlay.getValueText(), c.expected) << c.value;
    }

    SmallKnobTextOverlay withoutKnob;
    EXPECT_EQ (withoutKnob.getValueText(), "");
}

TEST (SmallKnobTextOverlayTest, ShowsTheValueWhileDraggedThenHoldsAndFadesBackToTheCaption)
{
    AnimationClock::Manual clock (10000);
    MixOverlay mix;
    auto& o = mix.overlay;

    EXPECT_EQ (o.getState(), State::idle);
    EXPECT_EQ (o.getBlend(), 0.0f);

    o.startValueDisplay();
    EXPECT_EQ (o.getState(), State::showingValue);
    EXPECT_EQ (o.getBlend(), 1.0f);

    clock.advance (5000);
    o.tick (AnimationClock::now()); // nothing times out during the drag
    EXPECT_EQ (o.getState(), State::showingValue);

    const auto releasedAt = AnimationClock::now();
    o.releaseValueDisplay (releasedAt);
    EXPECT_EQ (o.getState(), State::holdingAfterRelease);

    // The editor ticks every 16 ms: the first tick at or after release + 1500 ms starts the fade.
    while (AnimationClock::now() + 16 < releasedAt + 1500)
    {
        clock.advance (16);
        o.tick (AnimationClock::now());
        ASSERT_EQ (o.getState(), State::holdingAfterRelease) << AnimationClock::now() - releasedAt;
        ASSERT_EQ (o.getBlend(), 1.0f);
    }

    clock.setNow (releasedAt + 1499);
    o.tick (AnimationClock::now());
    EXPECT_EQ (o.getState(), State::holdingAfterRelease);

    clock.setNow (releasedAt + 1500);
    o.tick (AnimationClock::now());
    EXPECT_EQ (o.getState(), State::fadingBack);
    EXPECT_EQ (o.getBlend(), 1.0f); // the fade starts at this tick

    clock.advance (60);
    o.tick (AnimationClock::now());
    EXPECT_FLOAT_EQ (o.getBlend(), 0.6f);

    clock.advance (89);
    o.tick (AnimationClock::now());
    EXPECT_EQ (o.getState(), State::fadingBack);

    clock.advance (1);
    o.tick (AnimationClock::now());
    EXPECT_EQ (o.getState(), State::idle);
    EXPECT_EQ (o.getBlend(), 0.0f);
}

TEST (SmallKnobTextOverlayTest, ALateTickStartsAndAdvancesTheFadeInOneGo)
{
    MixOverlay mix;
    auto& o = mix.overlay;

    o.startValueDisplay();
    o.releaseValueDisplay (1000);
    o.tick (2500 + 75); // the fade starts now, so no time has passed in it yet
    EXPECT_EQ (o.getState(), State::fadingBack);
    EXPECT_EQ (o.getBlend(), 1.0f);

    o.tick (2500 + 75 + 2000);
    EXPECT_EQ (o.getState(), State::idle);
    EXPECT_EQ (o.getBlend(), 0.0f);
}

TEST (SmallKnobTextOverlayTest, StrayReleasesChangeNothingAndANewDragStartsOver)
{
    MixOverlay mix;
    auto& o = mix.overlay;

    o.releaseValueDisplay (1000); // released without a start
    EXPECT_EQ (o.getState(), State::idle);

    o.startValueDisplay();
    o.releaseValueDisplay (1000);
    o.releaseValueDisplay (2400); // released twice: the first release's time stands
    o.tick (2500);
    EXPECT_EQ (o.getState(), State::fadingBack);

    o.tick (2560);
    const auto midFade = o.getBlend();
    o.releaseValueDisplay (2560);
    EXPECT_EQ (o.getState(), State::fadingBack);
    EXPECT_EQ (o.getBlend(), midFade);

    // A drag starting in the middle of the fade shows the value in full again.
    o.startValueDisplay();
    EXPECT_EQ (o.getState(), State::showingValue);
    EXPECT_EQ (o.getBlend(), 1.0f);

    o.reset();
    EXPECT_EQ (o.getState(), State::idle);
    EXPECT_EQ (o.getBlend(), 0.0f);
}

TEST (SmallKnobTextOverlayTest, TheValueTextFollowsTheKnobOnlyDuringTheDrag)
{
    MixOverlay mix;
    const auto idle = PixelProbe::snapshotOf (mix.overlay);

    mix.overlay.startValueDisplay();
    const auto showing100 = PixelProbe::snapshotOf (mix.overlay);
    EXPECT_FALSE (PixelProbe::imagesMatch (idle, showing100));

    mix.knob.setValue (42.0);
    mix.overlay.refreshValueText();
    const auto showing42 = PixelProbe::snapshotOf (mix.overlay);
    EXPECT_FALSE (PixelProbe::imagesMatch (showing42, showing100));

    // Released at 42: later moves of the knob (automation, say) do not change the text.
    mix.overlay.releaseValueDisplay (1000);
    mix.knob.setValue (7.0);
    mix.overlay.refreshValueText();
    EXPECT_TRUE (PixelProbe::imagesMatch (PixelProbe::snapshotOf (mix.overlay), showing42));

    // Faded back: the caption alone, exactly as before the drag.
    mix.overlay.tick (2500);
    mix.overlay.tick (2650);
    EXPECT_TRUE (PixelProbe::imagesMatch (PixelProbe::snapshotOf (mix.overlay), idle));
}
