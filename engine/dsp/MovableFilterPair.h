#pragma once

#include "StateVariableCoefficients.h"

#include <array>

/** The movable filters on one side of the pedal: a state-variable high-pass into a state-variable
    low-pass, each computing exactly what juce::dsp::StateVariableTPTFilter computes for its type,
    sample for sample. They run in the two slots of a frame (see LaneLayout): the high-pass in the
    first, the low-pass a frame behind it in the second. Between runs their states are stored in
    the slot layout of two channels.
*/
struct MovableFilterPair
{
    alignas (16) std::array<float, 4> state1 {}, state2 {};

    void reset() noexcept { state1 = state2 = {}; }

    /** The pair in the lanes of a layout, for one run. */
    template<typename Layout>
    class Lanes
    {
    public:
        using Frame = typename Layout::Frame;

        explicit Lanes (const MovableFilterPair& stored) noexcept
            : state1 (Layout::loadTwoSlots (stored.state1.data())), state2 (Layout::loadTwoSlots (stored.state2.data()))
        {
        }

        /** Writes the states back; with one channel, only the left channel's. */
        void store (MovableFilterPair& stored) const noexcept
        {
            Layout::storeTwoSlots (state1, stored.state1.data());
            Layout::storeTwoSlots (state2, stored.state2.data());
        }

        /** The coefficients of a step: the high-pass's in the first slot, the low-pass's in the second. */
        struct Coefficients
        {
            Frame g, h, gPlusR2;

            Coefficients (Frame gLanes, Frame hLanes, Frame gPlusR2Lanes) noexcept : g (gLanes), h (hLanes), gPlusR2 (gPlusR2Lanes) {}

            Coefficients (const StateVariableCoefficients& highPass, const StateVariableCoefficients& lowPass) noexcept
                : g (Layout::twoSlotsOf (highPass.g, lowPass.g)), h (Layout::twoSlotsOf (highPass.h, lowPass.h)), gPlusR2 (Layout::twoSlotsOf (highPass.gPlusR2, lowPass.gPlusR2))
            {
            }
        };

        /** One step: the high-pass takes the input's first slot, the low-pass its second; gives the
            high-pass output in the first slot and the low-pass output in the second. */
        forcedinline Frame process (Frame input, const Coefficients& c) noexcept
        {
            const auto highPassOut = c.h * (input - state1 * c.gPlusR2 - state2);
            const auto bandPassOut = highPassOut * c.g + state1;
            state1 = highPassOut * c.g + bandPassOut;
            const auto lowPassOut = bandPassOut * c.g + state2;
            state2 = bandPassOut * c.g + lowPassOut;
            return Layout::template twoSlotBlend<1> (lowPassOut, highPassOut);
        }

        /** A step in which only the slots of the mask take it; the others keep their states. */
        forcedinline Frame process (Frame input, const Coefficients& c, Frame mask) noexcept
        {
            const auto before1 = state1, before2 = state2;
            const auto output = process (input, c);
            state1 = Frame::select (mask, state1, before1);
            state2 = Frame::select (mask, state2, before2);
            return output;
        }

    private:
        Frame state1, state2;
    };
};
