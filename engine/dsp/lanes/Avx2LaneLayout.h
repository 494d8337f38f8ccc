#pragma once

#include "Avx2Lanes.h"
#include "Sse2LaneLayout.h"

namespace LaneLayouts
{
/** Two channels in AVX2: a frame in the low half of a 128-bit register, four slots in one 256-bit
    register. */
struct TwoChannelAvx2Registers : RegisterFrames<InstructionSets::Avx2, 2>
{
    using Frame = Sse2Lanes<InstructionSets::Avx2>;
    using Slots = Avx2Lanes;
    using Wide = Avx2Lanes;

    template<int s0, int s1, int s2, int s3>
    static Slots permute (Slots s) noexcept
    {
        return s.pairsShuffled<s0, s1, s2, s3>();
    }

    template<int bits>
    static Slots blend (Slots a, Slots b) noexcept
    {
        return Slots::blended<((bits & 1) ? 3 : 0) | ((bits & 2) ? 12 : 0) | ((bits & 4) ? 48 : 0) | ((bits & 8) ? 192 : 0)> (a, b);
    }

    /** Slot i of the result is slot pi of a (0 to 3) or of b (4 to 7); -1: any value. */
    template<int p0, int p1, int p2, int p3>
    static Slots gather (Slots a, Slots b) noexcept
    {
        constexpr GatherPattern pattern { { p0, p1, p2, p3 } };
        constexpr int i0 = pattern.index (0), i1 = pattern.index (1), i2 = pattern.index (2), i3 = pattern.index (3);

        if constexpr (pattern.onlyFrom (true))
            return inOrder<i0, i1, i2, i3> (a);
        else if constexpr (pattern.onlyFrom (false))
            return inOrder<i0, i1, i2, i3> (b);
        else
            return blend<pattern.fromB()> (inOrder<pattern.indexIn (0, true), pattern.indexIn (1, true), pattern.indexIn (2, true), pattern.indexIn (3, true)> (a),
                                           inOrder<pattern.indexIn (0, false), pattern.indexIn (1, false), pattern.indexIn (2, false), pattern.indexIn (3, false)> (b));
    }

    /** The slot in lanes 0 and 1; lanes 2 and 3 hold what they hold. */
    template<int k>
    static Frame slot (Slots s) noexcept
    {
        if constexpr (k == 0)
            return _mm256_castps256_ps128 (s.v);
        else if constexpr (k == 2)
            return _mm256_extractf128_ps (s.v, 1);
        else
            return _mm256_castps256_ps128 (s.pairsShuffled<k, k, k, k>().v);
    }

    static Slots everySlot (Frame f) noexcept { return _mm256_castpd_ps (_mm256_broadcastsd_pd (_mm_castps_pd (f.v))); }

    /** The slots in the given order; none moved when the order is the same. */
    template<int i0, int i1, int i2, int i3>
    static Slots inOrder (Slots s) noexcept
    {
        if constexpr (i0 == 0 && i1 == 1 && i2 == 2 && i3 == 3)
            return s;
        else
            return s.pairsShuffled<i0, i1, i2, i3>();
    }

    /** The frame in the first slot; the others hold what they hold. */
    static Slots inSlots (Frame f) noexcept { return _mm256_castps128_ps256 (f.v); }

    static Slots slotMask (int bits) noexcept
    {
        return _mm256_castsi256_ps (_mm256_loadu_si256 (reinterpret_cast<const __m256i*> (slotMasks<2>[(size_t) bits].data())));
    }

    static Slots loadSlots (const float* pairs) noexcept { return Slots::load (pairs); }
    static void storeSlots (Slots s, float* pairs) noexcept { s.store (pairs); }

    /** Wide::size frames of each channel into frames (channels side by side), and back. */
    static void storeInterleaved (Wide left, Wide right, float* frames) noexcept
    {
        const auto low = _mm256_unpacklo_ps (left.v, right.v), high = _mm256_unpackhi_ps (left.v, right.v);
        Wide (_mm256_permute2f128_ps (low, high, 0x20)).store (frames);
        Wide (_mm256_permute2f128_ps (low, high, 0x31)).store (frames + 8);
    }

    static void loadDeinterleaved (const float* frames, Wide& left, Wide& right) noexcept
    {
        const auto first = Wide::load (frames).v, second = Wide::load (frames + 8).v;
        const auto low = _mm256_permute2f128_ps (first, second, 0x20), high = _mm256_permute2f128_ps (first, second, 0x31);
        left = _mm256_shuffle_ps (low, high, _MM_SHUFFLE (2, 0, 2, 0));
        right = _mm256_shuffle_ps (low, high, _MM_SHUFFLE (3, 1, 3, 1));
    }

    /** The first lane of each of the frames in two registers of frames, in one register (in an
        order of its own), and a register of such values back to every lane of their frames. */
    static Wide firstOfEachFrame (Wide first, Wide second) noexcept { return _mm256_shuffle_ps (first.v, second.v, _MM_SHUFFLE (2, 0, 2, 0)); }

    static void toEachFrame (Wide perFrame, Wide& first, Wide& second) noexcept
    {
        first = _mm256_unpacklo_ps (perFrame.v, perFrame.v);
        second = _mm256_unpackhi_ps (perFrame.v, perFrame.v);
    }

    static Wide loadFrameValues (const float* perFrame) noexcept
    {
        const auto v = _mm_loadu_ps (perFrame);
        return _mm256_insertf128_ps (_mm256_castps128_ps256 (_mm_unpacklo_ps (v, v)), _mm_unpackhi_ps (v, v), 1);
    }
};
} // namespace LaneLayouts

template<>
struct LaneLayout<InstructionSets::Avx2, 1> : LaneLayouts::OneChannelRegisters<InstructionSets::Avx2, Avx2Lanes>
{
};

template<>
struct LaneLayout<InstructionSets::Avx2, 2> : LaneLayouts::TwoChannelAvx2Registers
{
};
