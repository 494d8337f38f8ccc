#include "SimpleVUMeter.h"

#include "AnimationClock.h"
#include "PixelProbe.h"
#include "lookandfeel/Palette.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>

namespace
{
// A meter as the window shows one, 8 x 176, reading levels the test sets, ticked on the test's
// clock. Sources are set when it is made, at the clock's time.
struct Meter
{
    explicit Meter (AnimationClock::Manual& clockToStep)
        : clock (clockToStep)
    {
        meter.setBounds (0, 0, 8, 176);
        meter.setVisible (true);
        meter.setSources ([this] { return level.load(); },
                          [this] { return running.load(); });
    }

    float tickAfter (juce::uint32 ms)
    {
        clock.advance (ms);
        meter.tick();
        return meter.getShownLevel();
    }

    // Ticks every 16 ms until the bar stands.
    juce::Image settledAt (float levelToShow)
    {
        level = levelToShow;

        for (int i = 0; i < 200; ++i)
            tickAfter (16);

        return PixelProbe::snapshotOf (meter);
    }

    AnimationClock::Manual& clock;
    std::atomic<float> level { 0.0f };
    std::atomic<bool> running { true };
    SimpleVUMeter meter;
};

float expectedStep (float from, float to, float dt, float timeConstant)
{
    return from + (to - from) * (1.0f - std::exp (-dt / timeConstant));
}
} // namespace

TEST (SimpleVUMeterTest, RisesWithA50msAndFallsWithA200msTimeConstant)
{
    AnimationClock::Manual clock (1000);
    Meter m (clock);
    m.level = 1.0f;
    EXPECT_NEAR (m.tickAfter (16), 0.274, 0.0005); // 1 - exp (-0.32)
    EXPECT_NEAR (m.tickAfter (16), expectedStep (expectedStep (0.0f, 1.0f, 0.016f, 0.05f), 1.0f, 0.016f, 0.05f), 1.0e-6);

    for (int i = 0; i < 100; ++i)
        m.tickAfter (16);

    EXPECT_NEAR (m.meter.getShownLevel(), 1.0f, 1.0e-6);

    m.level = 0.0f;
    EXPECT_NEAR (m.tickAfter (16), 0.923, 0.0005); // exp (-0.08)
}

TEST (SimpleVUMeterTest, TheFirstTickMeasuresFromSetSourcesAndLongGapsCountAsAQuarterSecond)
{
    AnimationClock::Manual clock (1000);
    Meter m (clock);
    m.level = 0.5f;
    EXPECT_NEAR (m.tickAfter (40), expectedStep (0.0f, 0.5f, 0.04f, 0.05f), 1.0e-6);

    // A stalled timer: two seconds count as 0.25 s.
    m.level = 0.0f;
    const auto before = m.meter.getShownLevel();
    EXPECT_NEAR (m.tickAfter (2000), expectedStep (before, 0.0f, 0.25f, 0.2f), 1.0e-6);

    // The millisecond counter wraps: the difference still counts.
    clock.setNow (0xffffffffu - 5);
    m.meter.setSources ([] { return 1.0f; },
                        nullptr);
    EXPECT_NEAR (m.tickAfter (16), 0.274, 0.0005);
}

TEST (SimpleVUMeterTest, WithoutAPreviousTickTheFirstStepIsAThirtiethOfASecond)
{
    // Sources set at the counter's zero: no previous tick is known.
    AnimationClock::Manual clock (0);
    Meter m (clock);
    m.level = 1.0f;
    EXPECT_NEAR (m.tickAfter (500), expectedStep (0.0f, 1.0f, 1.0f / 30.0f, 0.05f), 1.0e-6);
}

TEST (SimpleVUMeterTest, AHiddenMeterOnlyKeepsItsTimeCurrent)
{
    AnimationClock::Manual clock (1000);
    Meter m (clock);
    m.level = 1.0f;
    m.meter.setVisible (false);
    EXPECT_EQ (m.tickAfter (5000), 0.0f);

    m.meter.setVisible (true);
    EXPECT_NEAR (m.tickAfter (16), 0.274, 0.0005);
}

