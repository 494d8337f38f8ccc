/*
 * Checks that AnimationClock::now reads JUCE's millisecond counter unless a Manual clock is alive.
 * A Manual clock holds the time until it is advanced or set, and hands back to the real counter
 * when destroyed. Also checks that progress maps a start, a now and a duration to 0 to 1,
 * measuring elapsed time as an unsigned difference so the counter's wrap does not break a fade.
 */
#include "AnimationClock.h"

#include <gtest/gtest.h>

TEST (AnimationClockTest, FollowsJucesMillisecondCounter)
{
    const auto before = juce::Time::getMillisecondCounter();
    const auto now = AnimationClock::now();
    // The manual-free read is bracketed by two real reads, so now must fall between them.
    EXPECT_LE (before, now);
    EXPECT_LE (now, juce::Time::getMillisecondCounter());
}

TEST (AnimationClockTest, AManualClockHoldsTimeUntilStepped)
{
    {
        AnimationClock::Manual clock (5000);
        EXPECT_EQ (AnimationClock::now(), 5000u);

        juce::Thread::sleep (20);
        EXPECT_EQ (AnimationClock::now(), 5000u);

        clock.advance (16);
        EXPECT_EQ (AnimationClock::now(), 5016u);

        // Durations survive the counter's wrap as unsigned differences.
        clock.setNow (0xfffffff0u);
        const auto start = AnimationClock::now();
        clock.advance (0x30);
        EXPECT_EQ (AnimationClock::now(), 0x20u);
        EXPECT_EQ (AnimationClock::now() - start, 0x30u);
    }

    // The real counter again once the manual clock is gone.
    const auto before = juce::Time::getMillisecondCounter();
    EXPECT_GE (AnimationClock::now(), before);
}

TEST (AnimationClockTest, AFadesProgressRunsFromZeroToOneAcrossTheWrap)
{
    EXPECT_EQ (AnimationClock::progress (1000, 1000, 150), 0.0f);
    EXPECT_FLOAT_EQ (AnimationClock::progress (1000, 1075, 150), 0.5f);
    EXPECT_EQ (AnimationClock::progress (1000, 1150, 150), 1.0f);
    EXPECT_EQ (AnimationClock::progress (1000, 5000, 150), 1.0f);
    // From 0xffffffc0 to 0xb is 64 + 11 = 75 ms, half of 150.
    EXPECT_FLOAT_EQ (AnimationClock::progress (0xffffffc0u, 0x0000000bu, 150), 0.5f);

    // No duration: done at once.
    EXPECT_EQ (AnimationClock::progress (1000, 1000, 0), 1.0f);
    EXPECT_EQ (AnimationClock::progress (1000, 1000, -5), 1.0f);
}
