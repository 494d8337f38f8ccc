#pragma once

#include "InstructionSets.h"

#include <immintrin.h>

#include <cstdint>
#include <limits>
#include <type_traits>

/** Four lanes in one 128-bit register: the baseline of x86-64 and, built with the AVX2 set's
    flags, its VEX-encoded form (which may use SSE4.1's blends). The set is a template argument
    only so that the two builds stay apart.
*/
template<typename Set>
class Sse2Ints
{
public:
    static constexpr int size = 4;

    // Default construction zeroes the register instead of leaving it undefined.
    Sse2Ints() noexcept : v (_mm_setzero_si128()) {}
    Sse2Ints (__m128i value) noexcept : v (value) {}

    static Sse2Ints broadcast (int32_t x) noexcept { return _mm_set1_epi32 (x); }

    int32_t lane (int i) const noexcept
    {
        // The register is spilled to an aligned stack array to read one lane; i must be 0 to 3 and
        // is not checked.
        alignas (16) int32_t values[4];
        _mm_store_si128 (reinterpret_cast<__m128i*> (values), v);
        return values[i];
    }

    friend Sse2Ints operator+ (Sse2Ints a, Sse2Ints b) noexcept { return _mm_add_epi32 (a.v, b.v); }
    friend Sse2Ints operator- (Sse2Ints a, Sse2Ints b) noexcept { return _mm_sub_epi32 (a.v, b.v); }
    friend Sse2Ints operator& (Sse2Ints a, Sse2Ints b) noexcept { return _mm_and_si128 (a.v, b.v); }
    friend Sse2Ints operator| (Sse2Ints a, Sse2Ints b) noexcept { return _mm_or_si128 (a.v, b.v); }
    friend Sse2Ints operator^ (Sse2Ints a, Sse2Ints b) noexcept { return _mm_xor_si128 (a.v, b.v); }

    template<int bits>
    Sse2Ints shiftedLeft() const noexcept
    {
        // The count is a compile-time constant; _mm_slli_epi32 gives zero in every lane for counts
        // above 31.
        return _mm_slli_epi32 (v, bits);
    }

    template<int bits>
    Sse2Ints shiftedRight() const noexcept
    {
        // This is an arithmetic shift that copies the sign bit in, so -8 shifted by 1 gives -4;
        // counts above 31 fill each lane with its sign bit.
        return _mm_srai_epi32 (v, bits);
    }

    // These compare as signed ints and give -1 in lanes where the test holds and 0 elsewhere,
    // ready for select.
    static Sse2Ints greater (Sse2Ints a, Sse2Ints b) noexcept { return _mm_cmpgt_epi32 (a.v, b.v); }
    static Sse2Ints equal (Sse2Ints a, Sse2Ints b) noexcept { return _mm_cmpeq_epi32 (a.v, b.v); }

    static Sse2Ints select (Sse2Ints mask, Sse2Ints ifSet, Sse2Ints otherwise) noexcept
    {
        // Bit by bit: a mask lane that is neither all ones nor all zeros mixes the bits of both
        // inputs.
        return _mm_or_si128 (_mm_and_si128 (mask.v, ifSet.v), _mm_andnot_si128 (mask.v, otherwise.v));
    }

    __m128i v;
};

template<typename Set>
class Sse2Doubles
{
public:
    // The four lanes sit two per register: low holds lanes 0 and 1, high holds lanes 2 and 3. No
    // default constructor is declared.
    static constexpr int size = 4;

    Sse2Doubles (__m128d lowLanes, __m128d highLanes) noexcept : low (lowLanes), high (highLanes) {}

    static Sse2Doubles broadcast (double x) noexcept { return { _mm_set1_pd (x), _mm_set1_pd (x) }; }
    // _mm_load_pd needs 16-byte alignment; p + 2 is 16 bytes on, so an aligned p covers both
    // loads.
    static Sse2Doubles loadAligned (const double* p) noexcept { return { _mm_load_pd (p), _mm_load_pd (p + 2) }; }
    static Sse2Doubles load (const double* p) noexcept { return { _mm_loadu_pd (p), _mm_loadu_pd (p + 2) }; }

    void store (double* p) const noexcept
    {
        _mm_storeu_pd (p, low);
        _mm_storeu_pd (p + 2, high);
    }

    friend Sse2Doubles operator+ (Sse2Doubles a, Sse2Doubles b) noexcept { return { _mm_add_pd (a.low, b.low), _mm_add_pd (a.high, b.high) }; }
    friend Sse2Doubles operator- (Sse2Doubles a, Sse2Doubles b) noexcept { return { _mm_sub_pd (a.low, b.low), _mm_sub_pd (a.high, b.high) }; }
    friend Sse2Doubles operator* (Sse2Doubles a, Sse2Doubles b) noexcept { return { _mm_mul_pd (a.low, b.low), _mm_mul_pd (a.high, b.high) }; }
    friend Sse2Doubles operator/ (Sse2Doubles a, Sse2Doubles b) noexcept { return { _mm_div_pd (a.low, b.low), _mm_div_pd (a.high, b.high) }; }

