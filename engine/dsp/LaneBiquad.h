#pragma once

#include <juce_core/juce_core.h>

#include <array>

/** The coefficients and states of four second-order filters as they are stored between runs:
    two channels per filter, filter after filter (the slot layout of two channels). */
struct StoredBiquads
{
    alignas (32) std::array<std::array<float, 8>, 5> coefficients {}; // b0, b1, b2, a1, a2
    alignas (32) std::array<float, 8> state1 {}, state2 {};

    void reset() noexcept { state1 = state2 = {}; }
};

/** Four second-order filters side by side, one per slot of a lane layout (see LaneLayout), each
    with its own coefficients and state. Each slot computes exactly what juce::dsp::IIR::Filter
    computes for a biquad, sample for sample, but inline and four at a time.
*/
template<typename Layout>
class LaneBiquad
{
public:
    using Slots = typename Layout::Slots;

    explicit LaneBiquad (const StoredBiquads& stored) noexcept
        : b0 (Layout::loadSlots (stored.coefficients[0].data())),
          b1 (Layout::loadSlots (stored.coefficients[1].data())),
          b2 (Layout::loadSlots (stored.coefficients[2].data())),
          a1 (Layout::loadSlots (stored.coefficients[3].data())),
          a2 (Layout::loadSlots (stored.coefficients[4].data())),
          state1 (Layout::loadSlots (stored.state1.data())),
          state2 (Layout::loadSlots (stored.state2.data()))
    {
    }

    /** Writes the states back; with one channel, only the left channel's. */
    void store (StoredBiquads& stored) const noexcept
    {
        Layout::storeSlots (state1, stored.state1.data());
        Layout::storeSlots (state2, stored.state2.data());
    }

    forcedinline Slots process (Slots input) noexcept
    {
        const auto output = b0 * input + state1;
        state1 = (b1 * input) - (a1 * output) + state2;
        state2 = (b2 * input) - (a2 * output);
        return output;
    }

    /** A step in which only the slots of the mask take it; the others keep their states. */
    forcedinline Slots process (Slots input, Slots mask) noexcept
    {
        const auto before1 = state1, before2 = state2;
        const auto output = process (input);
        state1 = Slots::select (mask, state1, before1);
        state2 = Slots::select (mask, state2, before2);
        return output;
    }

private:
    Slots b0, b1, b2, a1, a2, state1, state2;
};
