#include "StableBiquadDesign.h"

StableBiquadDesign::Coefficients::Ptr StableBiquadDesign::make (double sampleRate, Shape shape, float frequency, float q, float gainFactor)
{
    auto single = design<float> (sampleRate, shape, frequency, q, gainFactor);

    if (isStable (*single))
        return single;

    // Rounding holds 1 + a1 + a2, the product of the poles' distances from z = 1, only to steps of
    // about 6e-8, and their distance from the circle much finer. Where the design's product is
    // smaller, the rounded poles lie farther from z = 1 but as near the circle: a resonance the
    // design lacks (8 dB for the 12 Hz high-pass at 768 kHz). So the corner is raised in steps of
    // 2 % until rounding keeps that product within twice the design's, which keeps the Q.
    for (auto corner = (double) frequency;; corner *= 1.02)
    {
        const auto precise = design<double> (sampleRate, shape, corner, (double) q, (double) gainFactor);
        auto rounded = roundedInside (*precise);

        if (valueAtOne (*rounded) <= 2.0 * valueAtOne (*precise) || corner * 1.02 > 0.25 * sampleRate)
            return rounded;
    }
}

bool StableBiquadDesign::polesInside (float a1, float a2) noexcept
{
    // Jury's conditions. In double, 1 + a1 and 1 - a1 are exact wherever they are small, so each
    // sum has the sign of the exact one.
    const auto x1 = (double) a1, x2 = (double) a2;
    return std::abs (x2) < 1.0 && (1.0 + x1) + x2 > 0.0 && (1.0 - x1) + x2 > 0.0;
}

bool StableBiquadDesign::isStable (const Coefficients& coefficients) noexcept
{
    jassert (coefficients.getFilterOrder() == 2);
    const auto* raw = coefficients.getRawCoefficients();
    return polesInside (raw[3], raw[4]);
}

StableBiquadDesign::Coefficients::Ptr StableBiquadDesign::roundedInside (const juce::dsp::IIR::Coefficients<double>& design)
{
    jassert (design.getFilterOrder() == 2);
    const auto* raw = design.getRawCoefficients(); // b0, b1, b2, a1, a2, divided by a0

    auto a2 = (float) raw[4];

    if (std::abs (a2) >= 1.0f)
        a2 = std::copysign (std::nextafter (1.0f, 0.0f), a2);

    // Both poles lie inside when |a1| < 1 + a2: where rounding reached that bound, a1 takes the
    // float nearest below it.
    auto a1 = (float) raw[3];
    const auto bound = 1.0 + (double) a2;

    if (std::abs ((double) a1) >= bound)
    {
        auto below = (float) bound;

        if ((double) below >= bound)
            below = std::nextafter (below, 0.0f);

        a1 = std::copysign (below, a1);
    }

    jassert (polesInside (a1, a2));
    return new Coefficients ((float) raw[0], (float) raw[1], (float) raw[2], 1.0f, a1, a2);
}

template<typename Value>
double StableBiquadDesign::valueAtOne (const juce::dsp::IIR::Coefficients<Value>& coefficients) noexcept
{
    const auto* raw = coefficients.getRawCoefficients();
    return (1.0 + (double) raw[3]) + (double) raw[4];
}

template<typename Value>
typename juce::dsp::IIR::Coefficients<Value>::Ptr StableBiquadDesign::design (double sampleRate, Shape shape, Value frequency, Value q, Value gainFactor)
{
    using Made = juce::dsp::IIR::Coefficients<Value>;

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

    jassertfalse;
    return nullptr;
}
