#include "ChainTestSignals.h"
#include "dsp/MovableFilterPair.h"

#include <gtest/gtest.h>
#include <juce_dsp/juce_dsp.h>

namespace
{
/** JUCE's own pair for one channel: a high-pass into a low-pass. */
struct JucePair
{
    juce::dsp::StateVariableTPTFilter<float> highPass, lowPass;

    JucePair (double rate, float resonance)
    {
        for (auto [filter, type] : { std::pair (&highPass, juce::dsp::StateVariableTPTFilterType::highpass),
                                     std::pair (&lowPass, juce::dsp::StateVariableTPTFilterType::lowpass) })
        {
            filter->prepare ({ rate, 512, 2 });
            filter->setType (type);
            filter->setResonance (resonance);
        }
    }

    float process (float x, float highPassHz, float lowPassHz)
    {
        highPass.setCutoffFrequency (highPassHz);
        lowPass.setCutoffFrequency (lowPassHz);
        return lowPass.processSample (0, highPass.processSample (0, x));
    }
};
} // namespace

TEST (MovableFilterPairTest, MatchesJuceStateVariableFiltersBitForBitWhileTheCutoffsMove)
{
    const auto resonance = 1.0f / std::sqrt (2.0f);

    for (const auto rate : { 44100.0, 96000.0 })
    {
        SCOPED_TRACE (rate);
        JucePair left (rate, resonance), right (rate, resonance);
        MovableFilterPair pair;
        const auto signal = ChainTestSignals::makeNoise (2, 8000, 2.0f);
        auto highPassHz = 10.0f, lowPassHz = 20000.0f;

        for (int i = 0; i < signal.getNumSamples(); ++i)
        {
            // Ramps in both directions, then jumps, as the smoothers and the host give them.
            highPassHz = i < 4000 ? highPassHz + 0.11f : (i % 1000 == 0 ? 35.0f + (float) i / 20.0f : highPassHz);
            lowPassHz = i < 4000 ? lowPassHz - 3.7f : (i % 700 == 0 ? 21000.0f - (float) i : lowPassHz);

            const auto output = pair.process (FloatLanes::pair (signal.getSample (0, i), signal.getSample (1, i)),
                                              StateVariableCoefficients::forCutoff (highPassHz, rate, resonance),
                                              StateVariableCoefficients::forCutoff (lowPassHz, rate, resonance));
            const auto expectedLeft = left.process (signal.getSample (0, i), highPassHz, lowPassHz);
            const auto expectedRight = right.process (signal.getSample (1, i), highPassHz, lowPassHz);
            const auto actualLeft = output.first(), actualRight = output.second();

            ASSERT_EQ (std::memcmp (&expectedLeft, &actualLeft, sizeof (float)), 0) << "left, sample " << i;
            ASSERT_EQ (std::memcmp (&expectedRight, &actualRight, sizeof (float)), 0) << "right, sample " << i;
        }
    }
}

TEST (MovableFilterPairTest, KeepingTheRightChannelUndoesOnlyItsSteps)
{
    const auto highPass = StateVariableCoefficients::forCutoff (200.0f, 48000.0, 0.7071f);
    const auto lowPass = StateVariableCoefficients::forCutoff (2000.0f, 48000.0, 0.7071f);
    const auto next = FloatLanes::pair (0.25f, 0.75f);

    MovableFilterPair before;
    before.process (FloatLanes::pair (1.0f, -1.0f), highPass, lowPass);

    // A left-only frame: the right lane sees silence, then gets its memory back.
    auto leftOnly = before;
    leftOnly.process (FloatLanes::pair (0.5f, 0.0f), highPass, lowPass);
    auto notKept = leftOnly;
    leftOnly.keepRightChannelOf (before);

    auto leftReference = before;
    leftReference.process (FloatLanes::pair (0.5f, 0.0f), highPass, lowPass);
    auto rightReference = before;

    const auto output = leftOnly.process (next, highPass, lowPass);
    EXPECT_EQ (output.first(), leftReference.process (next, highPass, lowPass).first());
    EXPECT_EQ (output.second(), rightReference.process (next, highPass, lowPass).second());
    EXPECT_NE (notKept.process (next, highPass, lowPass).second(), output.second());
}
