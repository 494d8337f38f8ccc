/*
 * Pins MeterCurve's mapping from decibels and linear gain to meter positions in 0..1. It also pins
 * the peak follower, which takes a higher peak at once and otherwise decays the held peak over the
 * block's length.
 */
#include "dsp/MeterCurve.h"

#include <gtest/gtest.h>

#include <limits>

TEST (MeterCurveTest, ReferencePositions)
{
    constexpr auto infinity = std::numeric_limits<float>::infinity();

    // From -18 dB up the positions rise 0.125 per 6 dB to 1 at 0 dB, and from -80 to -40 they rise
    // linearly to 5/14, so -60 gives 5/28 and -79.9 gives 0.000893. The points at -27 and -21 lie
    // off the straight lines through their neighbours. 12 dB and +infinity pin at 1, while -79.95,
    // -80, -200, -infinity and NaN give 0.
    const std::pair<float, float> cases[] {
        { -60.0f, 0.178571f },
        { -40.0f, 0.357143f },
        { -30.0f, 0.446429f },
        { -27.0f, 0.467634f },
        { -24.0f, 0.5f },
        { -21.0f, 0.556920f },
        { -18.0f, 0.625f },
        { -12.0f, 0.75f },
        { -6.0f, 0.875f },
        { 0.0f, 1.0f },
        { 12.0f, 1.0f },
        { infinity, 1.0f },
        { -79.9f, 0.000893f },
        { -79.95f, 0.0f },
        { -80.0f, 0.0f },
        { -200.0f, 0.0f },
        { -infinity, 0.0f },
        { std::numeric_limits<float>::quiet_NaN(), 0.0f },
    };

    for (const auto& [dB, position] : cases)
    {
        SCOPED_TRACE (dB);
        EXPECT_NEAR (MeterCurve::dbToMeterPosition (dB), position, 1.0e-6f);
    }

    EXPECT_EQ (MeterCurve::gainToMeterPosition (0.0f), 0.0f);
    // A gain of 0.5 is about -6.02 dB, just below the 0.875 shown for -6 dB.
    EXPECT_NEAR (MeterCurve::gainToMeterPosition (0.5f), 0.8746f, 1.0e-4f);
}

TEST (MeterCurveTest, PeakRisesAtOnceAndFallsWithA100msTimeConstant)
{
    std::atomic<float> peak { 0.0f }, position { 0.0f };

    MeterCurve::followMeterPeak (peak, position, 0.5f, 44100.0, 512);
    EXPECT_EQ (peak.load(), 0.5f);
    EXPECT_NEAR (position.load(), 0.8746f, 1.0e-4f);

    peak = 1.0f;
    // 512 samples at 44100 Hz with a 0.1 s time constant give exp(-0.1161) ≈ 0.8904.
    MeterCurve::followMeterPeak (peak, position, 0.0f, 44100.0, 512);
    EXPECT_NEAR (peak.load(), 0.8904f, 1.0e-4f);
    EXPECT_EQ (position.load(), MeterCurve::gainToMeterPosition (peak.load()));

    // A non-finite peak counts as 0; without a usable rate the peak holds.
    peak = 1.0f;
    MeterCurve::followMeterPeak (peak, position, std::numeric_limits<float>::quiet_NaN(), 44100.0, 512);
    EXPECT_NEAR (peak.load(), 0.8904f, 1.0e-4f);

    peak = 1.0f;
    // With a sample rate of 0 the decay is skipped, so the peak stays exactly at 1.
    MeterCurve::followMeterPeak (peak, position, 0.0f, 0.0, 512);
    EXPECT_EQ (peak.load(), 1.0f);
}