    /** Each lane from ifSet where the 32-bit mask of the same lane is set. */
    static Sse2Doubles select (Sse2Ints<Set> mask, Sse2Doubles ifSet, Sse2Doubles otherwise) noexcept
    {
        const auto pick = [] (__m128i m, __m128d a, __m128d b) {
            const auto wide = _mm_castsi128_pd (m);
            return _mm_or_pd (_mm_and_pd (wide, a), _mm_andnot_pd (wide, b));
        };

        // Unpacking the mask with itself gives (m0, m0, m1, m1) and (m2, m2, m3, m3), so each
        // 64-bit double lane is covered by its 32-bit mask twice. For example, mask (-1, 0, -1, 0)
        // takes lanes 0 and 2 from ifSet.
        return { pick (_mm_unpacklo_epi32 (mask.v, mask.v), ifSet.low, otherwise.low),
                 pick (_mm_unpackhi_epi32 (mask.v, mask.v), ifSet.high, otherwise.high) };
    }

    __m128d low, high;
};

template<typename Set>
class Sse2Lanes
{
public:
    static constexpr int size = 4;
    using Ints = Sse2Ints<Set>;
    using Doubles = Sse2Doubles<Set>;

    Sse2Lanes() noexcept : v (_mm_setzero_ps()) {}
    Sse2Lanes (__m128 value) noexcept : v (value) {}

    static Sse2Lanes broadcast (float x) noexcept { return _mm_set1_ps (x); }
    // This load may be unaligned; loadAligned needs p on a 16-byte boundary.
    static Sse2Lanes load (const float* p) noexcept { return _mm_loadu_ps (p); }
    static Sse2Lanes loadAligned (const float* p) noexcept { return _mm_load_ps (p); }
    void store (float* p) const noexcept { _mm_storeu_ps (p, v); }

    /** (p[0], 0, 0, 0), and lane 0 back. */
    static Sse2Lanes loadFirst (const float* p) noexcept { return _mm_load_ss (p); }
    void storeFirst (float* p) const noexcept { _mm_store_ss (p, v); }

    /** (p[0], p[1], 0, 0), and lanes 0 and 1 back. */
    static Sse2Lanes loadPair (const float* p) noexcept { return _mm_castpd_ps (_mm_load_sd (reinterpret_cast<const double*> (p))); }
    // The pair moves as one 64-bit double load or store, so only p[0] and p[1] are touched.
    void storePair (float* p) const noexcept { _mm_store_sd (reinterpret_cast<double*> (p), _mm_castps_pd (v)); }

    /** Lane i of the result is lane li of this. */
    template<int l0, int l1, int l2, int l3>
    Sse2Lanes shuffled() const noexcept
    {
        // _MM_SHUFFLE lists lanes from the highest down, so the arguments are reversed:
        // shuffled<1, 0, 3, 2> becomes _MM_SHUFFLE (2, 3, 0, 1).
        return _mm_shuffle_ps (v, v, _MM_SHUFFLE (l3, l2, l1, l0));
    }

    /** Lanes 0 and 1 swapped, and 2 and 3. */
    Sse2Lanes swappedAdjacent() const noexcept { return shuffled<1, 0, 3, 2>(); }

    /** (a[a0], a[a1], b[b0], b[b1]). */
    template<int a0, int a1, int b0, int b1>
    static Sse2Lanes combined (Sse2Lanes a, Sse2Lanes b) noexcept
    {
        // _mm_shuffle_ps takes result lanes 0 and 1 from its first operand and lanes 2 and 3 from
        // its second, which is why the result must come two from a and then two from b.
        return _mm_shuffle_ps (a.v, b.v, _MM_SHUFFLE (b1, b0, a1, a0));
    }

    /** Lane i from b where bit i of the mask is set, else from a. */
    template<int mask>
    static Sse2Lanes blended (Sse2Lanes a, Sse2Lanes b) noexcept
    {
        // Without the AVX2 set, the masks that one move can do come first. Mask 1 takes b's lane
        // 0, 14 takes a's lane 0 into b, and 3 and 12 move a 64-bit half. Other masks build a lane
        // mask with _mm_set_epi32, which lists the highest lane first, so mask 5 gives lanes (-1,
        // 0, -1, 0) and takes lanes 0 and 2 from b.
        if constexpr (mask == 0)
            return a;
        else if constexpr (mask == 15)
            return b;
        else if constexpr (std::is_same_v<Set, InstructionSets::Avx2>)
            return _mm_blend_ps (a.v, b.v, mask);
        else if constexpr (mask == 1)
            return _mm_move_ss (a.v, b.v);
        else if constexpr (mask == 14)
            return _mm_move_ss (b.v, a.v);
        else if constexpr (mask == 3)
            return _mm_castpd_ps (_mm_move_sd (_mm_castps_pd (a.v), _mm_castps_pd (b.v)));
        else if constexpr (mask == 12)
            return _mm_castpd_ps (_mm_move_sd (_mm_castps_pd (b.v), _mm_castps_pd (a.v)));
        else
            return select (fromBits (_mm_set_epi32 ((mask & 8) ? -1 : 0, (mask & 4) ? -1 : 0, (mask & 2) ? -1 : 0, (mask & 1) ? -1 : 0)), b, a);
    }

