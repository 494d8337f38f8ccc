#pragma once

#include <array>
#include <atomic>

/** The input and output meters and the flag that audio is running, shared without locks by
    the audio thread (which moves them with every block), the processor's 16 ms timer (which
    lets them fall while no block arrives) and the window (which reads them).
    Times are seconds on the high-resolution clock.
*/
class LevelMeters
{
public:
    enum Meter
    {
        input,
        output
    };

    /** Both meters at 0, and both times at now; before processing starts. */
    void reset (double now) noexcept;

    /** Audio thread, after a block of numSamples at sampleRate with these peaks: an instant rise,
        a 100 ms fall. */
    void followBlock (float inputPeak, float outputPeak, double sampleRate, int numSamples) noexcept;

    /** Audio thread, for every block with audio: false while the host's transport is stopped. */
    void setAudioRunning (bool running) noexcept { audioRunning.store (running, std::memory_order_relaxed); }

    /** Audio thread, at the end of every block, even an empty one. */
    void blockEnded (double now) noexcept { lastBlockTime.store (now, std::memory_order_relaxed); }

    /** The timer's step: clears the running flag 200 ms after the last block, and from 50 ms
        after it lets both meters fall with a 150 ms time constant, snapping to 0 below -100 dB. */
    void decayIfIdle (double now) noexcept;

    /** 0..1, the meter curve applied to the meter's peak. */
    float getPosition (Meter meter) const noexcept { return meterPosition[meter].load (std::memory_order_relaxed); }

    /** The held linear peak behind a position. */
    float getPeak (Meter meter) const noexcept { return meterPeak[meter].load (std::memory_order_relaxed); }

    bool isAudioRunning() const noexcept { return audioRunning.load (std::memory_order_relaxed); }

private:
    std::array<std::atomic<float>, 2> meterPosition { { 0.0f, 0.0f } };
    std::array<std::atomic<float>, 2> meterPeak { { 0.0f, 0.0f } };
    std::atomic<double> lastBlockTime { 0.0 };
    std::atomic<double> lastTimerTime { 0.0 };
    std::atomic<bool> audioRunning { false };
};
