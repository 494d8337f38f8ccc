/*
 * Drives LevelMeters through its block path and its idle path on a clock the test sets.
 * followBlock sets or decays each meter's peak and position from a block's peaks, reset and
 * blockEnded stamp when the last block ended, and decayIfIdle, called with later times, decays the
 * peaks and clears the running flag once blocks stop. The idle figures fit a 0.15 s time constant
 * on the time past the idle limit, for example exp(-0.016 / 0.15) ≈ 0.8988.
 */
#include "dsp/LevelMeters.h"
#include "dsp/MeterCurve.h"

#include <gtest/gtest.h>

namespace
{
// Each case passes start plus an offset, and that offset is the number of seconds since the last
// block.
constexpr double start = 1000.0;

/** Meters at the given peak, the last block ended at start. */
void holdPeak (LevelMeters& meters, float peak)
{
    meters.reset (start);
    // A block of zero samples leaves no time to decay, so both peaks take exactly this value,
    // which the EXPECT_EQ against 1.0 below relies on.
    meters.followBlock (peak, peak, 48000.0, 0);
    meters.setAudioRunning (true);
    meters.blockEnded (start);
}
} // namespace

TEST (LevelMetersTest, BlocksRiseAtOnceAndFallOverAHundredMilliseconds)
{
    LevelMeters meters;
    meters.reset (start);

    // The input rises to 0.5, about -6.02 dB, which shows as 0.8746. The next 512 silent samples
    // at 44100 Hz decay it by exp(-512 / 44100 / 0.1) ≈ 0.8904.
    meters.followBlock (0.5f, 0.25f, 44100.0, 512);
    EXPECT_NEAR (meters.getPosition (LevelMeters::input), 0.8746f, 1.0e-4f);
    EXPECT_EQ (meters.getPosition (LevelMeters::output), MeterCurve::gainToMeterPosition (0.25f));

    meters.followBlock (0.0f, 0.0f, 44100.0, 512);
    EXPECT_NEAR (meters.getPeak (LevelMeters::input), 0.5f * 0.8904f, 1.0e-4f);
}

TEST (LevelMetersTest, MetersDecayOnlyWhileNoBlocksArrive)
{
    LevelMeters meters;
    holdPeak (meters, 1.0f);

    meters.decayIfIdle (start + 0.04); // blocks still arriving
    EXPECT_EQ (meters.getPeak (LevelMeters::input), 1.0f);

    meters.decayIfIdle (start + 0.056); // one 16 ms tick past the idle limit
    // The peak is multiplied by exp(-0.016 / 0.15) ≈ 0.8988, the same factor on both meters.
    EXPECT_NEAR (meters.getPeak (LevelMeters::input), 0.8988f, 1.0e-4f);
    EXPECT_NEAR (meters.getPeak (LevelMeters::output), 0.8988f, 1.0e-4f);
    EXPECT_EQ (meters.getPosition (LevelMeters::input), MeterCurve::gainToMeterPosition (meters.getPeak (LevelMeters::input)));

    const auto before = meters.getPeak (LevelMeters::input);
    meters.decayIfIdle (start + 10.0); // a long gap decays by at most 0.15 s
    // Capped at 0.15 s, the decay at that time constant is exp(-1) ≈ 0.3679, however much longer
    // the gap.
    EXPECT_NEAR (meters.getPeak (LevelMeters::input), before * 0.3679f, 1.0e-4f);
}

TEST (LevelMetersTest, AudioStopsRunningTwoHundredMillisecondsAfterTheLastBlock)
{
    // The limit is inclusive: a gap of exactly 0.2 s already counts as stopped.
    const std::pair<double, bool> cases[] { { 0.0, true }, { 0.1999, true }, { 0.2, false }, { 1.0, false } };

    for (const auto& [sinceLastBlock, running] : cases)
    {
        LevelMeters meters;
        holdPeak (meters, 0.5f);
        meters.decayIfIdle (start + sinceLastBlock);
        EXPECT_EQ (meters.isAudioRunning(), running) << sinceLastBlock << " s";
    }
}

TEST (LevelMetersTest, MetersSnapToZeroOnlyWhenBothPeaksFallBelowMinusOneHundredDecibels)
{
    // One 16 ms tick multiplies a peak by about 0.8988.
    const std::pair<float, bool> cases[] {
        { 0.0000110f, true },  // 0.00000989 after the tick
        { 0.0000113f, false }, // 0.0000102
        { 0.0005f, false },
        { 0.001f, false },
    };

    for (const auto& [peak, snapped] : cases)
    {
        LevelMeters meters;
        holdPeak (meters, peak);
        // The call at 0.04 s leaves the peaks alone. The call at 0.056 s applies the one tick, and
        // -100 dB is a gain of 0.00001.
        meters.decayIfIdle (start + 0.04);
        meters.decayIfIdle (start + 0.056);

        SCOPED_TRACE (peak);
        EXPECT_EQ (meters.getPeak (LevelMeters::input) == 0.0f, snapped);
        EXPECT_EQ (meters.getPeak (LevelMeters::output) == 0.0f, snapped);
    }

    // One meter still above the threshold keeps both.
    LevelMeters meters;
    meters.reset (start);
    // On its own the input would snap (0.0000105 · 0.8988 ≈ 0.0000094), but the output at 0.5
    // holds both meters up.
    meters.followBlock (0.0000105f, 0.5f, 48000.0, 0);
    meters.decayIfIdle (start + 0.04);
    meters.decayIfIdle (start + 0.056);
    EXPECT_GT (meters.getPeak (LevelMeters::input), 0.0f);
}
