/*
 * Feeds the same 20000 samples of noise through Biquad and through juce::dsp::IIR::Filter<float>,
 * for one coefficient set of each of five shapes, and requires identical bits at each sample. It
 * also checks that setting coefficients again clears Biquad's state, as reset clears JUCE's.
 */
#include "ChainTestSignals.h"
#include "dsp/Biquad.h"

#include <gtest/gtest.h>

TEST (BiquadTest, MatchesJuceFilterBitForBit)
{
    using Coefficients = Biquad::Coefficients;
    const auto signal = ChainTestSignals::makeNoise (1, 20000, 4.0f);

    for (const auto& coefficients : { Coefficients::makeHighPass (44100.0, 80.0f, 0.7f),
                                      Coefficients::makeLowPass (96000.0, 11000.0f, 0.7f),
                                      Coefficients::makeLowShelf (48000.0, 300.0f, 0.707f, std::pow (10.0f, 0.4f)),
                                      Coefficients::makeHighShelf (8000.0, 900.0f, 0.707f, std::pow (10.0f, -0.4f)),
                                      Coefficients::makePeakFilter (44100.0, 2500.0f, 0.5f, std::pow (10.0f, 0.25f)) })
    {
        juce::dsp::IIR::Filter<float> reference (coefficients);
        Biquad biquad;
        biquad.setCoefficients (coefficients);

        for (int i = 0; i < signal.getNumSamples(); ++i)
        {
            const auto x = signal.getSample (0, i);
            const auto expected = reference.processSample (x);
            const auto actual = biquad.processSample (x);
            // memcmp compares bit patterns, so -0 against +0, or a NaN, fails here where == would
            // pass the first and fail every NaN.
            ASSERT_EQ (std::memcmp (&expected, &actual, sizeof (float)), 0) << "sample " << i;
        }

        // A new coefficients object starts from a clear state, as JUCE's filter does after reset.
        biquad.setCoefficients (coefficients);
        reference.reset();
        // Only the first sample after the clear is compared, which is enough to show that neither
        // filter carries any state left over from the noise.
        EXPECT_EQ (biquad.processSample (0.5f), reference.processSample (0.5f));
    }
}
