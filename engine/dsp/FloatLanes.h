#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#if ! PORVISCO_PORTABLE_LANES && (defined(__SSE2__) || defined(_M_X64))
#define PORVISCO_SSE2_LANES 1
#include <emmintrin.h>
#else
#define PORVISCO_SSE2_LANES 0
#endif

/** Four floats that every operation treats lane by lane, each lane exactly as the same scalar
    float operation would treat it: the chain runs its left and right channels (and the parallel
    branches of a filter stage) side by side and still computes every sample to the bit.

    x86-64 uses SSE2 registers; other targets, and builds with PORVISCO_PORTABLE_LANES, use plain
    arrays with the same results. max and clamp keep the standard library's rules for which
    operand wins a tie or a NaN, so they can stand in for std::max and std::clamp.
*/
class FloatLanes
{
public:
    FloatLanes() noexcept : FloatLanes (0.0f) {}

#if PORVISCO_SSE2_LANES
    static FloatLanes broadcast (float x) noexcept
    {
        return _mm_set1_ps (x);
    }
    static FloatLanes fromArray (const std::array<float, 4>& values) noexcept { return _mm_loadu_ps (values.data()); }

    /** (left, right, 0, 0). */
    static FloatLanes pair (float left, float right) noexcept { return _mm_unpacklo_ps (_mm_set_ss (left), _mm_set_ss (right)); }

    /** (p[0], p[1], 0, 0) from two adjacent floats. */
    static FloatLanes loadPair (const float* p) noexcept { return _mm_castpd_ps (_mm_load_sd (reinterpret_cast<const double*> (p))); }
    void storePair (float* p) const noexcept { _mm_store_sd (reinterpret_cast<double*> (p), _mm_castps_pd (v)); }

    float first() const noexcept { return _mm_cvtss_f32 (v); }
    float second() const noexcept { return _mm_cvtss_f32 (_mm_shuffle_ps (v, v, _MM_SHUFFLE (1, 1, 1, 1))); }

    /** (0, 1, 0, 1): the channel pair again in the upper half, to run a second branch there. */
    FloatLanes withPairInBothHalves() const noexcept { return _mm_movelh_ps (v, v); }

    /** (2, 3, 2, 3): the upper branch brought down to the channel lanes. */
    FloatLanes upperHalf() const noexcept { return _mm_movehl_ps (v, v); }

    /** Lane 0, or lane 1, in every lane. */
    FloatLanes firstEverywhere() const noexcept { return _mm_shuffle_ps (v, v, _MM_SHUFFLE (0, 0, 0, 0)); }
    FloatLanes secondEverywhere() const noexcept { return _mm_shuffle_ps (v, v, _MM_SHUFFLE (1, 1, 1, 1)); }

    /** (a0, b0, a1, b1) and (a2, b2, a3, b3). */
    static FloatLanes interleaveLow (FloatLanes a, FloatLanes b) noexcept { return _mm_unpacklo_ps (a.v, b.v); }
    static FloatLanes interleaveHigh (FloatLanes a, FloatLanes b) noexcept { return _mm_unpackhi_ps (a.v, b.v); }

    /** Lanes 0 and 2 from this, lanes 1 and 3 (the right channel's) from the other. */
    FloatLanes withRightLanesOf (FloatLanes other) const noexcept
    {
        const auto right = _mm_castsi128_ps (_mm_set_epi32 (-1, 0, -1, 0));
        return _mm_or_ps (_mm_andnot_ps (right, v), _mm_and_ps (right, other.v));
    }

    friend FloatLanes operator+ (FloatLanes a, FloatLanes b) noexcept { return _mm_add_ps (a.v, b.v); }
    friend FloatLanes operator- (FloatLanes a, FloatLanes b) noexcept { return _mm_sub_ps (a.v, b.v); }
    friend FloatLanes operator* (FloatLanes a, FloatLanes b) noexcept { return _mm_mul_ps (a.v, b.v); }
    friend FloatLanes operator/ (FloatLanes a, FloatLanes b) noexcept { return _mm_div_ps (a.v, b.v); }

    /** a > b ? ifGreater : otherwise, lane by lane (false where either is NaN). */
    static FloatLanes selectGreater (FloatLanes a, FloatLanes b, FloatLanes ifGreater, FloatLanes otherwise) noexcept
    {
        const auto greater = _mm_cmpgt_ps (a.v, b.v);
        return _mm_or_ps (_mm_and_ps (greater, ifGreater.v), _mm_andnot_ps (greater, otherwise.v));
    }

    /** Bit i set where lane i of a is greater than lane i of b. */
    static int greaterLanes (FloatLanes a, FloatLanes b) noexcept { return _mm_movemask_ps (_mm_cmpgt_ps (a.v, b.v)); }

    /** std::max (a, b): a < b ? b : a. */
    static FloatLanes max (FloatLanes a, FloatLanes b) noexcept { return _mm_max_ps (b.v, a.v); }