TEST (SimpleVUMeterTest, QuietLevelsCountAsSilenceFromTheThirdTickWithoutAudio)
{
    AnimationClock::Manual clock (1000);
    Meter m (clock);
    m.running = false;
    m.level = 0.0004f;

    // Right after setSources the count already stands at three.
    m.tickAfter (16);
    EXPECT_EQ (m.meter.getGatedLevel(), 0.0f);

    m.running = true;
    m.tickAfter (16);
    EXPECT_EQ (m.meter.getGatedLevel(), 0.0004f);

    m.running = false;
    m.tickAfter (16);
    EXPECT_EQ (m.meter.getGatedLevel(), 0.0004f);
    m.tickAfter (16);
    EXPECT_EQ (m.meter.getGatedLevel(), 0.0004f);
    m.tickAfter (16);
    EXPECT_EQ (m.meter.getGatedLevel(), 0.0f);

    // A level above the floor always counts, and starts the count over.
    m.level = 0.0006f;
    m.tickAfter (16);
    EXPECT_EQ (m.meter.getGatedLevel(), 0.0006f);
    m.level = 0.0004f;
    m.tickAfter (16);
    EXPECT_EQ (m.meter.getGatedLevel(), 0.0004f);

    // Without an activity source there is no gate.
    m.meter.setSources ([] { return 0.0004f; },
                        nullptr);
    for (int i = 0; i < 5; ++i)
        m.tickAfter (16);
    EXPECT_EQ (m.meter.getGatedLevel(), 0.0004f);
}

TEST (SimpleVUMeterTest, BadLevelsShowNothingAndExcessLevelsAFullBar)
{
    AnimationClock::Manual clock (1000);

    for (const auto bad : { std::nanf (""), -1.0f, -std::numeric_limits<float>::infinity() })
    {
        Meter m (clock);
        m.level = bad;
        m.tickAfter (16);
        EXPECT_EQ (m.meter.getGatedLevel(), 0.0f) << bad;
        EXPECT_EQ (m.meter.getShownLevel(), 0.0f) << bad;
    }

    Meter m (clock);
    m.settledAt (5.0f);
    EXPECT_EQ (m.meter.getGatedLevel(), 1.0f);
    EXPECT_NEAR (m.meter.getShownLevel(), 1.0f, 1.0e-6);
}

TEST (SimpleVUMeterTest, ClearedSourcesStopTheMeterUntilSetAgain)
{
    AnimationClock::Manual clock (1000);
    Meter m (clock);
    m.level = 1.0f;
    m.tickAfter (16);
    const auto shown = m.meter.getShownLevel();

    m.meter.clearSources();
    EXPECT_EQ (m.tickAfter (16), shown);

    m.meter.setSources ([] { return 1.0f; },
                        nullptr);
    EXPECT_EQ (m.meter.getShownLevel(), 0.0f);
    EXPECT_NEAR (m.tickAfter (16), 0.274, 0.0005);
}

TEST (SimpleVUMeterTest, PaintsABarFromTheBottomRedInTheTop16Pixels)
{
    const auto white = juce::Colours::white;
    const auto slot = colourCharcoal();
    const auto red = colourMeterRed();

    AnimationClock::Manual clock (1000);

    // Half way: a white bar over the lower half of the slot.
    auto image = Meter (clock).settledAt (0.5f);
    EXPECT_TRUE (PixelProbe::pixelNear (image, 4, 80, slot, 0));
    EXPECT_TRUE (PixelProbe::pixelNear (image, 4, 96, white, 0));
    EXPECT_TRUE (PixelProbe::pixelNear (image, 4, 170, white, 0));

    // Full: red in the top 16 rows, white below.
    image = Meter (clock).settledAt (5.0f);
    EXPECT_TRUE (PixelProbe::pixelNear (image, 4, 4, red, 0));
    EXPECT_TRUE (PixelProbe::pixelNear (image, 4, 15, red, 0));
    EXPECT_TRUE (PixelProbe::pixelNear (image, 4, 16, white, 0));
    EXPECT_TRUE (PixelProbe::pixelNear (image, 4, 100, white, 0));

    // Reaching 10 pixels into the red zone: red from the bar's top edge only.
    image = Meter (clock).settledAt (166.0f / 176.0f);
    EXPECT_TRUE (PixelProbe::pixelNear (image, 4, 8, slot, 0));
    EXPECT_TRUE (PixelProbe::pixelNear (image, 4, 12, red, 0));
    EXPECT_TRUE (PixelProbe::pixelNear (image, 4, 20, white, 0));

    // Nothing to show (NaN): the slot alone.
    image = Meter (clock).settledAt (std::nanf (""));
    EXPECT_TRUE (PixelProbe::pixelNear (image, 4, 170, slot, 0));
}
