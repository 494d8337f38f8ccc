#include "PedalFilterBank.h"

#include "ChainLaws.h"
#include "StableBiquadDesign.h"
#include "lanes/LaneMathPow.h"

float PedalFilterBank::outputLowPassFrequency (double sampleRate) noexcept
{
    return std::min (ChainLaws::cutoffLimit ((float) sampleRate), 11000.0f);
}

std::array<PedalFilterBank::Coefficients::Ptr, PedalFilterBank::numPairs> PedalFilterBank::makeCoefficients (double sampleRate)
{
    using Shape = StableBiquadDesign::Shape;

    const auto make = [sampleRate] (Shape shape, float frequency, float q, float gainFactor = 1.0f) {
        return StableBiquadDesign::make (sampleRate, shape, frequency, q, gainFactor);
    };
    const auto gain = [] (float exponent) { return LaneMath::pow (10.0f, exponent); };

    const auto biteFlat = make (Shape::peak, 2500.0f, 0.5f);
    const auto biteBoost = make (Shape::peak, 2500.0f, 0.5f, gain (0.25f));

    return {
        make (Shape::highPass, 80.0f, 0.7f),
        make (Shape::highPass, 12.0f, 0.707f),
        make (Shape::lowShelf, 220.0f, 0.707f, gain (0.075f)),
        make (Shape::peak, 850.0f, 0.65f, gain (0.19f)),
        make (Shape::lowPass, outputLowPassFrequency (sampleRate), 0.7f),
        biteFlat,
        biteFlat,
        biteBoost,
        biteBoost,
        make (Shape::lowShelf, 300.0f, 0.707f),
        make (Shape::highShelf, 900.0f, 0.707f),
        make (Shape::lowShelf, 300.0f, 0.707f, gain (-0.4f)),
        make (Shape::highShelf, 900.0f, 0.707f, gain (0.4f)),
        make (Shape::lowShelf, 300.0f, 0.707f, gain (0.4f)),
        make (Shape::highShelf, 900.0f, 0.707f, gain (-0.4f))
    };
}

void PedalFilterBank::prepare (double sampleRate)
{
    const auto pairs = makeCoefficients (sampleRate);

    // Both channels of a slot take the pair's coefficients; a free slot keeps zeros and outputs 0.
    const auto fill = [&pairs] (StoredBiquads& group, const Pair (&slots)[4]) {
        group = {};

        for (size_t slot = 0; slot < 4; ++slot)
        {
            if (slots[slot] == numPairs)
                continue;

            const auto& coefficients = *pairs[(size_t) slots[slot]];
            jassert (coefficients.getFilterOrder() == 2);

            for (size_t k = 0; k < group.coefficients.size(); ++k)
                group.coefficients[k][2 * slot] = group.coefficients[k][2 * slot + 1] = coefficients.getRawCoefficients()[k];
        }
    };

    fill (beforeClipper, beforeClipperSlots);

    for (size_t group = 0; group < afterClipper.size(); ++group)
        fill (afterClipper[group], afterClipperSlots[group]);
}

void PedalFilterBank::reset() noexcept
{
    beforeClipper.reset();

    for (auto& group : afterClipper)
        group.reset();
}
