/*
 * Drives the pre-clip compressor one frame at a time, the way the chain does. compress picks a
 * one- or two-channel portable lane layout. compressIn finds the level targets, has the lanes
 * follow them into gains, scales the frame and stores the lane state back into the compressor.
 * settle repeats that at a steady level so the tests can read the settled output and gains. The
 * tests then check the 3:1 curve, its drive-dependent threshold and make-up, the attack and
 * release time constants, and linked versus per-channel detection.
 */
#include "ChainLayouts.h"
#include "dsp/PreClipCompressor.h"

namespace
{
/** One frame through the compressor as the chain runs it: the targets, then the gains. */
template<typename Layout>
void compressIn (PreClipCompressor& compressor, float& left, float& right, bool linked)
{
    // Room for the two registers of the widest lanes that linked stereo reads at once.
    std::array<float, 2 * Layout::Wide::size> frame { left, right }, targets {};
    compressor.findTargets<Layout> (frame.data(), targets.data(), 1, linked);

    typename PreClipCompressor::Lanes<Layout> lanes (compressor, linked);
    // The gains the lanes follow toward the targets scale that same frame. store writes the
    // followed state back, which the tests read afterwards through compressor.gains.
    const auto output = channelsOf<Layout> (Layout::loadFrame (frame.data()) * lanes.follow (Layout::loadFrame (targets.data())));
    lanes.store();
    left = output[0];

    // A one-channel layout yields only the left output, so the right sample is left exactly as
    // passed in.
    if (Layout::channels == 2)
        right = output[1];
}

void compress (PreClipCompressor& compressor, float& left, float& right, bool rightPresent, bool linked)
{
    // Without a right sample the single-channel layout runs, and the right channel's state is
    // never touched.
    if (rightPresent)
        compressIn<LaneLayout<InstructionSets::Portable, 2>> (compressor, left, right, linked);
    else
        compressIn<LaneLayout<InstructionSets::Portable, 1>> (compressor, left, right, linked);
}

float toDb (float gain) { return 20.0f * std::log10 (gain); }

/** Feeds a steady level long enough for the gain to settle; returns the last output. */
float settle (PreClipCompressor& compressor, float level)
{
    auto left = 0.0f, right = 0.0f;

    // 144000 frames: three seconds at 48 kHz, about 3.27 s at 44.1 kHz.
    for (int i = 0; i < 48000 * 3; ++i)
    {
        left = level;
        right = level;
        compress (compressor, left, right, true, true);
    }

    return left;
}
} // namespace

TEST (PreClipCompressorTest, StaticCurveIsThreeToOneAboveTheThreshold)
{
    for (const auto drive : { 0.0f, 0.5f, 1.0f })
    {
        // Example at drive 0.5: the threshold is -5.5 dB and the make-up 2.5 dB. An input of 0 dB
        // gives -5.5 + 5.5/3 + 2.5 ≈ -1.17 dB, while -9 dB, below the threshold, gives -6.5 dB.
        const auto thresholdDb = -3.0f - 5.0f * drive;
        const auto makeUpDb = 5.0f * drive;

        for (const auto inputDb : { -20.0f, -9.0f, -4.0f, 0.0f, 6.0f })
        {
            SCOPED_TRACE (testing::Message() << "drive " << drive << ", input " << inputDb << " dB");
            PreClipCompressor compressor;
            compressor.reset (48000.0);
            compressor.setDrive (drive);

            const auto outputDb = toDb (settle (compressor, std::pow (10.0f, inputDb / 20.0f)));
            const auto expectedDb = inputDb <= thresholdDb ? inputDb + makeUpDb
                                                           : thresholdDb + (inputDb - thresholdDb) / 3.0f + makeUpDb;
            EXPECT_NEAR (outputDb, expectedDb, 0.01f);
        }
    }
}

