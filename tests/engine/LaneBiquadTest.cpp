#include "ChainTestSignals.h"
#include "dsp/LaneBiquad.h"

#include <gtest/gtest.h>

namespace
{
float laneOf (FloatLanes lanes, int lane)
{
    const auto half = lane < 2 ? lanes : lanes.upperHalf();
    return lane % 2 == 0 ? half.first() : half.second();
}
} // namespace

TEST (LaneBiquadTest, EachLaneMatchesJuceFilterBitForBit)
{
    using Coefficients = LaneBiquad::Coefficients;

    const std::array<Coefficients::Ptr, 4> perLane { Coefficients::makeHighPass (44100.0, 80.0f, 0.7f),
                                                     Coefficients::makeLowShelf (48000.0, 300.0f, 0.707f, std::pow (10.0f, 0.4f)),
                                                     Coefficients::makeHighShelf (8000.0, 900.0f, 0.707f, std::pow (10.0f, -0.4f)),
                                                     Coefficients::makePeakFilter (44100.0, 2500.0f, 0.5f, std::pow (10.0f, 0.25f)) };
    const auto signal = ChainTestSignals::makeNoise (2, 20000, 4.0f);

    std::array<juce::dsp::IIR::Filter<float>, 4> references;
    LaneBiquad biquad;
    biquad.setCoefficients (perLane);

    for (size_t lane = 0; lane < references.size(); ++lane)
        references[lane].coefficients = perLane[lane];

    for (int i = 0; i < signal.getNumSamples(); ++i)
    {
        // The upper lanes see the channels again, as the branches of a split stage do.
        const auto input = FloatLanes::pair (signal.getSample (0, i), signal.getSample (1, i)).withPairInBothHalves();
        const auto output = biquad.process (input);

        for (int lane = 0; lane < 4; ++lane)
        {
            const auto expected = references[(size_t) lane].processSample (signal.getSample (lane % 2, i));
            const auto actual = laneOf (output, lane);
            ASSERT_EQ (std::memcmp (&expected, &actual, sizeof (float)), 0) << "lane " << lane << ", sample " << i;
        }
    }

    // New coefficients start from a clear state, as JUCE's filter does after reset.
    biquad.setCoefficients (perLane);
    references[0].reset();
    EXPECT_EQ (biquad.process (FloatLanes::broadcast (0.5f)).first(), references[0].processSample (0.5f));
}

TEST (LaneBiquadTest, LaneWithoutCoefficientsOutputsZeroAndRightLanesCanBeKept)
{
    LaneBiquad biquad;
    biquad.setCoefficients ({ LaneBiquad::Coefficients::makeLowPass (48000.0, 1000.0f, 0.7f), nullptr, nullptr, nullptr });

    const auto output = biquad.process (FloatLanes::pair (1.0f, 1.0f).withPairInBothHalves());
    EXPECT_GT (output.first(), 0.0f);
    EXPECT_EQ (output.second(), 0.0f);
    EXPECT_EQ (output.upperHalf().first(), 0.0f);

    // The left lane moves on while the right one returns to where the earlier copy stood.
    LaneBiquad stereo;
    stereo.setCoefficients ({ LaneBiquad::Coefficients::makeLowPass (48000.0, 1000.0f, 0.7f),
                              LaneBiquad::Coefficients::makeLowPass (48000.0, 1000.0f, 0.7f), nullptr, nullptr });
    stereo.process (FloatLanes::pair (1.0f, 1.0f));
    const auto before = stereo;
    stereo.process (FloatLanes::pair (0.5f, 0.5f));
    stereo.keepRightLanesOf (before);

    auto fresh = before;
    const auto kept = stereo.process (FloatLanes::pair (0.0f, 0.25f));
    const auto expected = fresh.process (FloatLanes::pair (0.5f, 0.25f));
    EXPECT_NE (kept.first(), expected.first());
    EXPECT_EQ (kept.second(), expected.second());
}
