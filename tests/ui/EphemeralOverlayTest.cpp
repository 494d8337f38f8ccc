#include "AnimationClock.h"
#include "EphemeralOverlay.h"

#include "PixelProbe.h"

#include <gtest/gtest.h>

namespace
{
// JUCE keeps a component's alpha in steps of 1/255.
constexpr float alphaStep = 1.0f / 255.0f;
constexpr juce::uint32 start = 10000;

struct Sample
{
    juce::uint32 at; // ms after the start
    float alpha;
    bool visible;
};

// Ticks the overlay every `period` ms from the clock's time on, the way the editor's timer does,
// and checks each sample right after the tick at its time.
void expectTimeline (EphemeralOverlay& overlay, juce::uint32 period, std::initializer_list<Sample> samples)
{
    auto next = samples.begin();

    for (auto at = AnimationClock::now() - start + period; next != samples.end(); at += period)
    {
        if (at > next->at)
        {
            ADD_FAILURE() << "no tick falls on +" << next->at << " ms";
            return;
        }

        overlay.tick (start + at);

        if (at != next->at)
            continue;

        SCOPED_TRACE (testing::Message() << "at +" << at << " ms");
        EXPECT_NEAR (overlay.getAlpha(), next->alpha, alphaStep);
        EXPECT_EQ (overlay.isVisible(), next->visible);
        ++next;
    }
}
} // namespace

TEST (EphemeralOverlayTest, StartsHiddenClearAndLetsClicksThrough)
{
    EphemeralOverlay overlay;
    EXPECT_FALSE (overlay.isVisible());
    EXPECT_EQ (overlay.getAlpha(), 0.0f);

    bool interceptsClicks = true, childrenInterceptClicks = true;
    overlay.getInterceptsMouseClicks (interceptsClicks, childrenInterceptClicks);
    EXPECT_FALSE (interceptsClicks);
    EXPECT_FALSE (childrenInterceptClicks);
}

TEST (EphemeralOverlayTest, APulseFadesInTurnsAndFadesOutOnTheTickTimes)
{
    AnimationClock::Manual clock (start);
    EphemeralOverlay overlay;

    // Ticked every millisecond.
    overlay.trigger (50, 300, 0.4f, 1);
    EXPECT_TRUE (overlay.isVisible());
    EXPECT_EQ (overlay.getAlpha(), 0.0f);
    expectTimeline (overlay, 1, { { 25, 0.2f, true }, { 50, 0.4f, true }, { 200, 0.2f, true }, { 349, 0.0f, true }, { 350, 0.0f, false } });

    // With the editor's 16 ms ticks the fade-out starts at the first tick at or after 50 ms (64)
    // and ends 300 ms after that tick, so at the first tick at or after 364 ms.
    overlay.trigger (50, 300, 0.4f, 1);
    expectTimeline (overlay, 16, { { 48, 0.384f, true }, { 64, 0.4f, true }, { 352, 0.016f, true }, { 368, 0.0f, false } });
}

TEST (EphemeralOverlayTest, APulseRunsAtLeastOnceForAtLeastAMillisecondEachWay)
{
    AnimationClock::Manual clock (start);
    EphemeralOverlay overlay;

    overlay.trigger (0, 0, 2.0f, 0);
    expectTimeline (overlay, 1, { { 1, 1.0f, true }, { 2, 0.0f, false } });

    overlay.trigger (-5, -5, -1.0f, -3);
    expectTimeline (overlay, 1, { { 1, 0.0f, true }, { 2, 0.0f, false } });
}

TEST (EphemeralOverlayTest, RepeatedPulsesStartAfreshEachTimeThenHide)
{
    AnimationClock::Manual clock (start);
    EphemeralOverlay overlay;

    overlay.trigger (10, 20, 0.5f, 3);
    expectTimeline (overlay, 1, { { 10, 0.5f, true }, { 30, 0.0f, true }, { 35, 0.25f, true }, { 40, 0.5f, true }, { 60, 0.0f, true }, { 70, 0.5f, true }, { 89, 0.025f, true }, { 90, 0.0f, false } });

    // Hidden and clear, it stays so however long it is ticked.
    expectTimeline (overlay, 16, { { 1600, 0.0f, false } });
}

TEST (EphemeralOverlayTest, AVeilFadesInHoldsAndFadesOutFromWhereverItIs)
{
    AnimationClock::Manual clock (start);
    EphemeralOverlay overlay;

    overlay.fadeInAndHold (200, 0.72f);
    expectTimeline (overlay, 1, { { 100, 0.36f, true }, { 200, 0.72f, true }, { 1000, 0.72f, true } });

    clock.setNow (start + 1000);
    overlay.fadeOutAndHide (200);
    expectTimeline (overlay, 1, { { 1100, 0.36f, true }, { 1199, 0.0036f, true }, { 1200, 0.0f, false } });

    // Bypass on and off again within 100 ms: the fade-out starts from the alpha reached.
    clock.setNow (start);
    overlay.fadeInAndHold (200, 0.72f);
    expectTimeline (overlay, 16, { { 48, 0.1728f, true } });

    clock.setNow (start + 48);
    overlay.fadeOutAndHide (200);
    EXPECT_NEAR (overlay.getAlpha(), 0.1728f, alphaStep);
    expectTimeline (overlay, 4, { { 148, 0.0864f, true }, { 248, 0.0f, false } });
}

TEST (EphemeralOverlayTest, FadingOutAHiddenClearOverlayChangesNothing)
{
    AnimationClock::Manual clock (start);
    EphemeralOverlay overlay;

    overlay.fadeOutAndHide (200);
    EXPECT_FALSE (overlay.isVisible());
    expectTimeline (overlay, 16, { { 16, 0.0f, false }, { 400, 0.0f, false } });
}

TEST (EphemeralOverlayTest, APulseComesToTheFrontAndShowsItsColourThroughItsAlpha)
{
    AnimationClock::Manual clock (start);

    juce::Component parent;
    parent.setSize (40, 40);
    EphemeralOverlay overlay;
    juce::Component laterSibling;
    parent.addChildComponent (overlay);
    parent.addAndMakeVisible (laterSibling);
    overlay.setBounds (0, 0, 40, 40);
    overlay.setCornerRadius (0.0f);

    overlay.trigger (10, 100, 0.5f, 1);
    EXPECT_EQ (parent.getIndexOfChildComponent (&overlay), 1);

    // The default colour is white at alpha 0x33; at component alpha 0.5 half of that shows.
    overlay.tick (start + 10);
    const auto image = PixelProbe::snapshotOf (parent);
    EXPECT_TRUE (PixelProbe::pixelNear (image, 20, 20, juce::Colours::white.withAlpha ((juce::uint8) (0x33 / 2)), 1));
}
