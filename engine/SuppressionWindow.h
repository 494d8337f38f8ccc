#pragma once

#include <juce_core/juce_core.h>

#include <atomic>

/** A short span of time, on the 32-bit millisecond counter, during which dirty checks are skipped
    while a baseline is being taken. Opened and closed off the audio thread; tested from any thread
    without locks. All comparisons hold across the counter's wrap. */
class SuppressionWindow
{
public:
    static constexpr juce::uint32 lengthMs = 200;

    SuppressionWindow() = default;

    /** Opens the window until nowMs + lengthMs, or keeps a later end that is already set. */
    void open (juce::uint32 nowMs) noexcept
    {
        auto end = nowMs + lengthMs;

        if (end == closed)
            ++end;

        auto current = suppressedUntil.load();

        while ((current == closed || isBefore (current, end)) && ! suppressedUntil.compare_exchange_weak (current, end))
        {
        }
    }

    void close() noexcept { suppressedUntil.store (closed, std::memory_order_release); }

    bool isOpenAt (juce::uint32 nowMs) const noexcept
    {
        const auto end = suppressedUntil.load (std::memory_order_acquire);
        return end != closed && isBefore (nowMs, end);
    }

private:
    static constexpr juce::uint32 closed = 0;

    static bool isBefore (juce::uint32 a, juce::uint32 b) noexcept
    {
        return (juce::int32) (b - a) > 0;
    }

    std::atomic<juce::uint32> suppressedUntil { closed };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SuppressionWindow)
};
