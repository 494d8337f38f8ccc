/*
 * Checks OutputLimiter one stereo frame at a time through its portable two-channel lanes. A frame
 * above the ceiling pulls its gain down at once to bring it to the ceiling. The gain then recovers
 * toward 1 by a release coefficient that reset and setMode derive from the sample rate and mode.
 * Linked mode shares one gain across both channels, and unlinked mode keeps a gain per channel.
 */
#include "ChainLayouts.h"
#include "dsp/OutputLimiter.h"

#include <random>

namespace
{
using Layout = LaneLayout<InstructionSets::Portable, 2>;

/** One frame through the limiter as the chain runs it. */
void limit (OutputLimiter& limiter, float& left, float& right, bool linked)
{
    // The lanes are built anew for each frame, so the gains carry over from one call to the next
    // only through store.
    OutputLimiter::Lanes<Layout> lanes (limiter, linked);
    const auto output = channelsOf<Layout> (lanes.process (frameOf<Layout> (left, right)));
    lanes.store();
    left = output[0];
    right = output[1];
}
} // namespace

TEST (OutputLimiterTest, OffSaysSoAndNeverRuns)
{
    OutputLimiter limiter;
    limiter.reset (44100.0, OutputLimiter::off);
    EXPECT_FALSE (limiter.isOn());

    limiter.setMode (44100.0, OutputLimiter::safe);
    EXPECT_TRUE (limiter.isOn());
}

TEST (OutputLimiterTest, InstantAttackThenRelease)
{
    OutputLimiter limiter;
    limiter.reset (44100.0, OutputLimiter::safe);

    auto left = 2.0f, right = 0.5f;
    limit (limiter, left, right, true);

    // 0.998849 is 10^(-0.01 / 20), a ceiling of -0.01 dB. The louder channel sets the linked gain
    // to ceiling / 2 for its peak of 2, and the right channel takes the same gain: 0.5 · 0.4994 ≈
    // 0.249712.
    EXPECT_NEAR (OutputLimiter::ceiling, 0.998849f, 1.0e-6f);
    EXPECT_EQ (limiter.gains.linked, OutputLimiter::ceiling / 2.0f);
    EXPECT_NEAR (left, 0.998849f, 1.0e-6f);
    EXPECT_NEAR (right, 0.249712f, 1.0e-6f);

    left = right = 0.0f;
    limit (limiter, left, right, true);
    // On silence the gain moves the fraction 1 - release of the way back to 1.
    EXPECT_FLOAT_EQ (limiter.gains.linked, limiter.limiterRelease * (OutputLimiter::ceiling / 2.0f) + (1.0f - limiter.limiterRelease));
}

TEST (OutputLimiterTest, SampleAtTheCeilingIsNotReduced)
{
    OutputLimiter limiter;
    limiter.reset (44100.0, OutputLimiter::aggro);

    // A peak exactly at the ceiling leaves the gain at exactly 1, so reduction starts only above
    // it.
    auto left = OutputLimiter::ceiling, right = 0.0f;
    limit (limiter, left, right, false);

    EXPECT_EQ (left, OutputLimiter::ceiling);
    EXPECT_EQ (limiter.gains.left, 1.0f);
}

TEST (OutputLimiterTest, NothingAboveTheClipLevelPassesInAnyMode)
{
    for (const auto mode : { OutputLimiter::safe, OutputLimiter::aggro })
    {
        for (const auto linked : { true, false })
        {
            OutputLimiter limiter;
            limiter.reset (48000.0, mode);
            std::mt19937 random (7);
            std::uniform_real_distribution<float> level (-40.0f, 40.0f);
            auto loudest = 0.0f;

            for (int i = 0; i < 48000; ++i)
            {
                // The left channel spans ±40 and the right stays within ±0.4, so linked and
                // unlinked gains are tested with one loud channel.
                auto left = level (random), right = level (random) * 0.01f;
                limit (limiter, left, right, linked);
                loudest = std::max ({ loudest, std::abs (left), std::abs (right) });
            }

            EXPECT_LE (loudest, OutputLimiter::clipLevel);
            // Loud input must still come out above 0.99, held near the ceiling rather than cut far
            // below it.
            EXPECT_GT (loudest, 0.99f);
        }
    }
}

TEST (OutputLimiterTest, ModeChangeRecomputesTheRelease)
{
    OutputLimiter limiter;
    limiter.reset (44100.0, OutputLimiter::safe);
    // 0.999849 fits exp(-1 / (0.15 · 44100)), about a 150 ms release. The aggro value 0.997735
    // fits exp(-1 / 441), about 10 ms.
    EXPECT_NEAR (limiter.limiterRelease, 0.999849f, 1.0e-6f);

    limiter.setMode (44100.0, OutputLimiter::aggro);
    EXPECT_EQ (limiter.limiterMode, OutputLimiter::aggro);
    EXPECT_NEAR (limiter.limiterRelease, 0.997735f, 1.0e-6f);
}
