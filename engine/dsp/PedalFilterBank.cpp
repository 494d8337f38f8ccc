/*
 * Designs the pedal's fixed biquads for a rate and loads them into the four-slot groups. prepare
 * picks the precision from the rate. makeCoefficients builds one coefficients object per pair,
 * shared by both channels. fill copies each pair's raw coefficients into its slot, in the order
 * beforeClipperSlots and afterClipperSlots give. reset clears states in both precisions and leaves
 * the coefficients alone.
 */
#include "PedalFilterBank.h"

#include "BiquadDesign.h"
#include "ChainLaws.h"
#include "lanes/LaneMathPow.h"

namespace
{
/** Gives each slot of a group, both channels, its pair's coefficients and clears the states; a
    free slot keeps zeros and outputs 0. */
template<typename Value, typename Pairs>
void fill (StoredBiquads<Value>& group, const PedalFilterBank::Pair (&slots)[4], const Pairs& pairs)
{
    // Zeroing the whole group first leaves a free slot with zero coefficients, so it outputs 0.
    group = {};

    for (size_t slot = 0; slot < 4; ++slot)
    {
        if (slots[slot] == PedalFilterBank::numPairs)
            continue;

        const auto& coefficients = *pairs[(size_t) slots[slot]];
        jassert (coefficients.getFilterOrder() == 2);

        // A slot spans two adjacent lanes: left at 2 x slot, right at 2 x slot + 1. Slot 2, for
        // example, writes coefficient k into lanes 4 and 5.
        for (size_t k = 0; k < group.coefficients.size(); ++k)
            group.coefficients[k][2 * slot] = group.coefficients[k][2 * slot + 1] = coefficients.getRawCoefficients()[k];
    }
}

template<typename Value>
void fill (PedalFilterBank::Groups<Value>& groups, double sampleRate)
{
    const auto pairs = PedalFilterBank::makeCoefficients<Value> (sampleRate);
    fill (groups.beforeClipper, PedalFilterBank::beforeClipperSlots, pairs);

    for (size_t group = 0; group < groups.afterClipper.size(); ++group)
        fill (groups.afterClipper[group], PedalFilterBank::afterClipperSlots[group], pairs);
}
} // namespace

float PedalFilterBank::outputLowPassFrequency (double sampleRate) noexcept
{
    // Per the header the limit is 0.49 x rate. At 44.1 kHz that is about 21.6 kHz, so 11 kHz wins.
    // The limit only takes over below a rate of about 22.4 kHz.
    return std::min (ChainLaws::cutoffLimit ((float) sampleRate), 11000.0f);
}

template<typename Value>
std::array<typename PedalFilterBank::Coefficients<Value>::Ptr, PedalFilterBank::numPairs> PedalFilterBank::makeCoefficients (double sampleRate)
{
    using Shape = BiquadDesign::Shape;

    // Frequencies, Qs and gain factors are the single-precision values in either precision.
    const auto make = [sampleRate] (Shape shape, float frequency, float q, float gainFactor = 1.0f) {
        return BiquadDesign::make<Value> (sampleRate, shape, (Value) frequency, (Value) q, (Value) gainFactor);
    };
    const auto gain = [] (float exponent) { return LaneMath::pow (10.0f, exponent); };

    // Each Bite design is made once: flat at gain 1, boost at 10^0.25 (about +5 dB). The same
    // pointer goes to the pre and post pair, so twins share one object.
    const auto biteFlat = make (Shape::peak, 2500.0f, 0.5f);
    const auto biteBoost = make (Shape::peak, 2500.0f, 0.5f, gain (0.25f));

    // The order must follow the Pair enum, since fill indexes this array by Pair value.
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

// Instantiated for the two precisions prepare can choose.
template std::array<PedalFilterBank::Coefficients<float>::Ptr, PedalFilterBank::numPairs> PedalFilterBank::makeCoefficients<float> (double);
template std::array<PedalFilterBank::Coefficients<double>::Ptr, PedalFilterBank::numPairs> PedalFilterBank::makeCoefficients<double> (double);

void PedalFilterBank::prepare (double sampleRate)
{
    // Above 192 kHz only the double-precision groups are filled, otherwise only the
    // single-precision ones. The other set is not used.
    inDoublePrecision = sampleRate > highestSinglePrecisionRate;

    if (inDoublePrecision)
        fill (doublePrecision, sampleRate);
    else
        fill (singlePrecision, sampleRate);
}

void PedalFilterBank::reset() noexcept
{
    const auto resetAll = [] (auto& groups) {
        groups.beforeClipper.reset();

        for (auto& group : groups.afterClipper)
            group.reset();
    };

    resetAll (singlePrecision);
    resetAll (doublePrecision);
}
