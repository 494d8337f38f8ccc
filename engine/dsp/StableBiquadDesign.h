#pragma once

#include <juce_dsp/juce_dsp.h>

/** Second-order filters made with JUCE's coefficient makers, sure to be stable in the single
    precision the chain runs them in.

    The single-precision makers round as they go. For a corner far below the rate (a 12 Hz
    high-pass from about 218 kHz up, an 80 Hz one from about 1.4 MHz, the low shelves from about
    5.6 MHz) the rounded feedback coefficients put a pole on or just outside the unit circle, and
    the filter's output then grows without bound. So each design is checked as it is made: where
    its stored poles lie inside the circle it is kept as it is, bit for bit; where they do not, the
    same design is made in double precision and rounded to single precision once, with a1 moved
    towards zero by the step or two it may take to bring both poles inside.

    Single precision cannot hold poles very near z = 1, whatever the design: where the design's
    lie nearer than it can, the corner is raised just enough for it to hold them, which keeps the
    design's shape (its Q, no resonance of its own) at the lowest corner single precision allows.
*/
struct StableBiquadDesign
{
    enum class Shape
    {
        highPass,
        lowPass,
        lowShelf,
        highShelf,
        peak
    };

    using Coefficients = juce::dsp::IIR::Coefficients<float>;

    /** The filter of a shape at a rate, by JUCE's single-precision maker where that is stable,
        else by its double-precision maker rounded inside the circle. The gain factor is for the
        shelves and the peak. Allocates: call when preparing. */
    static Coefficients::Ptr make (double sampleRate, Shape shape, float frequency, float q, float gainFactor = 1.0f);

    /** True when both roots of z^2 + a1 z + a2 lie strictly inside the unit circle, for the
        exact values of the two floats. */
    static bool polesInside (float a1, float a2) noexcept;

    /** True for second-order coefficients whose poles, as stored, lie strictly inside the unit circle. */
    static bool isStable (const Coefficients& coefficients) noexcept;

    /** A double-precision design rounded to single precision, its poles kept inside the circle. */
    static Coefficients::Ptr roundedInside (const juce::dsp::IIR::Coefficients<double>& design);

private:
    /** 1 + a1 + a2: how near the poles lie to z = 1 (the product of their distances from it). */
    template<typename Value>
    static double valueAtOne (const juce::dsp::IIR::Coefficients<Value>& coefficients) noexcept;

    template<typename Value>
    static typename juce::dsp::IIR::Coefficients<Value>::Ptr design (double sampleRate, Shape shape, Value frequency, Value q, Value gainFactor);
};
