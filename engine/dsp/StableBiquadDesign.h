#pragma once

#include <juce_dsp/juce_dsp.h>

/** Second-order filters made with JUCE's coefficient makers, sure to be stable in the single
    precision the chain runs them in.

    The single-precision makers round as they go. For a corner far below the rate (a 12 Hz
    high-pass from about 218 kHz up, an 80 Hz one from about 1.4 MHz, the low shelves from about
    5.6 MHz) the rounded feedback coefficients put a pole on or just outside the unit circle, and
    the filter's output then grows without bound. So each design is checked as it is made: where
    its stored poles lie inside the circle it is kept as it is, bit for bit; where they do not, the
    same design is made in double precision and rounded to single precision once, the feedback
    coefficient a1 moved towards zero by the few steps it takes to bring both poles inside.

    Single precision cannot place a pole that close to z = 1 exactly, whatever the design, so the
    replacement is as near to the intended response as such a filter can run: nearer than the
    single-precision maker comes at the rates where it happens to be stable.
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
    template<typename Value>
    static typename juce::dsp::IIR::Coefficients<Value>::Ptr design (double sampleRate, Shape shape, Value frequency, Value q, Value gainFactor);
};
