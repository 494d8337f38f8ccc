#pragma once

#include <juce_dsp/juce_dsp.h>

/** One channel of a fixed second-order filter: a shared JUCE coefficients object and this
    channel's own state. It computes exactly what juce::dsp::IIR::Filter computes for a biquad,
    sample for sample, but inline: JUCE's filter is compiled out of line and checks the
    coefficients' order on every sample, which made it most of the chain's cost.
    Give it coefficients from prepareToPlay, never while processing.
*/
class Biquad
{
public:
    using Coefficients = juce::dsp::IIR::Coefficients<float>;

    /** Takes a second-order coefficients object (5 values after JUCE's normalisation) and clears the state. */
    void setCoefficients (Coefficients::Ptr newCoefficients) noexcept
    {
        coefficients = std::move (newCoefficients);
        jassert (coefficients != nullptr && coefficients->getFilterOrder() == 2);
        raw = coefficients->getRawCoefficients();
        reset();
    }

    void reset() noexcept { state1 = state2 = 0.0f; }

    float processSample (float input) noexcept
    {
        const auto output = raw[0] * input + state1;
        state1 = (raw[1] * input) - (raw[3] * output) + state2;
        state2 = (raw[2] * input) - (raw[4] * output);
        return output;
    }

    const Coefficients::Ptr& getCoefficients() const noexcept { return coefficients; }

private:
    Coefficients::Ptr coefficients;
    const float* raw = nullptr;
    float state1 = 0.0f, state2 = 0.0f;

    JUCE_LEAK_DETECTOR (Biquad)
};
