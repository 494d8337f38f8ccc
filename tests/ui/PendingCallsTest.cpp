#include "PendingCalls.h"

#include "MessageLoop.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
// Pumps until every call of the holder has run, or two seconds have passed.
bool runOut (const PendingCalls& calls)
{
    return MessageLoop::pumpUntil ([&calls] { return calls.size() == 0; });
}
} // namespace

TEST (PendingCallsTest, RunsEachCallOnceOnALaterPassInTheOrderTheyFallDue)
{
    PendingCalls calls;
    juce::StringArray ran;
    const auto start = juce::Time::getMillisecondCounter();
    juce::uint32 lateCallAt = 0;

    calls.post ([&] { ran.add ("late");
                  lateCallAt = juce::Time::getMillisecondCounter(); },
                40);
    calls.post ([&] { ran.add ("first"); });
    calls.post ([&] { ran.add ("second"); });

    // Nothing runs inside post.
    EXPECT_TRUE (ran.isEmpty());
    EXPECT_EQ (calls.size(), 3);

    ASSERT_TRUE (runOut (calls));
    EXPECT_EQ (ran, juce::StringArray ({ "first", "second", "late" }));
    EXPECT_GE (lateCallAt - start, 40u);

    MessageLoop::pumpFor (60);
    EXPECT_EQ (ran.size(), 3);
}

TEST (PendingCallsTest, ACallPostedByACallRunsOnALaterPass)
{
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
    auto ran = 0;
    {
        PendingCalls calls;
        calls.post ([&] { ++ran; });
        calls.post ([&] { ++ran; },
                    20);
    }

    PendingCalls cleared;
    cleared.post ([&] { ++ran; });
    cleared.clear();
    EXPECT_EQ (cleared.size(), 0);

    MessageLoop::pumpFor (80);
    EXPECT_EQ (ran, 0);
}

TEST (PendingCallsTest, ACallThatDropsTheOthersStopsTheOnesDueWithIt)
{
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

        MessageLoop::pumpFor (60);
        EXPECT_EQ (ran, juce::StringArray ("drops")) << (deletesHolder ? "deleted" : "cleared");
    }
}
