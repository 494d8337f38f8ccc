#include "PedalFilterBank.h"

#include "ChainLaws.h"

namespace PedalFilterBank
{
float outputLowPassFrequency (double sampleRate) noexcept
{
    return std::min (ChainLaws::cutoffLimit ((float) sampleRate), 11000.0f);
}

void assignFilterPairCoefficients (FilterPairs& filterPairs, double sampleRate)
{
    using Coefficients = Biquad::Coefficients;

    const auto gain = [] (float exponent)
    { return std::pow (10.0f, exponent); };

    const auto biteFlat = Coefficients::makePeakFilter (sampleRate, 2500.0f, 0.5f, 1.0f);
    const auto biteBoost = Coefficients::makePeakFilter (sampleRate, 2500.0f, 0.5f, gain (0.25f));

    const std::array<Coefficients::Ptr, numPairs> coefficients {
        Coefficients::makeHighPass (sampleRate, 80.0f, 0.7f),
        Coefficients::makeHighPass (sampleRate, 12.0f, 0.707f),
        Coefficients::makeLowShelf (sampleRate, 220.0f, 0.707f, gain (0.075f)),
        Coefficients::makePeakFilter (sampleRate, 850.0f, 0.65f, gain (0.19f)),
        Coefficients::makeLowPass (sampleRate, outputLowPassFrequency (sampleRate), 0.7f),
        biteFlat,
        biteFlat,
        biteBoost,
        biteBoost,
        Coefficients::makeLowShelf (sampleRate, 300.0f, 0.707f, 1.0f),
        Coefficients::makeHighShelf (sampleRate, 900.0f, 0.707f, 1.0f),
        Coefficients::makeLowShelf (sampleRate, 300.0f, 0.707f, gain (-0.4f)),
        Coefficients::makeHighShelf (sampleRate, 900.0f, 0.707f, gain (0.4f)),
        Coefficients::makeLowShelf (sampleRate, 300.0f, 0.707f, gain (0.4f)),
        Coefficients::makeHighShelf (sampleRate, 900.0f, 0.707f, gain (-0.4f))
    };

    for (size_t i = 0; i < filterPairs.size(); ++i)
        for (auto& filter : filterPairs[i])
            filter.setCoefficients (coefficients[i]);
}
} // namespace PedalFilterBank
