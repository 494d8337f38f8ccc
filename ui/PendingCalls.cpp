#include "PendingCalls.h"

#include "AnimationClock.h"

#include <algorithm>
#include <limits>

namespace
{
// How long until the time, negative once it has passed; the unsigned difference survives the
// millisecond counter's wrap.
juce::int32 msUntil (juce::uint32 timeMs, juce::uint32 nowMs) noexcept
{
    return (juce::int32) (timeMs - nowMs);
}
} // namespace

PendingCalls::~PendingCalls()
{
    stopTimer();
}

void PendingCalls::post (std::function<void()> call, int delayMs)
{
    if (call == nullptr)
        return;

    const auto dueMs = AnimationClock::now() + (juce::uint32) juce::jmax (0, delayMs);
    waiting.push_back ({ dueMs, nextOrder++, std::move (call) });
    scheduleNext();
}

void PendingCalls::clear()
{
    stopTimer();
    waiting.clear();
    ++generation;
}

void PendingCalls::timerCallback()
{
    const auto now = AnimationClock::now();

    // The calls due now leave the list before any of them runs: a call may post more, clear the
    // list, or delete the owner, and this holder with it.
    const auto firstWaiting = std::stable_partition (waiting.begin(), waiting.end(), [now] (const Waiting& w) { return msUntil (w.dueMs, now) <= 0; });
    std::vector<Waiting> due (std::make_move_iterator (waiting.begin()), std::make_move_iterator (firstWaiting));
    waiting.erase (waiting.begin(), firstWaiting);

    std::sort (due.begin(), due.end(), [now] (const Waiting& a, const Waiting& b) { return std::make_pair (msUntil (a.dueMs, now), a.order) < std::make_pair (msUntil (b.dueMs, now), b.order); });

    const juce::WeakReference<PendingCalls> self (this);
    const auto generationAtStart = generation;

    for (auto& w : due)
    {
        // Dropped after all, by a call before it: the owner went, or cleared its calls.
        if (self == nullptr || generation != generationAtStart)
            return;

        w.call();
    }

    if (self != nullptr)
        scheduleNext();
}

void PendingCalls::scheduleNext()
{
    if (waiting.empty())
    {
        stopTimer();
        return;
    }

    const auto now = AnimationClock::now();
    auto nextMs = std::numeric_limits<juce::int32>::max();

    for (const auto& w : waiting)
        nextMs = juce::jmin (nextMs, msUntil (w.dueMs, now));

    // Never sooner than a timer can fire: a call posted with no delay runs on a later pass.
    startTimer (juce::jmax (1, (int) nextMs));
}
