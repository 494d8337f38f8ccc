#pragma once

#include "ArrayLanes.h"
#include "InstructionSets.h"

#include <array>
#include <cstdint>

/** How the chain lays out one or two channels in the lanes of an instruction set.

    Frame: one frame, its channels in the lowest lanes of a four-lane register. Two slots of a
    frame's size side by side hold a pair of stages (the movable filters run so).

    Slots: four slots of a frame's size, one stage of a cascade in each, so that four stages step
    at once (the fixed filters run so, each stage a frame behind the one it follows).

    Wide: the widest register, for what runs from frame to frame without a state.

    Stored states keep the layout of two channels, slot by slot, whatever the channel count: a run
    of one channel reads and writes only the left channel's.
*/
template<typename Set, int numChannels>
struct LaneLayout;

namespace LaneLayouts
{
/** For each combination of slot bits (bit i: slot i), all bits set in the lanes of the slots
    whose bit is set, for slots of slotSize lanes. */
template<int slotSize>
constexpr std::array<std::array<uint32_t, 8>, 16> makeSlotMasks()
{
    std::array<std::array<uint32_t, 8>, 16> masks {};

    for (size_t bits = 0; bits < masks.size(); ++bits)
        for (size_t lane = 0; lane < 8; ++lane)
            masks[bits][lane] = ((bits >> (lane / slotSize)) & 1) != 0 ? ~0u : 0u;

    return masks;
}

template<int slotSize>
inline constexpr auto slotMasks = makeSlotMasks<slotSize>();

/** What a gather pattern (see Arrays::gather) takes: from a only, b only, a then b (slots 0 and
    1 from one, 2 and 3 from the other), or a mix. -1 fits every source. */
struct GatherPattern
{
    int p[4];

    constexpr bool takes (int slot, bool fromA) const { return p[slot] < 0 || (p[slot] < 4) == fromA; }
    constexpr bool onlyFrom (bool fromA) const { return takes (0, fromA) && takes (1, fromA) && takes (2, fromA) && takes (3, fromA); }
    constexpr bool firstHalfFrom (bool fromA) const { return takes (0, fromA) && takes (1, fromA) && takes (2, ! fromA) && takes (3, ! fromA); }

    /** The slot each result slot takes in its source (0 for any). */
    constexpr int index (int slot) const { return p[slot] < 0 ? 0 : p[slot] % 4; }

    /** The same for a shuffle of one source: slots it does not give stay where they are. */
    constexpr int indexIn (int slot, bool fromA) const { return p[slot] >= 0 && (p[slot] < 4) == fromA ? p[slot] % 4 : slot; }

    /** The slot-wide mask of the slots taken from b. */
    constexpr int fromB() const { return (p[0] >= 4 ? 1 : 0) | (p[1] >= 4 ? 2 : 0) | (p[2] >= 4 ? 4 : 0) | (p[3] >= 4 ? 8 : 0); }
};

//==============================================================================
/** Plain arrays, for every target. */
template<int numChannels>
struct Arrays
{
    static constexpr int channels = numChannels;
    using Frame = ArrayLanes<4>;
    using Slots = ArrayLanes<4 * numChannels>;
    using Wide = ArrayLanes<8>;

    static Frame loadFrame (const float* p) noexcept { return Frame::loadFirst<numChannels> (p); }
    static void storeFrame (Frame f, float* p) noexcept { f.storeFirst<numChannels> (p); }

    /** The channels of a frame to their own places. */
    static void storeSplit (Frame f, float* left, float* right) noexcept
    {
        left[0] = f.lane (0);

        if constexpr (numChannels == 2)
            right[0] = f.lane (1);
    }

    static Frame twoSlots (Frame a, Frame b) noexcept
    {
        auto v = a.values();

        for (size_t ch = 0; ch < numChannels; ++ch)
            v[numChannels + ch] = b.values()[ch];

        return Frame (v);
    }

    static Frame upperSlot (Frame f) noexcept
    {
        auto v = f.values();

        for (size_t ch = 0; ch < numChannels; ++ch)
            v[ch] = f.values()[numChannels + ch];

        return Frame (v);
    }

    static Frame twoSlotMask (int bits) noexcept { return mask<Frame> (bits); }

    /** The first value in every lane of the first slot, the second in those of the second. */
    static Frame twoSlotsOf (float first, float second) noexcept { return twoSlots (Frame::broadcast (first), Frame::broadcast (second)); }

    /** twoSlotsOf (pair[0], pair[1]). */
    static Frame twoSlotsFrom (const float* pair) noexcept { return twoSlotsOf (pair[0], pair[1]); }

    template<int bits>
    static Frame twoSlotBlend (Frame a, Frame b) noexcept
    {
        return Frame::select (twoSlotMask (bits), b, a);
    }

    static Frame loadTwoSlots (const float* pairs) noexcept { return fromPairs<Frame, 2> (pairs); }
    static void storeTwoSlots (Frame f, float* pairs) noexcept { toPairs<2> (f, pairs); }

