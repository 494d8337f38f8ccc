#pragma once

#include "LaneBiquad.h"

#include <juce_dsp/juce_dsp.h>

/** The fixed filters of the pedal model: 15 pairs (left, right) of biquads whose coefficients
    depend only on the sample rate. Both filters of a pair share one coefficients object, and
    each Bite pair before the clipper shares its object with its twin after the clipper.

    They are stored four to a group, one per slot of a lane layout, in the groups that step
    together: each stage in a group runs a frame behind the one it follows (see SignalChain).

    Up to 192 kHz they are JUCE's single-precision designs and run in single precision. Above it
    a single-precision biquad no longer holds the filters near z = 1 (the 12 Hz high-pass, the
    80 Hz one, the low shelves): its rounded coefficients move their poles, which gives peaks and
    shelves the design lacks, and the rounding of its state turns into low-frequency noise that
    grows with the rate. There they are JUCE's double-precision designs and run in double
    precision, on the signal in single precision: their responses are their designs' at every
    rate up to 10 MHz, and their noise far below anything audible.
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

    /** The highest rate at which the filters run in single precision. */
    static constexpr double highestSinglePrecisionRate = 192000.0;

    template<typename Value>
    using Coefficients = juce::dsp::IIR::Coefficients<Value>;

    /** The output low-pass frequency at a rate: 11 kHz, or 0.49 x rate when that is lower. */
    static float outputLowPassFrequency (double sampleRate) noexcept;

    /** Every pair's coefficients at a rate, designed in the precision of Value (float or double).
        Allocates. */
    template<typename Value>
    static std::array<typename Coefficients<Value>::Ptr, numPairs> makeCoefficients (double sampleRate);

    /** The pairs of each group, slot by slot (numPairs for a free slot). */
    static constexpr Pair beforeClipperSlots[4] { biteFlatPre, biteBoostPre, inputHighPass, numPairs };
    static constexpr Pair afterClipperSlots[3][4] {
        { outputLowPass, clipperHighPass, clipperLowShelf, clipperMidPeak },
        { biteFlatPost, biteBoostPost, toneFlatLow, toneDarkLow },
        { toneFlatHigh, toneDarkHigh, toneBrightHigh, toneBrightLow },
    };

    /** The groups in one precision. */
    template<typename Value>
    struct Groups
    {
        StoredBiquads<Value> beforeClipper;
        std::array<StoredBiquads<Value>, 3> afterClipper;
    };

    /** Chooses the precision for the rate, gives every filter its coefficients in it and clears its
        state. Allocates: call from prepareToPlay only. */
    void prepare (double sampleRate);

    void reset() noexcept;

    /** Whether prepare chose double precision; the groups of the other precision are not used. */
    bool runsInDoublePrecision() const noexcept { return inDoublePrecision; }

    template<typename Value>
    Groups<Value>& groups() noexcept
    {
        if constexpr (std::is_same_v<Value, double>)
            return doublePrecision;
        else
            return singlePrecision;
    }

    template<typename Value>
    const Groups<Value>& groups() const noexcept
    {
        return const_cast<PedalFilterBank&> (*this).groups<Value>();
    }

private:
    Groups<float> singlePrecision;
    Groups<double> doublePrecision;
    bool inDoublePrecision = false;

    JUCE_LEAK_DETECTOR (PedalFilterBank)
};
