#pragma once

#include "StateVariableCoefficients.h"

/** The movable filters on one side of the pedal: a state-variable high-pass into a state-variable
    low-pass, for both channels in two lanes. Each computes exactly what
    juce::dsp::StateVariableTPTFilter computes for its type, sample for sample.
*/
class MovableFilterPair
{
public:
    void reset() noexcept { highPass = lowPass = {}; }

    FloatLanes process (FloatLanes input, const StateVariableCoefficients& highPassCoefficients,
                        const StateVariableCoefficients& lowPassCoefficients) noexcept
    {
        return lowPass.process (highPass.process (input, highPassCoefficients).highPass, lowPassCoefficients).lowPass;
    }

    /** Puts back the right channel's states of a copy taken earlier, for a block that ran only
        the left channel. */
    void keepRightChannelOf (const MovableFilterPair& earlier) noexcept
    {
        highPass.keepRightLanesOf (earlier.highPass);
        lowPass.keepRightLanesOf (earlier.lowPass);
    }

private:
    struct Filter
    {
        FloatLanes state1, state2;

        struct Outputs
        {
            FloatLanes highPass, lowPass;
        };

        Outputs process (FloatLanes input, const StateVariableCoefficients& c) noexcept
        {
            const auto highPassOut = c.h * (input - state1 * c.gPlusR2 - state2);
            const auto bandPassOut = highPassOut * c.g + state1;
            state1 = highPassOut * c.g + bandPassOut;
            const auto lowPassOut = bandPassOut * c.g + state2;
            state2 = bandPassOut * c.g + lowPassOut;
            return { highPassOut, lowPassOut };
        }

        void keepRightLanesOf (const Filter& earlier) noexcept
        {
            state1 = state1.withRightLanesOf (earlier.state1);
            state2 = state2.withRightLanesOf (earlier.state2);
        }
    };

    Filter highPass, lowPass;

    JUCE_LEAK_DETECTOR (MovableFilterPair)
};
