#pragma once

#include <juce_dsp/juce_dsp.h>

/** Second-order filters made with JUCE's coefficient makers, in single or double precision, from
    arguments the makers are meant for only.

    JUCE's makers assert on a frequency at or below 0 or above half the rate, or on a Q at or below
    0, and past the assertion give coefficients that are not numbers or poles outside the unit
    circle. Here such a call is the caller's error: asserted, and answered with a filter that passes
    its input as it is.
*/
struct BiquadDesign
{
    enum class Shape
    {
        highPass,
        lowPass,
        lowShelf,
        highShelf,
        peak
    };

    template<typename Value>
    using Coefficients = juce::dsp::IIR::Coefficients<Value>;

    /** The filter of a shape at a rate by JUCE's maker in the precision of Value (float or double).
        The gain factor is for the shelves and the peak. Allocates: call when preparing. */
    template<typename Value>
    static typename Coefficients<Value>::Ptr make (double sampleRate, Shape shape, Value frequency, Value q, Value gainFactor = 1);

    /** True for a finite rate above 0, a frequency above 0 and below half the rate, and a finite Q
        and gain factor above 0. */
    template<typename Value>
    static bool isInRange (double sampleRate, Value frequency, Value q, Value gainFactor) noexcept;
};