    template<int s0, int s1, int s2, int s3>
    static Slots permute (Slots s) noexcept
    {
        const int sources[] { s0, s1, s2, s3 };
        auto v = s.values();

        for (size_t slot = 0; slot < 4; ++slot)
            for (size_t ch = 0; ch < numChannels; ++ch)
                v[slot * numChannels + ch] = s.values()[(size_t) sources[slot] * numChannels + ch];

        return Slots (v);
    }

    template<int bits>
    static Slots blend (Slots a, Slots b) noexcept
    {
        return Slots::select (slotMask (bits), b, a);
    }

    /** Slot i of the result is slot pi of a (0 to 3) or of b (4 to 7); -1: any value. */
    template<int p0, int p1, int p2, int p3>
    static Slots gather (Slots a, Slots b) noexcept
    {
        const int sources[] { p0, p1, p2, p3 };
        auto v = a.values();

        for (size_t slot = 0; slot < 4; ++slot)
            if (sources[slot] >= 0)
                for (size_t ch = 0; ch < numChannels; ++ch)
                    v[slot * numChannels + ch] = (sources[slot] < 4 ? a : b).values()[(size_t) (sources[slot] % 4) * numChannels + ch];

        return Slots (v);
    }

    template<int k>
    static Frame slot (Slots s) noexcept
    {
        std::array<float, 4> v {};

        for (size_t ch = 0; ch < numChannels; ++ch)
            v[ch] = s.values()[k * numChannels + ch];

        return Frame (v);
    }

    static Slots everySlot (Frame f) noexcept
    {
        std::array<float, 4 * (size_t) numChannels> v {};

        for (size_t i = 0; i < v.size(); ++i)
            v[i] = f.values()[i % numChannels];

        return Slots (v);
    }

    static Slots slotMask (int bits) noexcept { return mask<Slots> (bits); }

    /** The frame in the first slot (and, here, every other). */
    static Slots inSlots (Frame f) noexcept { return everySlot (f); }

    static Slots loadSlots (const float* pairs) noexcept { return fromPairs<Slots, 4> (pairs); }
    static void storeSlots (Slots s, float* pairs) noexcept { toPairs<4> (s, pairs); }

    /** Wide::size frames of each channel into frames (channels side by side), and back. */
    static void storeInterleaved (Wide left, Wide right, float* frames) noexcept
    {
        for (size_t i = 0; i < 8; ++i)
            for (size_t ch = 0; ch < numChannels; ++ch)
                frames[numChannels * i + ch] = (ch == 0 ? left : right).values()[i];
    }

    static void loadDeinterleaved (const float* frames, Wide& left, Wide& right) noexcept
    {
        std::array<float, 8> l {}, r {};

        for (size_t i = 0; i < 8; ++i)
        {
            l[i] = frames[numChannels * i];
            r[i] = frames[numChannels * i + numChannels - 1];
        }

        left = Wide (l);
        right = Wide (r);
    }

    /** The first lane of each of the frames in two registers of frames (two channels), in one
        register; and a register of such values back to every lane of their frames. */
    static Wide firstOfEachFrame (Wide first, Wide second) noexcept
    {
        std::array<float, 8> v {};

        for (size_t i = 0; i < 4; ++i)
        {
            v[i] = first.values()[2 * i];
            v[i + 4] = second.values()[2 * i];
        }

        return Wide (v);
    }

    static void toEachFrame (Wide perFrame, Wide& first, Wide& second) noexcept
    {
        std::array<float, 8> f {}, s {};

        for (size_t i = 0; i < 8; ++i)
        {
            f[i] = perFrame.values()[i / 2];
            s[i] = perFrame.values()[4 + i / 2];
        }

        first = Wide (f);
        second = Wide (s);
    }

    static Wide loadFrameValues (const float* perFrame) noexcept
    {
        std::array<float, 8> v {};

        for (size_t i = 0; i < v.size(); ++i)
            v[i] = perFrame[i / numChannels];

        return Wide (v);
    }

private:
    template<typename Lanes>
    static Lanes mask (int bits) noexcept
    {
        std::array<uint32_t, (size_t) Lanes::size> v {};
        std::copy (slotMasks<numChannels>[(size_t) bits].begin(), slotMasks<numChannels>[(size_t) bits].begin() + Lanes::size, v.begin());
        return Lanes::fromBits (typename Lanes::Ints (v));
    }

    template<typename Lanes, size_t numSlots>
    static Lanes fromPairs (const float* pairs) noexcept
    {
        std::array<float, (size_t) Lanes::size> v {};

        for (size_t slot = 0; slot < numSlots; ++slot)
            for (size_t ch = 0; ch < numChannels; ++ch)
                v[slot * numChannels + ch] = pairs[2 * slot + ch];

        return Lanes (v);
    }

    template<size_t numSlots, typename Lanes>
    static void toPairs (Lanes lanes, float* pairs) noexcept
    {
        for (size_t slot = 0; slot < numSlots; ++slot)
            for (size_t ch = 0; ch < numChannels; ++ch)
                pairs[2 * slot + ch] = lanes.values()[slot * numChannels + ch];
    }
};
} // namespace LaneLayouts

template<int numChannels>
struct LaneLayout<InstructionSets::Portable, numChannels> : LaneLayouts::Arrays<numChannels>
{
};