    /** std::clamp (x, low, high) for low < high, NaN and signed zeros included. */
    static FloatLanes clamp (FloatLanes x, FloatLanes low, FloatLanes high) noexcept { return _mm_max_ps (low.v, _mm_min_ps (high.v, x.v)); }

    FloatLanes abs() const noexcept { return _mm_andnot_ps (_mm_set1_ps (-0.0f), v); }

    /** Each lane where it is finite, 0 where it is NaN or infinite. */
    FloatLanes finiteOrZero() const noexcept
    {
        return _mm_and_ps (v, _mm_cmplt_ps (abs().v, _mm_set1_ps (std::numeric_limits<float>::infinity())));
    }

private:
    FloatLanes (__m128 value) noexcept : v (value) {}
    explicit FloatLanes (float x) noexcept : v (_mm_set1_ps (x)) {}

    __m128 v;
#else
    static FloatLanes broadcast (float x) noexcept
    {
        return FloatLanes (x);
    }
    static FloatLanes fromArray (const std::array<float, 4>& values) noexcept { return values; }
    static FloatLanes pair (float left, float right) noexcept { return Array { left, right, 0.0f, 0.0f }; }
    static FloatLanes loadPair (const float* p) noexcept { return pair (p[0], p[1]); }
    void storePair (float* p) const noexcept { p[0] = v[0], p[1] = v[1]; }

    float first() const noexcept { return v[0]; }
    float second() const noexcept { return v[1]; }

    FloatLanes withPairInBothHalves() const noexcept { return Array { v[0], v[1], v[0], v[1] }; }
    FloatLanes upperHalf() const noexcept { return Array { v[2], v[3], v[2], v[3] }; }
    FloatLanes firstEverywhere() const noexcept { return FloatLanes (v[0]); }
    FloatLanes secondEverywhere() const noexcept { return FloatLanes (v[1]); }
    static FloatLanes interleaveLow (FloatLanes a, FloatLanes b) noexcept { return Array { a.v[0], b.v[0], a.v[1], b.v[1] }; }
    static FloatLanes interleaveHigh (FloatLanes a, FloatLanes b) noexcept { return Array { a.v[2], b.v[2], a.v[3], b.v[3] }; }
    FloatLanes withRightLanesOf (FloatLanes other) const noexcept { return Array { v[0], other.v[1], v[2], other.v[3] }; }

    friend FloatLanes operator+ (FloatLanes a, FloatLanes b) noexcept
    {
        return each (a, b, [] (float x, float y)
                     { return x + y; });
    }
    friend FloatLanes operator- (FloatLanes a, FloatLanes b) noexcept
    {
        return each (a, b, [] (float x, float y)
                     { return x - y; });
    }
    friend FloatLanes operator* (FloatLanes a, FloatLanes b) noexcept
    {
        return each (a, b, [] (float x, float y)
                     { return x * y; });
    }
    friend FloatLanes operator/ (FloatLanes a, FloatLanes b) noexcept
    {
        return each (a, b, [] (float x, float y)
                     { return x / y; });
    }

    static FloatLanes selectGreater (FloatLanes a, FloatLanes b, FloatLanes ifGreater, FloatLanes otherwise) noexcept
    {
        Array result;

        for (size_t i = 0; i < result.size(); ++i)
            result[i] = a.v[i] > b.v[i] ? ifGreater.v[i] : otherwise.v[i];

        return result;
    }

    static int greaterLanes (FloatLanes a, FloatLanes b) noexcept
    {
        auto bits = 0;

        for (size_t i = 0; i < a.v.size(); ++i)
            bits |= a.v[i] > b.v[i] ? 1 << i : 0;

        return bits;
    }

    static FloatLanes max (FloatLanes a, FloatLanes b) noexcept
    {
        return each (a, b, [] (float x, float y)
                     { return std::max (x, y); });
    }

    static FloatLanes clamp (FloatLanes x, FloatLanes low, FloatLanes high) noexcept
    {
        Array result;

        for (size_t i = 0; i < result.size(); ++i)
            result[i] = std::clamp (x.v[i], low.v[i], high.v[i]);

        return result;
    }

    FloatLanes abs() const noexcept
    {
        return each (*this, *this, [] (float x, float)
                     { return std::abs (x); });
    }
    FloatLanes finiteOrZero() const noexcept
    {
        return each (*this, *this, [] (float x, float)
                     { return std::isfinite (x) ? x : 0.0f; });
    }

private:
    using Array = std::array<float, 4>;

    FloatLanes (const Array& values) noexcept : v (values) {}
    explicit FloatLanes (float x) noexcept : v { x, x, x, x } {}

    template<typename Operation>
    static FloatLanes each (FloatLanes a, FloatLanes b, Operation operation) noexcept
    {
        Array result;

        for (size_t i = 0; i < result.size(); ++i)
            result[i] = operation (a.v[i], b.v[i]);

        return result;
    }

    Array v;
#endif
};

/** from + (to - from) x amount, lane by lane: the chain's blend between two branches. */
inline FloatLanes crossfade (FloatLanes from, FloatLanes to, FloatLanes amount) noexcept
{
    return from + (to - from) * amount;
}
