#pragma once

#include "FloatLanes.h"

#include <juce_dsp/juce_dsp.h>

/** Four fixed second-order filters side by side, one per lane, each with its own coefficients
    and state. Each lane computes exactly what juce::dsp::IIR::Filter computes for a biquad,
    sample for sample, but inline and four at a time. Give it coefficients from prepareToPlay,
    never while processing.
*/
class LaneBiquad
{
public:
    using Coefficients = juce::dsp::IIR::Coefficients<float>;

    /** One second-order coefficients object (5 values after JUCE's normalisation) per lane; a lane
        without one outputs 0. Clears the state. */
    void setCoefficients (const std::array<Coefficients::Ptr, 4>& perLane) noexcept
    {
        std::array<std::array<float, 4>, 5> raw {};

        for (size_t lane = 0; lane < perLane.size(); ++lane)
        {
            if (perLane[lane] == nullptr)
                continue;

            jassert (perLane[lane]->getFilterOrder() == 2);

            for (size_t k = 0; k < raw.size(); ++k)
                raw[k][lane] = perLane[lane]->getRawCoefficients()[k];
        }

        for (size_t k = 0; k < raw.size(); ++k)
            coefficients[k] = FloatLanes::fromArray (raw[k]);

        reset();
    }

    void reset() noexcept { state1 = state2 = {}; }

    FloatLanes process (FloatLanes input) noexcept
    {
        const auto& [b0, b1, b2, a1, a2] = coefficients;
        const auto output = b0 * input + state1;
        state1 = (b1 * input) - (a1 * output) + state2;
        state2 = (b2 * input) - (a2 * output);
        return output;
    }

    /** Puts back the right channel's lanes of a copy taken earlier. */
    void keepRightLanesOf (const LaneBiquad& earlier) noexcept
    {
        state1 = state1.withRightLanesOf (earlier.state1);
        state2 = state2.withRightLanesOf (earlier.state2);
    }

private:
    std::array<FloatLanes, 5> coefficients;
    FloatLanes state1, state2;

    JUCE_LEAK_DETECTOR (LaneBiquad)
};
