/*
 * Three value types keep one register's worth of lanes in a std::array: ArrayInts holds 32-bit
 * patterns as uint32_t, ArrayDoubles holds doubles, and ArrayLanes holds floats and names the
 * other two as its Ints and Doubles. The operators take their operands by value and return the
 * changed copy, so instances never share state. A float mask is an all-ones or all-zeros bit
 * pattern. It moves between ArrayLanes and ArrayInts through bits and fromBits, which copy bytes
 * and never convert values. select, abs, negated and withSignOf all work on those patterns through
 * Ints.
 */
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

/** Lanes as plain arrays, for every target: each operation gives in each lane exactly what the
    SSE2 instruction of the same name gives, conversions and bit operations included, so that
    code written once for lanes computes the same bits here as in registers. One lane is a
    plain scalar.
*/
template<int width>
class ArrayInts
{
public:
    static constexpr int size = width;

    // Value-initialising the array puts 0 in every lane.
    ArrayInts() noexcept : v {} {}
    explicit ArrayInts (const std::array<uint32_t, (size_t) width>& values) noexcept : v (values) {}

    static ArrayInts broadcast (int32_t x) noexcept
    {
        ArrayInts r;
        // The conversion to uint32_t is modular, so -1 becomes 0xffffffff, the same bits as the
        // signed value.
        r.v.fill ((uint32_t) x);
        return r;
    }

    // Reads the stored pattern back as signed; i is not checked against width.
    int32_t lane (int i) const noexcept { return (int32_t) v[(size_t) i]; }
    const std::array<uint32_t, (size_t) width>& bitPatterns() const noexcept { return v; }

    friend ArrayInts operator+ (ArrayInts a, ArrayInts b) noexcept
    {
        // The sums are taken on uint32_t, where overflow wraps modulo 2^32 without undefined
        // behaviour, as paddd wraps: 0x7fffffff + 1 gives the pattern of the smallest int.
        for (size_t i = 0; i < width; ++i)
            a.v[i] += b.v[i];

        return a;
    }

    friend ArrayInts operator- (ArrayInts a, ArrayInts b) noexcept
    {
        for (size_t i = 0; i < width; ++i)
            a.v[i] -= b.v[i];

        return a;
    }

    friend ArrayInts operator& (ArrayInts a, ArrayInts b) noexcept
    {
        for (size_t i = 0; i < width; ++i)
            a.v[i] &= b.v[i];

        return a;
    }

    friend ArrayInts operator| (ArrayInts a, ArrayInts b) noexcept
    {
        for (size_t i = 0; i < width; ++i)
            a.v[i] |= b.v[i];

        return a;
    }

    friend ArrayInts operator^ (ArrayInts a, ArrayInts b) noexcept
    {
        for (size_t i = 0; i < width; ++i)
            a.v[i] ^= b.v[i];

        return a;
    }

    template<int bits>
    ArrayInts shiftedLeft() const noexcept
    {
        auto r = *this;

        for (auto& x : r.v)
            x <<= bits;

        return r;
    }

    /** Arithmetic: the sign bit comes in from the left. */
    template<int bits>
    ArrayInts shiftedRight() const noexcept
    {
        auto r = *this;

        // The unsigned shift brings in zeros. Where the top bit was set, ~(~0u >> bits) fills the
        // vacated top bits with ones. For bits = 4 and 0x80000000: 0x08000000 | 0xf0000000 =
        // 0xf8000000, which is -134217728, or -2^31 / 16.
        for (auto& x : r.v)
            x = (x >> bits) | ((x >> 31) != 0 ? ~(~0u >> bits) : 0u);

        return r;
    }

    /** All bits set where a > b (signed), else none. */
    static ArrayInts greater (ArrayInts a, ArrayInts b) noexcept
    {
        for (size_t i = 0; i < width; ++i)
            a.v[i] = (int32_t) a.v[i] > (int32_t) b.v[i] ? ~0u : 0u;

        return a;
    }

