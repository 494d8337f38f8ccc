#include "dsp/ChainLaws.h"

#include <gtest/gtest.h>

#include <limits>

namespace
{
constexpr auto notANumber = std::numeric_limits<float>::quiet_NaN();
constexpr auto infinity = std::numeric_limits<float>::infinity();
} // namespace

TEST (ChainLawsTest, DriveLaw)
{
    struct Case
    {
        float knob, driveGain, scale;
    };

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
    EXPECT_EQ (ChainLaws::unitToDriveScale (-1.0f), 0.6f);
    EXPECT_EQ (ChainLaws::unitToDriveScale (3.0f), 1.5f);
}

TEST (ChainLawsTest, RawValuesFallBackWhenMissingOrNotFinite)
{
    std::atomic<float> value { 0.0f };

    struct Case
    {
        float raw;
        float clamped; // fallback 5 in 0..10
        int choice;    // maximum 2
        float cutoff;  // fallback 20000 at 44100 Hz
    };

    const Case cases[] {
        { 3.0f, 3.0f, 2, 10.0f },
        { -4.0f, 0.0f, 0, 10.0f },
        { 12.0f, 10.0f, 2, 12.0f },
        { 1.49f, 1.49f, 1, 10.0f },
        { 1.5f, 1.5f, 2, 10.0f },
        { 30000.0f, 10.0f, 2, 21609.0f }, // 0.49 x 44100
        { notANumber, 5.0f, 0, 20000.0f },
        { infinity, 5.0f, 0, 20000.0f },
        { -infinity, 5.0f, 0, 20000.0f },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.raw);
        value = c.raw;
        EXPECT_EQ (ChainLaws::clampParamValue (&value, 5.0f, 0.0f, 10.0f), c.clamped);
        EXPECT_EQ (ChainLaws::choiceIndexOf (&value, 2), c.choice);
        EXPECT_EQ (ChainLaws::cutoffFor (&value, 20000.0f, 44100.0f), c.cutoff);
    }

    EXPECT_EQ (ChainLaws::clampParamValue (nullptr, 5.0f, 0.0f, 10.0f), 5.0f);
    EXPECT_EQ (ChainLaws::choiceIndexOf (nullptr, 2), 0);
    EXPECT_EQ (ChainLaws::cutoffFor (nullptr, 10.0f, 44100.0f), 10.0f);
    EXPECT_EQ (ChainLaws::cutoffFor (nullptr, 20000.0f, 8000.0f), 3920.0f);
}

TEST (ChainLawsTest, Conversions)
{
    EXPECT_EQ (ChainLaws::decibelsToGain (0.0f), 1.0f);
    EXPECT_EQ (ChainLaws::decibelsToGain (-100.0f), 0.0f);
    EXPECT_EQ (ChainLaws::decibelsToGain (notANumber), 0.0f);
    EXPECT_FLOAT_EQ (ChainLaws::decibelsToGain (-6.0f), std::pow (10.0f, -0.3f));

    EXPECT_EQ (ChainLaws::knobToShelfDb (0.0f), -8.0f);
    EXPECT_EQ (ChainLaws::knobToShelfDb (5.0f), 0.0f);
    EXPECT_EQ (ChainLaws::knobToShelfDb (10.0f), 8.0f);
    EXPECT_EQ (ChainLaws::knobToShelfDb (notANumber), 0.0f);

    EXPECT_EQ (ChainLaws::limitDelay (notANumber, 265), 0.0f);
    EXPECT_EQ (ChainLaws::limitDelay (-1.0f, 265), 0.0f);
    EXPECT_EQ (ChainLaws::limitDelay (300.0f, 265), 265.0f);
    EXPECT_FLOAT_EQ (ChainLaws::delaySamplesFor (6.0f, 44100.0f, 265), 264.6f);

    // The make-up after the clipper: -0.45 power of the drive, held in 0.08..1, times 0..+5 dB.
    EXPECT_FLOAT_EQ (ChainLaws::pedalMakeUpGain (1.0f, 0.0f), 1.0f);
    EXPECT_FLOAT_EQ (ChainLaws::pedalMakeUpGain (53.82f, 1.0f), 1.08f * std::pow (53.82f, -0.45f) * std::pow (10.0f, 0.25f));
    EXPECT_FLOAT_EQ (ChainLaws::pedalMakeUpGain (1.0e6f, 0.0f), 0.08f);
}
