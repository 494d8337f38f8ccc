#pragma once

#include "LaneLayout.h"
#include "PairedLanes.h"
#include "Sse2Lanes.h"

namespace LaneLayouts
{
/** Frames in a 128-bit register. */
template<typename Set, int numChannels>
struct RegisterFrames
{
    static constexpr int channels = numChannels;
    using Frame = Sse2Lanes<Set>;

    static Frame loadFrame (const float* p) noexcept
    {
        if constexpr (numChannels == 1)
            return Frame::loadFirst (p);
        else
            return Frame::loadPair (p);
    }

    static void storeFrame (Frame f, float* p) noexcept
    {
        if constexpr (numChannels == 1)
            f.storeFirst (p);
        else
            f.storePair (p);
    }

    /** The channels of a frame to their own places. */
    static void storeSplit (Frame f, float* left, float* right) noexcept
    {
        f.storeFirst (left);

        if constexpr (numChannels == 2)
            f.template shuffled<1, 1, 1, 1>().storeFirst (right);
        else
            (void) right;
    }

    static Frame twoSlots (Frame a, Frame b) noexcept
    {
        if constexpr (numChannels == 1)
            return _mm_unpacklo_ps (a.v, b.v);
        else
            return Frame::template combined<0, 1, 0, 1> (a, b);
    }

    static Frame upperSlot (Frame f) noexcept
    {
        if constexpr (numChannels == 1)
            return f.template shuffled<1, 1, 1, 1>();
        else
            return _mm_movehl_ps (f.v, f.v);
    }

    static Frame twoSlotMask (int bits) noexcept { return loadMask (slotMasks<numChannels>[(size_t) bits].data()); }

    /** The first value in every lane of the first slot, the second in those of the second. */
    static Frame twoSlotsOf (float first, float second) noexcept
    {
        const Frame both = _mm_unpacklo_ps (_mm_set_ss (first), _mm_set_ss (second));

        if constexpr (numChannels == 1)
            return both;
        else
            return both.template shuffled<0, 0, 1, 1>();
    }

    /** twoSlotsOf (pair[0], pair[1]). */
    static Frame twoSlotsFrom (const float* pair) noexcept
    {
        const auto both = Frame::loadPair (pair);

        if constexpr (numChannels == 1)
            return both;
        else
            return both.template shuffled<0, 0, 1, 1>();
    }

    /** Slot i from b where bit i is set, else from a. */
    template<int bits>
    static Frame twoSlotBlend (Frame a, Frame b) noexcept
    {
        if constexpr (numChannels == 1)
            return Frame::template blended<bits> (a, b);
        else
            return Frame::template blended<((bits & 1) ? 3 : 0) | ((bits & 2) ? 12 : 0)> (a, b);
    }

    static Frame loadTwoSlots (const float* pairs) noexcept
    {
        if constexpr (numChannels == 1)
            return Frame::load (pairs).template shuffled<0, 2, 0, 2>();
        else
            return Frame::load (pairs);
    }

    static void storeTwoSlots (Frame f, float* pairs) noexcept
    {
        if constexpr (numChannels == 1)
        {
            f.storeFirst (pairs);
            f.template shuffled<1, 1, 1, 1>().storeFirst (pairs + 2);
        }
        else
        {
            f.store (pairs);
        }
    }

protected:
    static Frame loadMask (const uint32_t* lanes) noexcept { return _mm_castsi128_ps (_mm_loadu_si128 (reinterpret_cast<const __m128i*> (lanes))); }
};

/** One channel: a frame and four slots in one 128-bit register, a lane each. */
template<typename Set, typename WideLanes>
struct OneChannelRegisters : RegisterFrames<Set, 1>
{
    using Frame = Sse2Lanes<Set>;
    using Slots = Frame;
    using Wide = WideLanes;

    template<int s0, int s1, int s2, int s3>
    static Slots permute (Slots s) noexcept
    {
        return s.template shuffled<s0, s1, s2, s3>();
    }

    template<int bits>
    static Slots blend (Slots a, Slots b) noexcept
    {
        return Slots::template blended<bits> (a, b);
    }

