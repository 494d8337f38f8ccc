#pragma once

#include "LaneBiquad.h"

/** The fixed filters of the pedal model: 15 pairs (left, right) of biquads whose coefficients
    depend only on the sample rate. Both filters of a pair share one coefficients object, and
    each Bite pair before the clipper shares its object with its twin after the clipper.

    They run four lanes wide: the channels in lanes 0 and 1 and, where Bite splits the signal
    into two branches, the second branch in lanes 2 and 3. Tone's three branches run side by
    side in one register per channel.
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

    using Coefficients = LaneBiquad::Coefficients;

    /** The output low-pass frequency at a rate: 11 kHz, or 0.49 x rate when that is lower. */
    static float outputLowPassFrequency (double sampleRate) noexcept;

    /** Every pair's coefficients at a rate. Allocates. */
    static std::array<Coefficients::Ptr, numPairs> makeCoefficients (double sampleRate);

    /** Gives every filter its coefficients for the rate and clears its state. Allocates: call
        from prepareToPlay only. */
    void prepare (double sampleRate);

    void reset() noexcept;

    /** Puts back the right channel's states of a copy taken earlier, for a block that ran only
        the left channel. */
    void keepRightChannelOf (const PedalFilterBank& earlier) noexcept;

    /** Filters that one pass runs one after the other. */
    template<size_t numStages>
    struct Section
    {
        std::array<LaneBiquad, numStages> stages;

        void reset() noexcept
        {
            for (auto& stage : stages)
                stage.reset();
        }

        void keepRightLanesOf (const Section& earlier) noexcept
        {
            for (size_t i = 0; i < numStages; ++i)
                stages[i].keepRightLanesOf (earlier.stages[i]);
        }
    };

    /** The input high-pass, then Bite's blend from the flat to the boosted peak filter. */
    struct BeforeClipper : Section<2>
    {
        FloatLanes process (FloatLanes x, FloatLanes biteAmount) noexcept
        {
            auto& [inputHigh, bite] = stages;
            const auto flatAndBoost = bite.process (inputHigh.process (x).withPairInBothHalves());
            return crossfade (flatAndBoost, flatAndBoost.upperHalf(), biteAmount);
        }
    };

    /** The clipper's voicing, Bite's blend again, Tone's blend of flat, bright and dark shelves,
        then the output low-pass. Tone's three branches run side by side per channel (flat, dark,
        bright in lanes 0 to 2), so that one channel takes one step per shelf. */
    struct AfterClipper
    {
        Section<5> pairs;    // the channels in lanes 0 and 1, the boosted Bite branch in 2 and 3
        Section<2> leftTone; // low shelves, then high shelves
        Section<2> rightTone;

        FloatLanes process (FloatLanes x, bool bothChannels, FloatLanes biteAmount, FloatLanes brightAmount, FloatLanes darkAmount) noexcept
        {
            auto& [clipperHigh, clipperShelf, clipperMid, bite, outputLow] = pairs.stages;
            const auto flatAndBoost = bite.process (clipperMid.process (clipperShelf.process (clipperHigh.process (x))).withPairInBothHalves());
            const auto toneInput = crossfade (flatAndBoost, flatAndBoost.upperHalf(), biteAmount);

            const auto left = runTone (leftTone, toneInput.firstEverywhere());
            const auto right = bothChannels ? runTone (rightTone, toneInput.secondEverywhere()) : FloatLanes();
            const auto flatAndDark = FloatLanes::interleaveLow (left, right);
            const auto flat = flatAndDark, dark = flatAndDark.upperHalf(), bright = FloatLanes::interleaveHigh (left, right);
            return outputLow.process (flat + (bright - flat) * brightAmount + (dark - flat) * darkAmount);
        }

        static FloatLanes runTone (Section<2>& tone, FloatLanes x) noexcept
        {
            auto& [lowShelves, highShelves] = tone.stages;
            return highShelves.process (lowShelves.process (x));
        }
    };

    // Each section runs in a pass of its own, on a copy whose states can stay in registers.
    BeforeClipper beforeClipper;
    AfterClipper afterClipper;

    JUCE_LEAK_DETECTOR (PedalFilterBank)
};
