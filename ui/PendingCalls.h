#pragma once

#include <juce_events/juce_events.h>

#include <functional>
#include <vector>

/** Calls a component runs a moment later on the message thread, held by the component itself:
    whatever has not run when this holder is destroyed (or cleared) is dropped with it. So a
    posted call can never outlive its owner, and nothing posted is left over, or leaked, when a
    window closes or a process ends before the call's time has come.

    Calls run in the order they fall due, each on a later pass of the message loop than the one
    that posted it, never inside post. Time is the clock seam's (AnimationClock), so a test that
    holds the clock decides when a delayed call falls due; the passes are a JUCE timer's, which
    waits from each pass until the earliest call left falls due and stops when none is left.
    Message thread only.
*/
class PendingCalls : private juce::Timer
{
public:
    PendingCalls() = default;
    ~PendingCalls() override;

    /** Runs the call once, no sooner than delayMs from now. */
    void post (std::function<void()> call, int delayMs = 0);

    /** Drops every call that has not run yet. */
    void clear();

    /** How many calls wait to run. */
    int size() const noexcept { return (int) waiting.size(); }

    /** Whether a pass is to come, and how many milliseconds after the last post or pass. */
    using juce::Timer::getTimerInterval;
    using juce::Timer::isTimerRunning;

private:
    struct Waiting
    {
        juce::uint32 dueMs;
        juce::uint32 order; // posting order, for calls that fall due together
        std::function<void()> call;
    };

    void timerCallback() override;
    void scheduleNext();

    std::vector<Waiting> waiting;
    juce::uint32 nextOrder = 0;
    juce::uint32 generation = 0; // counts clear()s

    JUCE_DECLARE_WEAK_REFERENCEABLE (PendingCalls)
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PendingCalls)
};