    /** Slot i of the result is slot pi of a (0 to 3) or of b (4 to 7); -1: any value. */
    template<int p0, int p1, int p2, int p3>
    static Slots gather (Slots a, Slots b) noexcept
    {
        constexpr GatherPattern pattern { { p0, p1, p2, p3 } };
        constexpr int i0 = pattern.index (0), i1 = pattern.index (1), i2 = pattern.index (2), i3 = pattern.index (3);

        if constexpr (pattern.onlyFrom (true))
            return a.template shuffled<i0, i1, i2, i3>();
        else if constexpr (pattern.onlyFrom (false))
            return b.template shuffled<i0, i1, i2, i3>();
        else if constexpr (pattern.firstHalfFrom (true))
            return Slots::template combined<i0, i1, i2, i3> (a, b);
        else if constexpr (pattern.firstHalfFrom (false))
            return Slots::template combined<i0, i1, i2, i3> (b, a);
        else if constexpr ((p0 < 0 || p0 == 0) && (p1 < 0 || p1 == 4) && (p2 < 0 || p2 == 1) && (p3 < 0 || p3 == 5))
            return _mm_unpacklo_ps (a.v, b.v);
        else
            return Slots::template blended<pattern.fromB()> (a.template shuffled<pattern.indexIn (0, true), pattern.indexIn (1, true), pattern.indexIn (2, true), pattern.indexIn (3, true)>(),
                                                             b.template shuffled<pattern.indexIn (0, false), pattern.indexIn (1, false), pattern.indexIn (2, false), pattern.indexIn (3, false)>());
    }

    /** The slot in lane 0; the other lanes hold what they hold. */
    template<int k>
    static Frame slot (Slots s) noexcept
    {
        if constexpr (k == 0)
            return s;
        else
            return s.template shuffled<k, k, k, k>();
    }

    static Slots everySlot (Frame f) noexcept { return f.template shuffled<0, 0, 0, 0>(); }

    /** The frame in the first slot; the others hold what they hold. */
    static Slots inSlots (Frame f) noexcept { return f; }
    static Slots slotMask (int bits) noexcept { return RegisterFrames<Set, 1>::loadMask (slotMasks<1>[(size_t) bits].data()); }

    static Slots loadSlots (const float* pairs) noexcept
    {
        return Slots::template combined<0, 2, 0, 2> (Slots::load (pairs), Slots::load (pairs + 4));
    }

    static void storeSlots (Slots s, float* pairs) noexcept
    {
        const auto firstRight = Slots::load (pairs).template shuffled<1, 3, 1, 3>();
        const auto secondRight = Slots::load (pairs + 4).template shuffled<1, 3, 1, 3>();
        Slots (_mm_unpacklo_ps (s.v, firstRight.v)).store (pairs);
        Slots (_mm_unpackhi_ps (s.v, secondRight.v)).store (pairs + 4);
    }

    /** Wide::size frames of the channel into frames, and back. */
    static void storeInterleaved (Wide left, Wide, float* frames) noexcept { left.store (frames); }
    static void loadDeinterleaved (const float* frames, Wide& left, Wide&) noexcept { left = Wide::load (frames); }
    static Wide loadFrameValues (const float* perFrame) noexcept { return Wide::load (perFrame); }
};

/** Two channels in SSE2: a frame in the low half of a register, four slots in two registers. */
struct TwoChannelSse2Registers : RegisterFrames<InstructionSets::Sse2, 2>
{
    using Frame = Sse2Lanes<InstructionSets::Sse2>;
    using Slots = PairedLanes<Frame>;
    using Wide = Frame;

    template<int s0, int s1, int s2, int s3>
    static Slots permute (Slots s) noexcept
    {
        return { pairOf<s0, s1> (s), pairOf<s2, s3> (s) };
    }

    template<int bits>
    static Slots blend (Slots a, Slots b) noexcept
    {
        return { Frame::template blended<((bits & 1) ? 3 : 0) | ((bits & 2) ? 12 : 0)> (a.low, b.low),
                 Frame::template blended<((bits & 4) ? 3 : 0) | ((bits & 8) ? 12 : 0)> (a.high, b.high) };
    }

    /** Slot i of the result is slot pi of a (0 to 3) or of b (4 to 7); -1: any value. */
    template<int p0, int p1, int p2, int p3>
    static Slots gather (Slots a, Slots b) noexcept
    {
        return { pairFrom<p0, p1> (a, b), pairFrom<p2, p3> (a, b) };
    }

