#pragma once

#include <juce_core/juce_core.h>

#include <array>
#include <type_traits>
#include <utility>

/** The coefficients and states of four second-order filters as they are stored between runs, in
    the precision they run in (float or double): two channels per filter, filter after filter (the
    slot layout of two channels). */
template<typename Value>
struct StoredBiquads
{
    alignas (32) std::array<std::array<Value, 8>, 5> coefficients {}; // b0, b1, b2, a1, a2
    alignas (32) std::array<Value, 8> state1 {}, state2 {};

    void reset() noexcept { state1 = state2 = {}; }
};

/** Four second-order filters side by side, one per slot of a lane layout (see LaneLayout), each
    with its own coefficients and state. Each slot computes exactly what juce::dsp::IIR::Filter
    computes for a biquad, sample for sample, but inline and four at a time.

    In double precision (Value double) each slot computes what juce::dsp::IIR::Filter<double>
    computes for the float input widened, and gives its output rounded to float: the signal
    between the stages stays in single precision, the recursion does not.
*/
template<typename Layout, typename Value = float>
class LaneBiquad
{
public:
    using Slots = typename Layout::Slots;

    explicit LaneBiquad (const StoredBiquads<Value>& stored) noexcept
        : b0 (loadLanes (stored.coefficients[0])),
          b1 (loadLanes (stored.coefficients[1])),
          b2 (loadLanes (stored.coefficients[2])),
          a1 (loadLanes (stored.coefficients[3])),
          a2 (loadLanes (stored.coefficients[4])),
          state1 (loadLanes (stored.state1)),
          state2 (loadLanes (stored.state2))
    {
    }

    /** Writes the states back; with one channel, only the left channel's. */
    void store (StoredBiquads<Value>& stored) const noexcept
    {
        storeLanes (state1, stored.state1);
        storeLanes (state2, stored.state2);
    }

    forcedinline Slots process (Slots input) noexcept
    {
        const auto x = widened (input);
        const auto output = b0 * x + state1;
        state1 = (b1 * x) - (a1 * output) + state2;
        state2 = (b2 * x) - (a2 * output);
        return narrowed (output);
    }

    /** A step in which only the slots of the mask take it; the others keep their states. */
    forcedinline Slots process (Slots input, Slots mask) noexcept
    {
        const auto before1 = state1, before2 = state2;
        const auto output = process (input);
        state1 = select (mask, state1, before1);
        state2 = select (mask, state2, before2);
        return output;
    }

private:
    static constexpr bool inDouble = std::is_same_v<Value, double>;
    static_assert (inDouble || std::is_same_v<Value, float>);

    using Lanes = std::conditional_t<inDouble, decltype (std::declval<Slots>().toDoubles()), Slots>;

    static Lanes widened (Slots s) noexcept
    {
        if constexpr (inDouble)
            return s.toDoubles();
        else
            return s;
    }

    static Slots narrowed (Lanes lanes) noexcept
    {
        if constexpr (inDouble)
            return Slots::fromDoubles (lanes);
        else
            return lanes;
    }

    static Lanes select (Slots mask, Lanes ifSet, Lanes otherwise) noexcept
    {
        if constexpr (inDouble)
            return Lanes::select (mask.bits(), ifSet, otherwise);
        else
            return Slots::select (mask, ifSet, otherwise);
    }

    // Doubles are loaded and stored once a run, lane by lane in the slots' order: slot after slot,
    // the channels of a slot side by side (with one channel, the left one of each slot's pair).
    static Lanes loadLanes (const std::array<Value, 8>& pairs) noexcept
    {
        if constexpr (inDouble)
        {
            std::array<double, (size_t) Slots::size> lanes;

            for (size_t i = 0; i < lanes.size(); ++i)
                lanes[i] = pairs[i * 2 / Layout::channels];

            return Lanes::load (lanes.data());
        }
        else
        {
            return Layout::loadSlots (pairs.data());
        }
    }

    static void storeLanes (Lanes lanes, std::array<Value, 8>& pairs) noexcept
    {
        if constexpr (inDouble)
        {
            std::array<double, (size_t) Slots::size> values;
            lanes.store (values.data());

            for (size_t i = 0; i < values.size(); ++i)
                pairs[i * 2 / Layout::channels] = values[i];
        }
        else
        {
            Layout::storeSlots (lanes, pairs.data());
        }
    }

    Lanes b0, b1, b2, a1, a2, state1, state2;
};