    static ArrayInts equal (ArrayInts a, ArrayInts b) noexcept
    {
        for (size_t i = 0; i < width; ++i)
            a.v[i] = a.v[i] == b.v[i] ? ~0u : 0u;

        return a;
    }

    static ArrayInts select (ArrayInts mask, ArrayInts ifSet, ArrayInts otherwise) noexcept
    {
        for (size_t i = 0; i < width; ++i)
            mask.v[i] = (mask.v[i] & ifSet.v[i]) | (~mask.v[i] & otherwise.v[i]);

        return mask;
    }

private:
    std::array<uint32_t, (size_t) width> v;
};

template<int width>
class ArrayDoubles
{
public:
    static constexpr int size = width;

    ArrayDoubles() noexcept : v {} {}
    explicit ArrayDoubles (const std::array<double, (size_t) width>& values) noexcept : v (values) {}

    static ArrayDoubles load (const double* p) noexcept
    {
        ArrayDoubles r;
        std::copy (p, p + width, r.v.begin());
        return r;
    }

    // Arrays need no alignment, so the aligned load is the plain one under the name the register
    // types also use.
    static ArrayDoubles loadAligned (const double* p) noexcept { return load (p); }

    void store (double* p) const noexcept { std::copy (v.begin(), v.end(), p); }

    static ArrayDoubles broadcast (double x) noexcept
    {
        ArrayDoubles r;
        r.v.fill (x);
        return r;
    }

    double lane (int i) const noexcept { return v[(size_t) i]; }

    friend ArrayDoubles operator+ (ArrayDoubles a, ArrayDoubles b) noexcept
    {
        for (size_t i = 0; i < width; ++i)
            a.v[i] += b.v[i];

        return a;
    }

    friend ArrayDoubles operator- (ArrayDoubles a, ArrayDoubles b) noexcept
    {
        for (size_t i = 0; i < width; ++i)
            a.v[i] -= b.v[i];

        return a;
    }

    friend ArrayDoubles operator* (ArrayDoubles a, ArrayDoubles b) noexcept
    {
        for (size_t i = 0; i < width; ++i)
            a.v[i] *= b.v[i];

        return a;
    }

    friend ArrayDoubles operator/ (ArrayDoubles a, ArrayDoubles b) noexcept
    {
        for (size_t i = 0; i < width; ++i)
            a.v[i] /= b.v[i];

        return a;
    }

    /** Each lane from ifSet where the 32-bit mask of the same lane is set. */
    static ArrayDoubles select (ArrayInts<width> mask, ArrayDoubles ifSet, ArrayDoubles otherwise) noexcept
    {
        for (size_t i = 0; i < width; ++i)
            if (mask.lane ((int) i) == 0)
                ifSet.v[i] = otherwise.v[i];

        return ifSet;
    }

private:
    std::array<double, (size_t) width> v;
};

template<int width>
class ArrayLanes
{
public:
    static constexpr int size = width;
    using Ints = ArrayInts<width>;
    using Doubles = ArrayDoubles<width>;

    // Zero in every lane; loadFirst relies on this for the lanes it does not read.
    ArrayLanes() noexcept : v {} {}

    static ArrayLanes broadcast (float x) noexcept
    {
        ArrayLanes r;
        r.v.fill (x);
        return r;
    }

    static ArrayLanes load (const float* p) noexcept
    {
        ArrayLanes r;
        std::copy (p, p + width, r.v.begin());
        return r;
    }

    static ArrayLanes loadAligned (const float* p) noexcept { return load (p); }

    // Writes width floats starting at p; p needs no alignment.
    void store (float* p) const noexcept { std::copy (v.begin(), v.end(), p); }

    /** The first n lanes from memory, the others 0; and the first n lanes back. */
    template<int n>
    static ArrayLanes loadFirst (const float* p) noexcept
    {
        ArrayLanes r;
        // n must not exceed width. With width 4 and n = 3, lanes 0 to 2 come from p and lane 3
        // stays 0, and nothing past p[2] is read.
        std::copy (p, p + n, r.v.begin());
        return r;
    }