TEST (PreClipCompressorTest, FullScaleAtDriveZeroSettlesAtMinusTwoDecibels)
{
    PreClipCompressor compressor;
    compressor.reset (44100.0);
    compressor.setDrive (0.0f);
    settle (compressor, 1.0f);

    // At drive 0 the threshold is -3 dB, so 0 dB in settles at -3 + 3/3 = -2 dB, a gain of
    // 10^(-2/20) ≈ 0.7943. Linked detection leaves the per-channel left gain at 1.
    EXPECT_NEAR (compressor.gains.linked, 0.7943f, 1.0e-4f);
    EXPECT_EQ (compressor.gains.left, 1.0f);
}

TEST (PreClipCompressorTest, AttackIsFastAndReleaseSlow)
{
    PreClipCompressor compressor;
    compressor.reset (48000.0);
    compressor.setDrive (0.0f);

    // 5 ms of a loud level covers 63 % of the way to the target gain; 5 ms of silence barely recovers.
    auto left = 0.0f, right = 0.0f;

    for (int i = 0; i < 240; ++i)
    {
        left = right = 1.0f;
        compress (compressor, left, right, true, true);
    }

    const auto target = 0.7943f;
    // 240 frames at 48 kHz are 5 ms, and 0.632 is 1 - e^-1, so this checks a 5 ms attack time
    // constant.
    EXPECT_NEAR (compressor.gains.linked, 1.0f - (1.0f - target) * 0.632f, 0.002f);

    const auto compressed = compressor.gains.linked;

    for (int i = 0; i < 240; ++i)
    {
        left = right = 0.0f;
        compress (compressor, left, right, true, true);
    }

    // A 0.2 s release time constant: after 5 ms the gain closes 1 - e^-0.025, about 2.5 %, of its
    // gap to 1.
    EXPECT_NEAR (compressor.gains.linked, compressed + (1.0f - compressed) * (1.0f - std::exp (-0.005f / 0.2f)), 1.0e-4f);
}

TEST (PreClipCompressorTest, LinkedUsesTheLouderChannelAndDualMonoEachOwn)
{
    PreClipCompressor compressor;
    compressor.reset (48000.0);
    compressor.setDrive (0.0f);

    auto left = 1.0f, right = 0.1f;
    compress (compressor, left, right, true, true);
    EXPECT_LT (compressor.gains.linked, 1.0f);
    // Equal ratios of output to input mean one gain scaled both channels.
    EXPECT_FLOAT_EQ (left / 1.0f, right / 0.1f);

    left = 1.0f;
    right = 0.1f;
    compress (compressor, left, right, true, false);
    EXPECT_LT (compressor.gains.left, 1.0f);
    EXPECT_EQ (compressor.gains.right, 1.0f);
    EXPECT_EQ (right, 0.1f);

    // Without a right sample the right state and sample stay untouched.
    right = 5.0f;
    compress (compressor, left, right, false, false);
    EXPECT_EQ (right, 5.0f);
    EXPECT_EQ (compressor.gains.right, 1.0f);
}

TEST (PreClipCompressorTest, TheRightChannelAloneAboveTheThresholdEngagesIt)
{
    for (const auto linked : { true, false })
    {
        SCOPED_TRACE (linked ? "linked" : "per channel");
        PreClipCompressor compressor;
        compressor.reset (48000.0);
        compressor.setDrive (0.0f);

        auto left = 0.1f, right = 1.0f;
        compress (compressor, left, right, true, linked);

        if (linked)
        {
            EXPECT_LT (compressor.gains.linked, 1.0f);
            EXPECT_FLOAT_EQ (left / 0.1f, right / 1.0f);
        }
        else
        {
            EXPECT_LT (compressor.gains.right, 1.0f);
            // The quiet left channel is expected at compRelease + (1 - compRelease), a one-pole
            // step from 1 toward 1 written out in float, which need not round to exactly 1.
            EXPECT_EQ (compressor.gains.left, compressor.compRelease + (1.0f - compressor.compRelease));
        }
    }
}
