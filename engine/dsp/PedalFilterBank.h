#pragma once

#include "LaneBiquad.h"

#include <juce_dsp/juce_dsp.h>

/** The fixed filters of the pedal model: 15 pairs (left, right) of biquads whose coefficients
    depend only on the sample rate. Both filters of a pair share one coefficients object, and
    each Bite pair before the clipper shares its object with its twin after the clipper.

    They are stored four to a group, one per slot of a lane layout, in the groups that step
    together: each stage in a group runs a frame behind the one it follows (see SignalChain).
*/
class PedalFilterBank
{
public:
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

    using Coefficients = juce::dsp::IIR::Coefficients<float>;

    /** The output low-pass frequency at a rate: 11 kHz, or 0.49 x rate when that is lower. */
    static float outputLowPassFrequency (double sampleRate) noexcept;

    /** Every pair's coefficients at a rate, each one stable as it runs (StableBiquadDesign). Allocates. */
    static std::array<Coefficients::Ptr, numPairs> makeCoefficients (double sampleRate);

    /** The pairs of each group, slot by slot (numPairs for a free slot). */
    static constexpr Pair beforeClipperSlots[4] { biteFlatPre, biteBoostPre, inputHighPass, numPairs };
    static constexpr Pair afterClipperSlots[3][4] {
        { outputLowPass, clipperHighPass, clipperLowShelf, clipperMidPeak },
        { biteFlatPost, biteBoostPost, toneFlatLow, toneDarkLow },
        { toneFlatHigh, toneDarkHigh, toneBrightHigh, toneBrightLow },
    };

    /** Gives every filter its coefficients for the rate and clears its state. Allocates: call
        from prepareToPlay only. */
    void prepare (double sampleRate);

    void reset() noexcept;

    StoredBiquads beforeClipper;
    std::array<StoredBiquads, 3> afterClipper;

    JUCE_LEAK_DETECTOR (PedalFilterBank)
};