    template<int n>
    void storeFirst (float* p) const noexcept
    {
        // Only p[0] to p[n - 1] are written; memory beyond them is left as it was.
        std::copy (v.begin(), v.begin() + n, p);
    }

    /** Lane i of the result is lane li of this (four lanes). */
    template<int l0, int l1, int l2, int l3>
    ArrayLanes shuffled() const noexcept
    {
        static_assert (width == 4);
        // Each li must be 0 to 3. shuffled<1, 0, 3, 2> swaps within pairs, the same as
        // swappedAdjacent.
        return ArrayLanes ({ v[l0], v[l1], v[l2], v[l3] });
    }

    /** Lanes 0 and 1 swapped, 2 and 3, and so on. */
    ArrayLanes swappedAdjacent() const noexcept
    {
        auto r = *this;

        // With an odd width, the last lane has no partner and stays where it is.
        for (size_t i = 0; i + 1 < width; i += 2)
            std::swap (r.v[i], r.v[i + 1]);

        return r;
    }

    explicit ArrayLanes (const std::array<float, (size_t) width>& values) noexcept : v (values) {}
    const std::array<float, (size_t) width>& values() const noexcept { return v; }

    float lane (int i) const noexcept { return v[(size_t) i]; }

    friend ArrayLanes operator+ (ArrayLanes a, ArrayLanes b) noexcept
    {
        for (size_t i = 0; i < width; ++i)
            a.v[i] += b.v[i];

        return a;
    }

    friend ArrayLanes operator- (ArrayLanes a, ArrayLanes b) noexcept
    {
        for (size_t i = 0; i < width; ++i)
            a.v[i] -= b.v[i];

        return a;
    }

    friend ArrayLanes operator* (ArrayLanes a, ArrayLanes b) noexcept
    {
        for (size_t i = 0; i < width; ++i)
            a.v[i] *= b.v[i];

        return a;
    }

    friend ArrayLanes operator/ (ArrayLanes a, ArrayLanes b) noexcept
    {
        for (size_t i = 0; i < width; ++i)
            a.v[i] /= b.v[i];

        return a;
    }

    /** std::max (a, b): a < b ? b : a. */
    static ArrayLanes max (ArrayLanes a, ArrayLanes b) noexcept
    {
        // std::max returns a wherever a < b is false. So a NaN in either lane, or a pair of zeros
        // of either sign, gives a.
        for (size_t i = 0; i < width; ++i)
            a.v[i] = std::max (a.v[i], b.v[i]);

        return a;
    }

    /** std::min (a, b): b < a ? b : a. */
    static ArrayLanes min (ArrayLanes a, ArrayLanes b) noexcept
    {
        // Likewise, a NaN in either lane, or two zeros, give a.
        for (size_t i = 0; i < width; ++i)
            a.v[i] = std::min (a.v[i], b.v[i]);

        return a;
    }

    /** std::clamp (x, low, high) for low < high. */
    static ArrayLanes clamp (ArrayLanes x, ArrayLanes low, ArrayLanes high) noexcept
    {
        // A NaN in x passes through unchanged, since both comparisons std::clamp makes are false
        // for it.
        for (size_t i = 0; i < width; ++i)
            x.v[i] = std::clamp (x.v[i], low.v[i], high.v[i]);

        return x;
    }

    // Clears the sign bit of the pattern: -0 becomes +0, -inf becomes +inf, and a NaN keeps its
    // payload.
    ArrayLanes abs() const noexcept { return fromBits (bits() & Ints::broadcast (0x7fffffff)); }

    ArrayLanes finiteOrZero() const noexcept
    {
        auto r = *this;

        // Infinities and NaN become +0; every finite value, subnormals and -0 included, is kept as
        // it is.
        for (auto& x : r.v)
            x = std::isfinite (x) ? x : 0.0f;

        return r;
    }