    float lane (int i) const noexcept
    {
        alignas (16) float values[4];
        _mm_store_ps (values, v);
        return values[i];
    }

    friend Sse2Lanes operator+ (Sse2Lanes a, Sse2Lanes b) noexcept { return _mm_add_ps (a.v, b.v); }
    friend Sse2Lanes operator- (Sse2Lanes a, Sse2Lanes b) noexcept { return _mm_sub_ps (a.v, b.v); }
    friend Sse2Lanes operator* (Sse2Lanes a, Sse2Lanes b) noexcept { return _mm_mul_ps (a.v, b.v); }
    friend Sse2Lanes operator/ (Sse2Lanes a, Sse2Lanes b) noexcept { return _mm_div_ps (a.v, b.v); }

    /** std::max (a, b): a < b ? b : a. */
    static Sse2Lanes max (Sse2Lanes a, Sse2Lanes b) noexcept { return _mm_max_ps (b.v, a.v); }

    /** std::min (a, b): b < a ? b : a. */
    static Sse2Lanes min (Sse2Lanes a, Sse2Lanes b) noexcept { return _mm_min_ps (b.v, a.v); }

    /** std::clamp (x, low, high) for low < high, NaN and signed zeros included. */
    static Sse2Lanes clamp (Sse2Lanes x, Sse2Lanes low, Sse2Lanes high) noexcept { return _mm_max_ps (low.v, _mm_min_ps (high.v, x.v)); }

    // -0.0f has only the sign bit set, so andnot clears just that bit: -0 becomes +0 and a NaN
    // stays a NaN.
    Sse2Lanes abs() const noexcept { return _mm_andnot_ps (_mm_set1_ps (-0.0f), v); }

    Sse2Lanes finiteOrZero() const noexcept
    {
        // The comparison is false for infinities and, as any ordered comparison is, for NaN, so
        // those lanes are and-ed with zero: (1, -inf, NaN, -2) gives (1, 0, 0, -2).
        return _mm_and_ps (v, _mm_cmplt_ps (abs().v, _mm_set1_ps (std::numeric_limits<float>::infinity())));
    }

    //==============================================================================
    static Sse2Lanes greater (Sse2Lanes a, Sse2Lanes b) noexcept { return _mm_cmpgt_ps (a.v, b.v); }
    // Bit i is the sign bit of lane i, so a greater mask of (true, false, true, false) gives 5.
    static int maskBits (Sse2Lanes mask) noexcept { return _mm_movemask_ps (mask.v); }

    static Sse2Lanes select (Sse2Lanes mask, Sse2Lanes ifSet, Sse2Lanes otherwise) noexcept
    {
        // _mm_blendv_ps looks only at each lane's sign bit and takes otherwise first. The SSE2
        // path is bitwise, and the two agree on comparison masks.
        if constexpr (std::is_same_v<Set, InstructionSets::Avx2>)
            return _mm_blendv_ps (otherwise.v, ifSet.v, mask.v);
        else
            return _mm_or_ps (_mm_and_ps (mask.v, ifSet.v), _mm_andnot_ps (mask.v, otherwise.v));
    }

    /** The sign bit flipped, as the unary minus of C does it. */
    Sse2Lanes negated() const noexcept { return _mm_xor_ps (v, _mm_set1_ps (-0.0f)); }

    // This ORs in the sign bit of other and keeps this value's own sign bit. With a non-negative
    // value, such as the result of abs, it yields the magnitude with other's sign: 2 with -3 gives
    // -2.
    Sse2Lanes withSignOf (Sse2Lanes other) const noexcept { return _mm_or_ps (v, _mm_and_ps (other.v, _mm_set1_ps (-0.0f))); }

    //==============================================================================
    Ints bits() const noexcept { return _mm_castps_si128 (v); }
    static Sse2Lanes fromBits (Ints ints) noexcept { return _mm_castsi128_ps (ints.v); }
    // This truncates toward zero (-1.7 gives -1); NaN and out-of-range lanes give the integer
    // 0x80000000.
    Ints truncated() const noexcept { return _mm_cvttps_epi32 (v); }
    static Sse2Lanes fromInts (Ints ints) noexcept { return _mm_cvtepi32_ps (ints.v); }

    // _mm_cvtps_pd converts only lanes 0 and 1, so _mm_movehl_ps first moves lanes 2 and 3 down.
    // Every float converts to double exactly.
    Doubles toDoubles() const noexcept { return { _mm_cvtps_pd (v), _mm_cvtps_pd (_mm_movehl_ps (v, v)) }; }
    // Each _mm_cvtpd_ps fills lanes 0 and 1 of its result, and _mm_movelh_ps joins those low
    // halves as (d0, d1, d2, d3), rounding as MXCSR sets it.
    static Sse2Lanes fromDoubles (Doubles d) noexcept { return _mm_movelh_ps (_mm_cvtpd_ps (d.low), _mm_cvtpd_ps (d.high)); }

    __m128 v;
};
