/*
 * Checks that MessageLoop::pumpFor runs posted calls and timers. It also checks that pumpUntil
 * returns true once its condition holds, and false after its time limit.
 */
#include "MessageLoop.h"

#include <gtest/gtest.h>
#include <juce_events/juce_events.h>

TEST (MessageLoopTest, PumpingRunsPostedCallsAndTimers)
{
    auto posted = false, timed = false;
    juce::MessageManager::callAsync ([&posted] { posted = true; });
    juce::Timer::callAfterDelay (30, [&timed] { timed = true; });

    // 5 ms is enough for the posted call but shorter than the 30 ms timer.
    MessageLoop::pumpFor (5);
    EXPECT_TRUE (posted);

    EXPECT_TRUE (MessageLoop::pumpUntil ([&timed] { return timed; },
                                         2000));
}

TEST (MessageLoopTest, PumpUntilGivesUpAfterItsTime)
{
    const auto start = juce::Time::getMillisecondCounter();
    EXPECT_FALSE (MessageLoop::pumpUntil ([] { return false; },
                                          100));

    const auto elapsed = juce::Time::getMillisecondCounter() - start;
    EXPECT_GE (elapsed, 100u);
    // The upper bound shows that pumpUntil gives up near its 100 ms and does not run on.
    EXPECT_LT (elapsed, 1000u);
}
