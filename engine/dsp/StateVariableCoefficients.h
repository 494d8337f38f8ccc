#pragma once

#include "lanes/ArrayLanes.h"

#include <juce_core/juce_core.h>

/** The coefficients of a state-variable (TPT) filter for one cutoff, computed exactly as
    juce::dsp::StateVariableTPTFilter computes them, in the same precisions. The movable high-pass
    and low-pass each compute theirs once per cutoff and share them between the filters before and
    after the pedal.
*/
struct StateVariableCoefficients
{
    float g, h;
    float gPlusR2; // g + 1/resonance, the feedback factor of the first state

    static StateVariableCoefficients forCutoff (float cutoffHz, double sampleRate, float resonance) noexcept
    {
        const auto g = gFor (cutoffHz, sampleRate);
        const auto r2 = r2For (resonance);
        return { g, hFor (g, r2), g + r2 };
    }

    static float gFor (float cutoffHz, double sampleRate) noexcept { return (float) std::tan (juce::MathConstants<double>::pi * cutoffHz / sampleRate); }
    static float r2For (float resonance) noexcept { return (float) (1.0 / resonance); }
    static float hFor (float g, float r2) noexcept { return hFor (ArrayLanes<1>::broadcast (g), r2).lane (0); }

    /** h for the g in each lane: the products in single precision, the rest in double, as the
        filter computes it. */
    template<typename Lanes>
    static Lanes hFor (Lanes g, float r2) noexcept
    {
        const auto one = Lanes::Doubles::broadcast (1.0);
        return Lanes::fromDoubles (one / (one + (Lanes::broadcast (r2) * g).toDoubles() + (g * g).toDoubles()));
    }
};
