#pragma once

#include <juce_core/juce_core.h>

#include <atomic>

/** The one time base of everything the kit animates or times (hover fades, overlay pulses, meter
    ticks, button timers): JUCE's millisecond counter, unless a test holds the clock with an
    AnimationClock::Manual and steps it by hand.

    Code that animates reads AnimationClock::now() wherever it would read
    juce::Time::getMillisecondCounter(). Like that counter it is an unsigned 32-bit value that
    wraps, so durations are unsigned differences.
*/
class AnimationClock
{
public:
    static juce::uint32 now() noexcept
    {
        return manualActive.load() ? manualNow.load() : juce::Time::getMillisecondCounter();
    }

    /** How far a fade that started at startMs and lasts durationMs has come by nowMs, 0..1, and 1
        at once when the duration is 0 or less. The unsigned difference survives the wrap. */
    static float progress (juce::uint32 startMs, juce::uint32 nowMs, int durationMs) noexcept
    {
        return durationMs <= 0 ? 1.0f : juce::jlimit (0.0f, 1.0f, (float) (nowMs - startMs) / (float) durationMs);
    }

    //==============================================================================
    /** For tests: while one exists, now() returns the time it holds instead of the real counter.
        JUCE timers still fire on real time, so a test steps this clock and then calls the tick or
        timer callback it wants to see. One at a time.
    */
    class Manual
    {
    public:
        explicit Manual (juce::uint32 startMs = juce::Time::getMillisecondCounter())
        {
            jassert (! manualActive.load()); // two manual clocks would fight over the one seam
            manualNow = startMs;
            manualActive = true;
        }

        ~Manual() { manualActive = false; }

        void setNow (juce::uint32 ms) noexcept { manualNow = ms; }
        void advance (juce::uint32 ms) noexcept { manualNow += ms; }

    private:
        JUCE_DECLARE_NON_COPYABLE (Manual)
    };

private:
    AnimationClock() = delete;

    inline static std::atomic<bool> manualActive { false };
    inline static std::atomic<juce::uint32> manualNow { 0 };
};
