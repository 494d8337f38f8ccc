#include "SimpleVUMeter.h"

#include "AnimationClock.h"
#include "MessageLoop.h"
#include "TestWindow.h"

#include <gtest/gtest.h>

#include <atomic>

namespace
{
// A meter on a stage that counts its own paints: the meter is not opaque, so each repaint of
// the meter paints the stage behind it too. Beside the meter stands an opaque marker, whose own
// repaints never paint the stage.
struct MeterStage : public juce::Component
{
    struct Marker : public juce::Component
    {
        Marker() { setOpaque (true); }
        void paint (juce::Graphics& g) override
        {
            g.fillAll (juce::Colours::black);
            ++paints;
        }

        int paints = 0;
    };

    MeterStage()
    {
        addAndMakeVisible (meter);
        addAndMakeVisible (marker);
        meter.setBounds (10, 10, 8, 176);
        marker.setBounds (0, 0, 4, 4);
        setSize (28, 196);
    }

    void paint (juce::Graphics&) override { ++paints; }

    /** Returns once every repaint asked for so far has reached the screen: the window paints
        what it was asked to in one pass, so when the marker's repaint, asked for last, has been
        painted, so has everything before it, however late a busy machine paints. */
    bool paintPendingRepaints()
    {
        const auto markerPaints = marker.paints;
        marker.repaint();
        return MessageLoop::pumpUntil ([&] { return marker.paints > markerPaints; }, 20000);
    }

    SimpleVUMeter meter;
    Marker marker;
    int paints = 0;
};
} // namespace

TEST (SimpleVUMeterWindowTest, RepaintsOnlyOnAVisibleChange)
{
    AnimationClock::Manual clock (1000);
    std::atomic<float> level { 0.5f };
    MeterStage stage;
    stage.meter.setSources ([&level] { return level.load(); },
                            nullptr);

    TestWindow window (stage);
    ASSERT_TRUE (window.isActive());

    // Paints caused by the next ticks, 16 ms apart, each tick's painted before the next.
    const auto paintsFromTicks = [&] (int ticks) {
        EXPECT_TRUE (stage.paintPendingRepaints());
        stage.paints = 0;

        for (int i = 0; i < ticks; ++i)
        {
            clock.advance (16);
            stage.meter.tick();
            EXPECT_TRUE (stage.paintPendingRepaints());
        }

        return stage.paints;
    };

    for (int i = 0; i < 100; ++i)
    {
        clock.advance (16);
        stage.meter.tick();
    }

    ASSERT_NEAR (stage.meter.getShownLevel(), 0.5f, 1.0e-6f);
    EXPECT_EQ (paintsFromTicks (10), 0);

    // From a fresh start towards 0.0075 the bar reaches 0.0021, 0.0035 and 0.0046 on the first
    // three ticks: the first paints, the second is within 0.002 of it, the third is not.
    const auto restartAt = [&] (float newLevel) {
        stage.meter.setSources ([&level] { return level.load(); },
                                nullptr);
        level = newLevel;
    };

    restartAt (0.0075f);
    EXPECT_EQ (paintsFromTicks (1), 1);
    EXPECT_EQ (paintsFromTicks (1), 0);
    EXPECT_EQ (paintsFromTicks (1), 1);

    // Towards 0.0006 the steps are tiny, but the sixth tick crosses the 0.0005 floor and shows.
    restartAt (0.0006f);
    EXPECT_EQ (paintsFromTicks (1), 1);
    EXPECT_EQ (paintsFromTicks (4), 0);
    EXPECT_EQ (paintsFromTicks (1), 1);
}
