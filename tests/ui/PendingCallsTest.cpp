#include "AnimationClock.h"
#include "PendingCalls.h"

#include "MessageLoop.h"

#include <gtest/gtest.h>

#include <memory>

// Each test holds the clock: a call falls due when the test moves the clock on, and the test waits
// for the pass that runs it, however late a busy machine fires the timer.

namespace
{
// Pumps until every call of the holder has run.
bool runOut (const PendingCalls& calls)
{
    return MessageLoop::pumpUntil ([&calls] { return calls.size() == 0; });
}
} // namespace

TEST (PendingCallsTest, RunsEachCallOnceOnALaterPassInTheOrderTheyFallDue)
{
    AnimationClock::Manual clock (1000);
    PendingCalls calls;
    juce::StringArray ran;
    juce::uint32 lateCallAt = 0;

    // Posted in another order than they fall due.
    calls.post ([&] { ran.add ("late");
                  lateCallAt = AnimationClock::now(); },
                30);
    calls.post ([&] { ran.add ("soon"); },
                20);
    calls.post ([&] { ran.add ("first"); });
    calls.post ([&] { ran.add ("second"); });

    // Nothing runs inside post.
    EXPECT_TRUE (ran.isEmpty());
    EXPECT_EQ (calls.size(), 4);

    ASSERT_TRUE (MessageLoop::pumpUntil ([&calls] { return calls.size() == 2; }));
    EXPECT_EQ (ran, juce::StringArray ({ "first", "second" }));

    // The two delayed ones fall due by the same pass, and run in their order.
    clock.advance (30);
    ASSERT_TRUE (runOut (calls));
    EXPECT_EQ (ran, juce::StringArray ({ "first", "second", "soon", "late" }));
    EXPECT_EQ (lateCallAt, 1030u);

    clock.advance (30);
    MessageLoop::pumpFor (30);
    EXPECT_EQ (ran.size(), 4);
}

TEST (PendingCallsTest, EachPassWaitsForTheEarliestCallLeftAndTheLastStopsTheTimer)
{
    AnimationClock::Manual clock (1000);
    PendingCalls calls;
    juce::StringArray ran;

    EXPECT_FALSE (calls.isTimerRunning());

    calls.post ([&] { ran.add ("a"); },
                10);
    calls.post ([&] { ran.add ("b"); },
                40);
    EXPECT_EQ (calls.getTimerInterval(), 10);

    clock.advance (10);
    ASSERT_TRUE (MessageLoop::pumpUntil ([&ran] { return ran.size() == 1; }));
    EXPECT_TRUE (calls.isTimerRunning());
    EXPECT_EQ (calls.getTimerInterval(), 30);

    // A pass a millisecond early runs nothing and waits for the one left.
    clock.advance (29);
    ASSERT_TRUE (MessageLoop::pumpUntil ([&calls] { return calls.getTimerInterval() == 1; }));
    EXPECT_EQ (ran, juce::StringArray ("a"));

    clock.advance (1);
    ASSERT_TRUE (runOut (calls));
    EXPECT_EQ (ran, juce::StringArray ({ "a", "b" }));
    EXPECT_FALSE (calls.isTimerRunning());
}

TEST (PendingCallsTest, ACallPostedByACallRunsOnALaterPass)
{
    AnimationClock::Manual clock (1000);
    PendingCalls calls;
    int runs = 0;

    calls.post ([&] {
        ++runs;
        calls.post ([&] { ++runs; });
        EXPECT_EQ (runs, 1);
    });

    ASSERT_TRUE (runOut (calls));
    EXPECT_EQ (runs, 2);
}

TEST (PendingCallsTest, WhatHasNotRunGoesWithTheHolderOrItsClear)
{
    AnimationClock::Manual clock (1000);
    const auto token = std::make_shared<int>();
    {
        PendingCalls calls;
        calls.post ([token] {});
        calls.post ([token] {},
                    20);
    }

    PendingCalls cleared;
    cleared.post ([token] {});
    cleared.clear();
    EXPECT_EQ (cleared.size(), 0);
    EXPECT_FALSE (cleared.isTimerRunning());

    // Every call is gone, and with it whatever it held: none is left to run later.
    EXPECT_EQ (token.use_count(), 1);
}

TEST (PendingCallsTest, ACallThatDropsTheOthersStopsTheOnesDueWithIt)
{
    AnimationClock::Manual clock (1000);

    // One call clears the holder, another deletes it: the calls due in the same pass after it
    // never run.
    for (const auto deletesHolder : { false, true })
    {
        auto calls = std::make_unique<PendingCalls>();
        juce::StringArray ran;

        calls->post ([&] {
            ran.add ("drops");

            if (deletesHolder)
                calls.reset();
            else
                calls->clear();
        });
        calls->post ([&] { ran.add ("dropped"); });

        // The pass that ran the first call has ended by the time the loop looks again.
        ASSERT_TRUE (MessageLoop::pumpUntil ([&ran] { return ! ran.isEmpty(); }));
        EXPECT_EQ (ran, juce::StringArray ("drops")) << (deletesHolder ? "deleted" : "cleared");
    }
}
