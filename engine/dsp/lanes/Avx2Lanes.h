/*
 * Avx2Lanes holds eight floats in one __m256, Avx2Ints holds eight 32-bit ints in one __m256i, and
 * Avx2Doubles holds eight doubles split across two __m256d, with lanes 0 to 3 in low and 4 to 7 in
 * high. Their operations carry the names the ArrayLanes types use, so lane code written against
 * those names, such as hFor, compiles with either. Floats and ints share a register through bits
 * and fromBits, which are casts that move no data. Conversions to and from doubles split and
 * rejoin the 128-bit halves to fit the low and high layout.
 */
#pragma once

#include "InstructionSets.h"

#include <immintrin.h>

#include <cstdint>
#include <limits>

/** Eight lanes in one 256-bit register, for AVX2 without FMA. Only the translation units built
    with the AVX2 set's flags include this.
*/
class Avx2Ints
{
public:
    static constexpr int size = 8;

    Avx2Ints() noexcept : v (_mm256_setzero_si256()) {}
    Avx2Ints (__m256i value) noexcept : v (value) {}

    static Avx2Ints broadcast (int32_t x) noexcept { return _mm256_set1_epi32 (x); }

    int32_t lane (int i) const noexcept
    {
        // lane goes through memory: the register is stored to an aligned stack array and then
        // indexed; i is not checked.
        alignas (32) int32_t values[8];
        _mm256_store_si256 (reinterpret_cast<__m256i*> (values), v);
        return values[i];
    }

    friend Avx2Ints operator+ (Avx2Ints a, Avx2Ints b) noexcept { return _mm256_add_epi32 (a.v, b.v); }
    friend Avx2Ints operator- (Avx2Ints a, Avx2Ints b) noexcept { return _mm256_sub_epi32 (a.v, b.v); }
    friend Avx2Ints operator& (Avx2Ints a, Avx2Ints b) noexcept { return _mm256_and_si256 (a.v, b.v); }
    friend Avx2Ints operator| (Avx2Ints a, Avx2Ints b) noexcept { return _mm256_or_si256 (a.v, b.v); }
    friend Avx2Ints operator^ (Avx2Ints a, Avx2Ints b) noexcept { return _mm256_xor_si256 (a.v, b.v); }

    template<int bits>
    Avx2Ints shiftedLeft() const noexcept
    {
        return _mm256_slli_epi32 (v, bits);
    }

    template<int bits>
    Avx2Ints shiftedRight() const noexcept
    {
        // srai shifts in copies of the sign bit, which ArrayInts::shiftedRight does by hand.
        return _mm256_srai_epi32 (v, bits);
    }

    // The comparison is signed and gives all ones or all zeros per lane.
    static Avx2Ints greater (Avx2Ints a, Avx2Ints b) noexcept { return _mm256_cmpgt_epi32 (a.v, b.v); }
    static Avx2Ints equal (Avx2Ints a, Avx2Ints b) noexcept { return _mm256_cmpeq_epi32 (a.v, b.v); }

    static Avx2Ints select (Avx2Ints mask, Avx2Ints ifSet, Avx2Ints otherwise) noexcept
    {
        // blendv_epi8 decides byte by byte on each byte's top bit, so a lane is taken whole only
        // when its mask is all bits or none. For such masks the result is the same as
        // ArrayInts::select.
        return _mm256_blendv_epi8 (otherwise.v, ifSet.v, mask.v);
    }

    __m256i v;
};

class Avx2Doubles
{
public:
    static constexpr int size = 8;

    // There is no default constructor: both halves must be given, with low holding lanes 0 to 3
    // and high holding 4 to 7.
    Avx2Doubles (__m256d lowLanes, __m256d highLanes) noexcept : low (lowLanes), high (highLanes) {}

    static Avx2Doubles broadcast (double x) noexcept { return { _mm256_set1_pd (x), _mm256_set1_pd (x) }; }
    // p must be 32-byte aligned; p + 4 then is too, since four doubles fill 32 bytes.
    static Avx2Doubles loadAligned (const double* p) noexcept { return { _mm256_load_pd (p), _mm256_load_pd (p + 4) }; }
    static Avx2Doubles load (const double* p) noexcept { return { _mm256_loadu_pd (p), _mm256_loadu_pd (p + 4) }; }