    /** The slot in lanes 0 and 1; lanes 2 and 3 hold what they hold. */
    template<int k>
    static Frame slot (Slots s) noexcept
    {
        const auto half = k < 2 ? s.low : s.high;

        if constexpr (k % 2 == 0)
            return half;
        else
            return _mm_movehl_ps (half.v, half.v);
    }

    static Slots everySlot (Frame f) noexcept
    {
        const auto both = Frame (_mm_movelh_ps (f.v, f.v));
        return { both, both };
    }

    /** The frame in the first slot; the others hold what they hold. */
    static Slots inSlots (Frame f) noexcept { return { f, f }; }

    static Slots slotMask (int bits) noexcept
    {
        return { loadMask (slotMasks<2>[(size_t) bits].data()), loadMask (slotMasks<2>[(size_t) bits].data() + 4) };
    }

    static Slots loadSlots (const float* pairs) noexcept { return { Frame::load (pairs), Frame::load (pairs + 4) }; }

    static void storeSlots (Slots s, float* pairs) noexcept
    {
        s.low.store (pairs);
        s.high.store (pairs + 4);
    }

    /** Wide::size frames of each channel into frames (channels side by side), and back. */
    static void storeInterleaved (Wide left, Wide right, float* frames) noexcept
    {
        Wide (_mm_unpacklo_ps (left.v, right.v)).store (frames);
        Wide (_mm_unpackhi_ps (left.v, right.v)).store (frames + 4);
    }

    static void loadDeinterleaved (const float* frames, Wide& left, Wide& right) noexcept
    {
        const auto first = Wide::load (frames), second = Wide::load (frames + 4);
        left = Wide::template combined<0, 2, 0, 2> (first, second);
        right = Wide::template combined<1, 3, 1, 3> (first, second);
    }

    static Wide loadFrameValues (const float* perFrame) noexcept
    {
        const auto values = Frame::loadPair (perFrame);
        return _mm_unpacklo_ps (values.v, values.v);
    }

    /** The first lane of each of the frames in two registers of frames, in one register; and a
        register of such values back to every lane of their frames. */
    static Wide firstOfEachFrame (Wide first, Wide second) noexcept { return Wide::template combined<0, 2, 0, 2> (first, second); }

    static void toEachFrame (Wide perFrame, Wide& first, Wide& second) noexcept
    {
        first = _mm_unpacklo_ps (perFrame.v, perFrame.v);
        second = _mm_unpackhi_ps (perFrame.v, perFrame.v);
    }

private:
    /** Slots p and q of a (0 to 3) or b (4 to 7) side by side in one register; -1: any value. */
    template<int p, int q>
    static Frame pairFrom (Slots a, Slots b) noexcept
    {
        if constexpr (p < 0 && q < 0)
            return a.low;
        else if constexpr (p < 0)
            return pairFrom<q, q> (a, b);
        else if constexpr (q < 0)
            return pairFrom < p, p % 2 == 0 ? p + 1 : p > (a, b);
        else if constexpr (p % 2 == 0 && q == p + 1)
            return halfOf<p> (a, b);
        else
            return Frame::template combined<2 * (p % 2), 2 * (p % 2) + 1, 2 * (q % 2), 2 * (q % 2) + 1> (halfOf<p> (a, b), halfOf<q> (a, b));
    }

    /** The register that holds slot p of a (0 to 3) or b (4 to 7). */
    template<int p>
    static Frame halfOf (Slots a, Slots b) noexcept
    {
        const auto& source = p < 4 ? a : b;
        return p % 4 < 2 ? source.low : source.high;
    }

    /** Slots a and b side by side in one register. */
    template<int a, int b>
    static Frame pairOf (Slots s) noexcept
    {
        return Frame::template combined<2 * (a % 2), 2 * (a % 2) + 1, 2 * (b % 2), 2 * (b % 2) + 1> (a < 2 ? s.low : s.high, b < 2 ? s.low : s.high);
    }
};
} // namespace LaneLayouts

template<>
struct LaneLayout<InstructionSets::Sse2, 1> : LaneLayouts::OneChannelRegisters<InstructionSets::Sse2, Sse2Lanes<InstructionSets::Sse2>>
{
};

template<>
struct LaneLayout<InstructionSets::Sse2, 2> : LaneLayouts::TwoChannelSse2Registers
{
};
