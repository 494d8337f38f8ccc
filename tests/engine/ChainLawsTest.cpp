/*
 * Checks ChainLaws' pure functions against values worked out by hand: the drive gain and scale,
 * cutoff limits, decibel, knob and delay conversions, and the make-up gain after the clipper,
 * including how NaN and out-of-range inputs end up.
 */
#include "dsp/ChainLaws.h"

#include <gtest/gtest.h>

#include <limits>

namespace
{
// Used to show that the conversions return a fixed neutral value instead of passing NaN on.
constexpr auto notANumber = std::numeric_limits<float>::quiet_NaN();
} // namespace

TEST (ChainLawsTest, DriveLaw)
{
    struct Case
    {
        float knob, driveGain, scale;
    };

    // The gain is 1 + (10^e − 1) × scale × 1.15; at knob 0, 10^0.4 ≈ 2.512 gives 1 + 1.512 × 0.69
    // ≈ 2.043, and at knob 10, 10^1.5 ≈ 31.62 gives 1 + 30.62 × 1.725 ≈ 53.82.
    const Case cases[] {
        { 0.0f, 1.0f + (std::pow (10.0f, 0.4f) - 1.0f) * 0.6f * 1.15f, 0.6f },  // about 2.042
        { 5.0f, 1.0f + (std::pow (10.0f, 0.84f) - 1.0f) * 1.0f * 1.15f, 1.0f }, // 16.8 dB before shaping
        { 10.0f, 1.0f + (std::pow (10.0f, 1.5f) - 1.0f) * 1.5f * 1.15f, 1.5f }, // about 53.82
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.knob);
        EXPECT_FLOAT_EQ (ChainLaws::driveGainFor (c.knob), c.driveGain);
        EXPECT_FLOAT_EQ (ChainLaws::unitToDriveScale (c.knob / 10.0f), c.scale);
    }

    EXPECT_NEAR (ChainLaws::driveGainFor (0.0f), 2.042f, 0.002f);
    EXPECT_NEAR (ChainLaws::driveGainFor (10.0f), 53.82f, 0.01f);
    // Inputs outside 0..1 are clamped to the ends of the 0.6..1.5 scale.
    EXPECT_EQ (ChainLaws::unitToDriveScale (-1.0f), 0.6f);
    EXPECT_EQ (ChainLaws::unitToDriveScale (3.0f), 1.5f);
}

TEST (ChainLawsTest, MovableCutoffsStayBetweenTenHertzAndTheRatesLimit)
{
    // Cutoffs are held between 10 Hz and 0.49 times the rate, so at 8000 Hz the most allowed is
    // 3920.
    const std::tuple<float, float, float> cases[] {
        // cutoff, rate, limited cutoff
        { 3.0f, 44100.0f, 10.0f },
        { -4.0f, 44100.0f, 10.0f },
        { 12.0f, 44100.0f, 12.0f },
        { 30000.0f, 44100.0f, 21609.0f }, // 0.49 x 44100
        { 20000.0f, 8000.0f, 3920.0f },
    };

    for (const auto& [cutoff, rate, limited] : cases)
        EXPECT_EQ (ChainLaws::limitCutoff (cutoff, rate), limited) << cutoff << " at " << rate;
}

TEST (ChainLawsTest, Conversions)
{
    EXPECT_EQ (ChainLaws::decibelsToGain (0.0f), 1.0f);
    // At −100 dB the gain is exactly zero, not 10^−5, so that level counts as silence.
    EXPECT_EQ (ChainLaws::decibelsToGain (-100.0f), 0.0f);
    EXPECT_EQ (ChainLaws::decibelsToGain (notANumber), 0.0f);
    EXPECT_FLOAT_EQ (ChainLaws::decibelsToGain (-6.0f), std::pow (10.0f, -0.3f));

    EXPECT_EQ (ChainLaws::knobToShelfDb (0.0f), -8.0f);
    EXPECT_EQ (ChainLaws::knobToShelfDb (5.0f), 0.0f);
    EXPECT_EQ (ChainLaws::knobToShelfDb (10.0f), 8.0f);
    EXPECT_EQ (ChainLaws::knobToShelfDb (notANumber), 0.0f);

    // The delay is clamped to 0..limit, and NaN gives 0.
    EXPECT_EQ (ChainLaws::limitDelay (notANumber, 265), 0.0f);
    EXPECT_EQ (ChainLaws::limitDelay (-1.0f, 265), 0.0f);
    EXPECT_EQ (ChainLaws::limitDelay (300.0f, 265), 265.0f);
    // 6 ms at 44100 Hz is 264.6 samples, just inside the 265-sample limit.
    EXPECT_FLOAT_EQ (ChainLaws::delaySamplesFor (6.0f, 44100.0f, 265), 264.6f);

    // The make-up after the clipper: -0.45 power of the drive, held in 0.08..1, times 0..+5 dB.
    EXPECT_FLOAT_EQ (ChainLaws::pedalMakeUpGain (1.0f, 0.0f), 1.0f);
    // A second argument of 1 adds the full +5 dB, that is 10^0.25 ≈ 1.778.
    EXPECT_FLOAT_EQ (ChainLaws::pedalMakeUpGain (53.82f, 1.0f), 1.08f * std::pow (53.82f, -0.45f) * std::pow (10.0f, 0.25f));
    // A huge drive drives the power law below the floor, so the gain stops at 0.08.
    EXPECT_FLOAT_EQ (ChainLaws::pedalMakeUpGain (1.0e6f, 0.0f), 0.08f);
}