    void store (double* p) const noexcept
    {
        _mm256_storeu_pd (p, low);
        _mm256_storeu_pd (p + 4, high);
    }

    friend Avx2Doubles operator+ (Avx2Doubles a, Avx2Doubles b) noexcept { return { _mm256_add_pd (a.low, b.low), _mm256_add_pd (a.high, b.high) }; }
    friend Avx2Doubles operator- (Avx2Doubles a, Avx2Doubles b) noexcept { return { _mm256_sub_pd (a.low, b.low), _mm256_sub_pd (a.high, b.high) }; }
    friend Avx2Doubles operator* (Avx2Doubles a, Avx2Doubles b) noexcept { return { _mm256_mul_pd (a.low, b.low), _mm256_mul_pd (a.high, b.high) }; }
    friend Avx2Doubles operator/ (Avx2Doubles a, Avx2Doubles b) noexcept { return { _mm256_div_pd (a.low, b.low), _mm256_div_pd (a.high, b.high) }; }

    /** Each lane from ifSet where the 32-bit mask of the same lane is set. */
    static Avx2Doubles select (Avx2Ints mask, Avx2Doubles ifSet, Avx2Doubles otherwise) noexcept
    {
        // cvtepi32_epi64 sign-extends each 32-bit mask lane to 64 bits, so blendv_pd, which tests
        // a double lane's top bit, sees the sign of mask lane i. Lanes 0 to 3 steer low and lanes
        // 4 to 7 steer high; for example, a mask set in lane 5 picks lane 1 of ifSet.high.
        const auto lowMask = _mm256_castsi256_pd (_mm256_cvtepi32_epi64 (_mm256_castsi256_si128 (mask.v)));
        const auto highMask = _mm256_castsi256_pd (_mm256_cvtepi32_epi64 (_mm256_extracti128_si256 (mask.v, 1)));
        return { _mm256_blendv_pd (otherwise.low, ifSet.low, lowMask), _mm256_blendv_pd (otherwise.high, ifSet.high, highMask) };
    }

    __m256d low, high;
};

class Avx2Lanes
{
public:
    static constexpr int size = 8;
    using Ints = Avx2Ints;
    using Doubles = Avx2Doubles;

    Avx2Lanes() noexcept : v (_mm256_setzero_ps()) {}
    Avx2Lanes (__m256 value) noexcept : v (value) {}

    static Avx2Lanes broadcast (float x) noexcept { return _mm256_set1_ps (x); }
    static Avx2Lanes load (const float* p) noexcept { return _mm256_loadu_ps (p); }
    // p must be 32-byte aligned.
    static Avx2Lanes loadAligned (const float* p) noexcept { return _mm256_load_ps (p); }
    void store (float* p) const noexcept { _mm256_storeu_ps (p, v); }

    /** Lanes 2i and 2i + 1 of the result are lanes 2pi and 2pi + 1 of this. */
    template<int p0, int p1, int p2, int p3>
    Avx2Lanes pairsShuffled() const noexcept
    {
        // Each pair of floats moves as one 64-bit unit, and pairs can cross between the two
        // 128-bit halves. pairsShuffled<1, 0, 3, 2> gives lanes 2, 3, 0, 1, 6, 7, 4, 5.
        return _mm256_castpd_ps (_mm256_permute4x64_pd (_mm256_castps_pd (v), _MM_SHUFFLE (p3, p2, p1, p0)));
    }

    /** Lanes 0 and 1 swapped, 2 and 3, and so on. */
    Avx2Lanes swappedAdjacent() const noexcept { return _mm256_permute_ps (v, _MM_SHUFFLE (2, 3, 0, 1)); }

    /** Lane i from b where bit i of the mask is set, else from a. */
    template<int mask>
    static Avx2Lanes blended (Avx2Lanes a, Avx2Lanes b) noexcept
    {
        // mask is an immediate, so it must be known at compile time; blended<3> takes lanes 0 and
        // 1 from b.
        return _mm256_blend_ps (a.v, b.v, mask);
    }

    float lane (int i) const noexcept
    {
        alignas (32) float values[8];
        _mm256_store_ps (values, v);
        return values[i];
    }

