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

    /** The frame in the first slot; the others hold what they hold. */
    static Slots inSlots (Frame f) noexcept { return _mm256_castps128_ps256 (f.v); }

    static Slots slotMask (int bits) noexcept
    {
        return _mm256_castsi256_ps (_mm256_loadu_si256 (reinterpret_cast<const __m256i*> (slotMasks<2>[(size_t) bits].data())));
    }

    static Slots loadSlots (const float* pairs) noexcept { return Slots::load (pairs); }
    static void storeSlots (Slots s, float* pairs) noexcept { s.store (pairs); }

    static Wide loadInterleaved (const float* left, const float* right) noexcept
    {
        const auto l = _mm_loadu_ps (left), r = _mm_loadu_ps (right);
        return _mm256_insertf128_ps (_mm256_castps128_ps256 (_mm_unpacklo_ps (l, r)), _mm_unpackhi_ps (l, r), 1);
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
