#pragma once

#include "dsp/BiquadDesign.h"
#include "dsp/PedalFilterBank.h"

#include <array>
#include <cmath>
#include <complex>

/** The responses the pedal's fixed filters are designed to have, worked out from their analog
    prototypes, and those of the coefficients the chain holds: the measure of how far the filters
    it runs are from their designs. In long double throughout, so that the figures are the
    filters', not the measure's.
*/
namespace FilterResponse
{
using Shape = BiquadDesign::Shape;

/** A filter as designed: its shape, its corner (or centre) frequency, its Q, and the exponent of
    ten that its gain factor is (for the shelves and the peak; 0 for the others). */
struct Design
{
    Shape shape;
    long double frequency, q, gainExponent;

    long double gainFactor() const { return std::pow (10.0L, gainExponent); }
};

/** The pedal's fixed filters at a rate, by pair. */
inline std::array<Design, PedalFilterBank::numPairs> pedalDesigns (double rate)
{
    const auto outputLowPassHz = std::min (0.49L * rate, 11000.0L);
    const Design biteFlat { Shape::peak, 2500, 0.5L, 0 }, biteBoost { Shape::peak, 2500, 0.5L, 0.25L };

    return { {
        { Shape::highPass, 80, 0.7L, 0 },
        { Shape::highPass, 12, 0.707L, 0 },
        { Shape::lowShelf, 220, 0.707L, 0.075L },
        { Shape::peak, 850, 0.65L, 0.19L },
        { Shape::lowPass, outputLowPassHz, 0.7L, 0 },
        biteFlat,
        biteFlat,
        biteBoost,
        biteBoost,
        { Shape::lowShelf, 300, 0.707L, 0 },
        { Shape::highShelf, 900, 0.707L, 0 },
        { Shape::lowShelf, 300, 0.707L, -0.4L },
        { Shape::highShelf, 900, 0.707L, 0.4L },
        { Shape::lowShelf, 300, 0.707L, 0.4L },
        { Shape::highShelf, 900, 0.707L, -0.4L },
    } };
}

/** The magnitude at a frequency of a design made digital at a rate by the bilinear transform,
    warped to keep its corner where it is (as JUCE's coefficient makers, after Robert
    Bristow-Johnson's cookbook, make them): its analog prototype, normalised to its corner,
    at s = j tan (pi f / rate) / tan (pi f0 / rate), with A the square root of the gain factor. */
inline long double exactMagnitude (const Design& d, double rate, double frequency)
{
    using Complex = std::complex<long double>;
    const auto pi = 3.141592653589793238462643383279502884L;
    const Complex s (0, std::tan (pi * frequency / rate) / std::tan (pi * d.frequency / rate));
    const auto a = std::sqrt (d.gainFactor()), rootA = std::sqrt (a), q = d.q;

    switch (d.shape)
    {
        case Shape::highPass:
            return std::abs (s * s / (s * s + s / q + 1.0L));
        case Shape::lowPass:
            return std::abs (1.0L / (s * s + s / q + 1.0L));
        case Shape::lowShelf:
            return std::abs (a * (s * s + s * rootA / q + a) / (a * s * s + s * rootA / q + 1.0L));
        case Shape::highShelf:
            return std::abs (a * (a * s * s + s * rootA / q + 1.0L) / (s * s + s * rootA / q + a));
        case Shape::peak:
            return std::abs ((s * s + s * a / q + 1.0L) / (s * s + s / (a * q) + 1.0L));
    }

    return 0;
}

/** The magnitude at a frequency of (b0 + b1 z^-1 + b2 z^-2) / (1 + a1 z^-1 + a2 z^-2), for the
    exact values of the coefficients. */
inline long double magnitude (const std::array<long double, 5>& c, double rate, double frequency)
{
    const auto pi = 3.141592653589793238462643383279502884L;
    const auto z1 = std::polar (1.0L, -2.0L * pi * frequency / rate);
    return std::abs ((c[0] + c[1] * z1 + c[2] * z1 * z1) / (1.0L + c[3] * z1 + c[4] * z1 * z1));
}

/** The coefficients a prepared bank runs a pair with (b0, b1, b2, a1, a2), in the precision it
    runs them in, read where the bank stores them for the left channel. */
inline std::array<long double, 5> runningCoefficients (const PedalFilterBank& bank, PedalFilterBank::Pair pair)
{
    const auto read = [&] (const auto& groups) {
        std::array<long double, 5> c {};

        const auto find = [&] (const auto& stored, const PedalFilterBank::Pair (&slots)[4]) {
            for (size_t slot = 0; slot < 4; ++slot)
                if (slots[slot] == pair)
                    for (size_t k = 0; k < c.size(); ++k)
                        c[k] = stored.coefficients[k][2 * slot];
        };

        find (groups.beforeClipper, PedalFilterBank::beforeClipperSlots);

        for (size_t group = 0; group < groups.afterClipper.size(); ++group)
            find (groups.afterClipper[group], PedalFilterBank::afterClipperSlots[group]);

        return c;
    };

    return bank.runsInDoublePrecision() ? read (bank.groups<double>()) : read (bank.groups<float>());
}

/** The largest difference in decibels between a pair's running magnitude and its design's, at
    frequencies from 10 Hz to 20 kHz, about a twelfth of an octave apart. */
inline double largestDeviationDb (const PedalFilterBank& bank, PedalFilterBank::Pair pair, double rate)
{
    const auto design = pedalDesigns (rate)[(size_t) pair];
    const auto running = runningCoefficients (bank, pair);
    constexpr int steps = 132;
    auto largest = 0.0L;

    for (int i = 0; i <= steps; ++i)
    {
        const auto hz = 10.0 * std::pow (2000.0, i / (double) steps);
        largest = std::max (largest, std::abs (20.0L * std::log10 (magnitude (running, rate, hz) / exactMagnitude (design, rate, hz))));
    }

    return (double) largest;
}
} // namespace FilterResponse