    friend Avx2Lanes operator+ (Avx2Lanes a, Avx2Lanes b) noexcept { return _mm256_add_ps (a.v, b.v); }
    friend Avx2Lanes operator- (Avx2Lanes a, Avx2Lanes b) noexcept { return _mm256_sub_ps (a.v, b.v); }
    friend Avx2Lanes operator* (Avx2Lanes a, Avx2Lanes b) noexcept { return _mm256_mul_ps (a.v, b.v); }
    friend Avx2Lanes operator/ (Avx2Lanes a, Avx2Lanes b) noexcept { return _mm256_div_ps (a.v, b.v); }

    /** std::max (a, b): a < b ? b : a. */
    static Avx2Lanes max (Avx2Lanes a, Avx2Lanes b) noexcept { return _mm256_max_ps (b.v, a.v); }

    /** std::min (a, b): b < a ? b : a. */
    static Avx2Lanes min (Avx2Lanes a, Avx2Lanes b) noexcept { return _mm256_min_ps (b.v, a.v); }

    /** std::clamp (x, low, high) for low < high, NaN and signed zeros included. */
    static Avx2Lanes clamp (Avx2Lanes x, Avx2Lanes low, Avx2Lanes high) noexcept { return _mm256_max_ps (low.v, _mm256_min_ps (high.v, x.v)); }

    // andnot with -0.0f clears only the sign bit, the same result ArrayLanes::abs gets through its
    // patterns.
    Avx2Lanes abs() const noexcept { return _mm256_andnot_ps (_mm256_set1_ps (-0.0f), v); }

    Avx2Lanes finiteOrZero() const noexcept
    {
        // The ordered less-than is false for infinities and NaN, so their lanes are ANDed with
        // zero and become +0: -inf gives 0.
        return _mm256_and_ps (v, _mm256_cmp_ps (abs().v, _mm256_set1_ps (std::numeric_limits<float>::infinity()), _CMP_LT_OQ));
    }

    //==============================================================================
    static Avx2Lanes greater (Avx2Lanes a, Avx2Lanes b) noexcept { return _mm256_cmp_ps (a.v, b.v, _CMP_GT_OQ); }
    // movemask takes the sign bit of each of the eight lanes into bits 0 to 7, giving 255 when
    // every lane is set.
    static int maskBits (Avx2Lanes mask) noexcept { return _mm256_movemask_ps (mask.v); }

    static Avx2Lanes select (Avx2Lanes mask, Avx2Lanes ifSet, Avx2Lanes otherwise) noexcept
    {
        // blendv_ps tests only the top bit of each mask lane.
        return _mm256_blendv_ps (otherwise.v, ifSet.v, mask.v);
    }

    /** The sign bit flipped, as the unary minus of C does it. */
    Avx2Lanes negated() const noexcept { return _mm256_xor_ps (v, _mm256_set1_ps (-0.0f)); }

    // As in the array version, this only adds the other's sign bit; a negative lane stays
    // negative.
    Avx2Lanes withSignOf (Avx2Lanes other) const noexcept { return _mm256_or_ps (v, _mm256_and_ps (other.v, _mm256_set1_ps (-0.0f))); }

    //==============================================================================
    Ints bits() const noexcept { return _mm256_castps_si256 (v); }
    // These casts reinterpret the register without converting, so a float mask keeps its all-ones
    // pattern.
    static Avx2Lanes fromBits (Ints ints) noexcept { return _mm256_castsi256_ps (ints.v); }
    // cvttps truncates toward zero and gives 0x80000000 for NaN and for values out of int range,
    // the same result as the array version's range test.
    Ints truncated() const noexcept { return _mm256_cvttps_epi32 (v); }
    // Rounds by the current MXCSR mode, which is to nearest by default.
    static Avx2Lanes fromInts (Ints ints) noexcept { return _mm256_cvtepi32_ps (ints.v); }

    // Lanes 0 to 3 come from the low 128 bits into low and lanes 4 to 7 into high, matching the
    // Avx2Doubles layout; the widening is exact.
    Doubles toDoubles() const noexcept { return { _mm256_cvtps_pd (_mm256_castps256_ps128 (v)), _mm256_cvtps_pd (_mm256_extractf128_ps (v, 1)) }; }

    static Avx2Lanes fromDoubles (Doubles d) noexcept
    {
        return _mm256_insertf128_ps (_mm256_castps128_ps256 (_mm256_cvtpd_ps (d.low)), _mm256_cvtpd_ps (d.high), 1);
    }

    __m256 v;
};