    //==============================================================================
    /** All bits set in the lanes where a > b (none where either is NaN). */
    static ArrayLanes greater (ArrayLanes a, ArrayLanes b) noexcept
    {
        std::array<uint32_t, (size_t) width> mask;

        for (size_t i = 0; i < width; ++i)
            mask[i] = a.v[i] > b.v[i] ? ~0u : 0u;

        return fromBits (Ints (mask));
    }

    /** Bit i set where lane i of a mask is set. */
    static int maskBits (ArrayLanes mask) noexcept
    {
        const auto patterns = mask.bits().bitPatterns();
        auto result = 0;

        // The top bit of each pattern lands at bit i: a four-lane mask set in lanes 0 and 2 gives
        // 0b0101 = 5.
        for (size_t i = 0; i < width; ++i)
            result |= (int) (patterns[i] >> 31) << i;

        return result;
    }

    static ArrayLanes select (ArrayLanes mask, ArrayLanes ifSet, ArrayLanes otherwise) noexcept
    {
        return fromBits (Ints::select (mask.bits(), ifSet.bits(), otherwise.bits()));
    }

    /** The sign bit flipped, as the unary minus of C does it. */
    ArrayLanes negated() const noexcept { return fromBits (bits() ^ Ints::broadcast (std::numeric_limits<int32_t>::min())); }

    ArrayLanes withSignOf (ArrayLanes other) const noexcept
    {
        // ORs in the other's sign bit without clearing this one's, so the result equals copysign
        // only where this lane is not negative, such as after abs. 2 with the sign of -1 gives -2,
        // but -2 with the sign of 1 stays -2.
        return fromBits (bits() | (other.bits() & Ints::broadcast (std::numeric_limits<int32_t>::min())));
    }

    //==============================================================================
    Ints bits() const noexcept
    {
        std::array<uint32_t, (size_t) width> patterns;
        // memcpy reinterprets the bytes without breaking aliasing rules, which a pointer cast from
        // float to uint32_t would.
        std::memcpy (patterns.data(), v.data(), sizeof (patterns));
        return Ints (patterns);
    }

    static ArrayLanes fromBits (Ints ints) noexcept
    {
        ArrayLanes r;
        std::memcpy (r.v.data(), ints.bitPatterns().data(), sizeof (r.v));
        return r;
    }

    /** Towards zero, with the x86 answer for what an int cannot hold: the smallest int. */
    Ints truncated() const noexcept
    {
        std::array<uint32_t, (size_t) width> ints;

        for (size_t i = 0; i < width; ++i)
        {
            // -2^31 is exactly a float, and the bound 2^31 is excluded because casting it to
            // int32_t would overflow. So 3e9 and -3e9 give the smallest int, while -2.7 gives -2.
            const auto inRange = v[i] >= -2147483648.0f && v[i] < 2147483648.0f; // false for NaN
            ints[i] = (uint32_t) (inRange ? (int32_t) v[i] : std::numeric_limits<int32_t>::min());
        }

        return Ints (ints);
    }

    static ArrayLanes fromInts (Ints ints) noexcept
    {
        ArrayLanes r;

        // Each int converts to the nearest float under the default rounding mode: 16777217 becomes
        // 16777216, the even neighbour.
        for (size_t i = 0; i < width; ++i)
            r.v[i] = (float) ints.lane ((int) i);

        return r;
    }

    Doubles toDoubles() const noexcept
    {
        std::array<double, (size_t) width> d;
        // Every float is exactly a double, so this step loses nothing.
        std::copy (v.begin(), v.end(), d.begin());
        return Doubles (d);
    }

    static ArrayLanes fromDoubles (Doubles d) noexcept
    {
        ArrayLanes r;

        // Each double rounds to a float; values beyond the float range become infinities.
        for (size_t i = 0; i < width; ++i)
            r.v[i] = (float) d.lane ((int) i);

        return r;
    }

private:
    std::array<float, (size_t) width> v;
};
