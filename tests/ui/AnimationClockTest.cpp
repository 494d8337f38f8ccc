#include "AnimationClock.h"

#include <gtest/gtest.h>

TEST (AnimationClockTest, FollowsJucesMillisecondCounter)
{
    const auto before = juce::Time::getMillisecondCounter();
    const auto now = AnimationClock::now();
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
