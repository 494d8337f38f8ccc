/*
 * Builds second-order coefficients for a shape with JUCE's makers, after a range check that turns
 * any argument they cannot take into an asserted pass-through filter.
 */
#include "BiquadDesign.h"

template<typename Value>
typename BiquadDesign::Coefficients<Value>::Ptr BiquadDesign::make (double sampleRate, Shape shape, Value frequency, Value q, Value gainFactor)
{
    using Made = Coefficients<Value>;

    if (! isInRange (sampleRate, frequency, q, gainFactor))
    {
        jassertfalse;
        // Coefficients 1, 0, 0 over 1, 0, 0: the output equals the input.
        return new Made (1, 0, 0, 1, 0, 0);
    }

    switch (shape)
    {
        case Shape::highPass:
            return Made::makeHighPass (sampleRate, frequency, q);
        case Shape::lowPass:
            return Made::makeLowPass (sampleRate, frequency, q);
        case Shape::lowShelf:
            return Made::makeLowShelf (sampleRate, frequency, q, gainFactor);
        case Shape::highShelf:
            return Made::makeHighShelf (sampleRate, frequency, q, gainFactor);
        case Shape::peak:
            return Made::makePeakFilter (sampleRate, frequency, q, gainFactor);
    }

    // Reached only by a Shape value outside the listed ones, such as one cast from an unchecked
    // integer.
    jassertfalse;
    return new Made (1, 0, 0, 1, 0, 0);
}

// Half the rate itself is refused because the comparison is strict: at 48000 Hz, a frequency of
// 24000 fails.
template<typename Value>
bool BiquadDesign::isInRange (double sampleRate, Value frequency, Value q, Value gainFactor) noexcept
{
    // Written so that a NaN anywhere fails a comparison.
    return std::isfinite (sampleRate) && sampleRate > 0.0 && frequency > 0 && (double) frequency < 0.5 * sampleRate && q > 0 && std::isfinite (q) && gainFactor > 0 && std::isfinite (gainFactor);
}

// The templates are defined in this file, so only these two precisions link.
template BiquadDesign::Coefficients<float>::Ptr BiquadDesign::make (double, Shape, float, float, float);
template BiquadDesign::Coefficients<double>::Ptr BiquadDesign::make (double, Shape, double, double, double);
template bool BiquadDesign::isInRange (double, float, float, float) noexcept;
template bool BiquadDesign::isInRange (double, double, double, double) noexcept;
