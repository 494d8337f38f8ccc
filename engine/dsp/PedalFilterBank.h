#pragma once

#include "Biquad.h"

#include <array>

/** The fixed filters of the pedal model: 15 pairs (left, right) of biquads whose coefficients
    depend only on the sample rate. Both filters of a pair share one coefficients object, and
    each Bite pair before the clipper shares its object with its twin after the clipper.
*/
namespace PedalFilterBank
{
using FilterPair = std::array<Biquad, 2>;

/** Pair indices, named after their place in the chain. */
enum Pair
{
    inputHighPass,
    clipperHighPass,
    clipperLowShelf,
    clipperMidPeak,
    outputLowPass,
    biteFlatPre,
    biteFlatPost,
    biteBoostPre,
    biteBoostPost,
    toneFlatLow,
    toneFlatHigh,
    toneBrightLow,
    toneBrightHigh,
    toneDarkLow,
    toneDarkHigh,
    numPairs
};

using FilterPairs = std::array<FilterPair, numPairs>;

/** The output low-pass frequency at a rate: 11 kHz, or 0.49 x rate when that is lower. */
float outputLowPassFrequency (double sampleRate) noexcept;

/** Makes the coefficients for a rate, gives every pair its object and clears every filter's state.
    Allocates: call from prepareToPlay only. */
void assignFilterPairCoefficients (FilterPairs& filterPairs, double sampleRate);
} // namespace PedalFilterBank
