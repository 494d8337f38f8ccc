/* The power function of the chain's gains and filter coefficients, one float at a time.

   Ported from the GNU C Library 2.36 (sysdeps/ieee754/flt-32): powf from e_powf.c, with the tables
   of e_powf_log2_data.c and e_exp2f_data.c, as the library builds them where it has no fast
   conversion to integers (x86-64 among others). The three carry this notice:

   Copyright (C) 2017-2022 Free Software Foundation, Inc.
   This file is part of the GNU C Library.

   The GNU C Library is free software; you can redistribute it and/or
   modify it under the terms of the GNU Lesser General Public
   License as published by the Free Software Foundation; either
   version 2.1 of the License, or (at your option) any later version.

   The GNU C Library is distributed in the hope that it will be useful,
   but WITHOUT ANY WARRANTY; without even the implied warranty of
   MERCHANTABILITY or FITNESS FOR A PARTICULAR PURPOSE.  See the GNU
   Lesser General Public License for more details.

   You should have received a copy of the GNU Lesser General Public
   License along with the GNU C Library; if not, see
   <https://www.gnu.org/licenses/>.

   (The licence text is in resources/licences/.)

   It runs the library's float and double operations in the library's order, so it gives the bits
   the library gives, with and without flush-to-zero, in the default rounding mode (the only one
   the chain runs in): tools/LaneMathCheck proves it over every exponent of 10, every base of a few
   exponents and many random pairs against the C library of the machine it runs on. The chain and
   its reference model both use it, so their output does not depend on the platform's powf.
*/
#pragma once

#include <cstdint>
#include <cstring>

namespace LaneMath
{
namespace PowDetail
{
/** x's bits as a value of another type of the same size. */
template<typename To, typename From>
inline To bitCast (From x) noexcept
{
    static_assert (sizeof (To) == sizeof (From));
    To result;
    std::memcpy (&result, &x, sizeof result);
    return result;
}

/** log2 of the positive float with the bits ix, where a subnormal one comes normalised, with a
    biased exponent below 0. */
inline double log2Of (uint32_t ix) noexcept
{
    struct Interval
    {
        double invc, logc;
    };

    static constexpr Interval intervals[16] {
        { 0x1.661ec79f8f3bep+0, -0x1.efec65b963019p-2 },
        { 0x1.571ed4aaf883dp+0, -0x1.b0b6832d4fca4p-2 },
        { 0x1.49539f0f010bp+0, -0x1.7418b0a1fb77bp-2 },
        { 0x1.3c995b0b80385p+0, -0x1.39de91a6dcf7bp-2 },
        { 0x1.30d190c8864a5p+0, -0x1.01d9bf3f2b631p-2 },
        { 0x1.25e227b0b8eap+0, -0x1.97c1d1b3b7afp-3 },
        { 0x1.1bb4a4a1a343fp+0, -0x1.2f9e393af3c9fp-3 },
        { 0x1.12358f08ae5bap+0, -0x1.960cbbf788d5cp-4 },
        { 0x1.0953f419900a7p+0, -0x1.a6f9db6475fcep-5 },
        { 0x1p+0, 0x0p+0 },
        { 0x1.e608cfd9a47acp-1, 0x1.338ca9f24f53dp-4 },
        { 0x1.ca4b31f026aap-1, 0x1.476a9543891bap-3 },
        { 0x1.b2036576afce6p-1, 0x1.e840b4ac4e4d2p-3 },
        { 0x1.9c2d163a1aa2dp-1, 0x1.40645f0c6651cp-2 },
        { 0x1.886e6037841edp-1, 0x1.88e9c2c1b9ff8p-2 },
        { 0x1.767dcf5534862p-1, 0x1.ce0a44eb17bccp-2 },
    };

    static constexpr double a[] { 0x1.27616c9496e0bp-2, -0x1.71969a075c67ap-2, 0x1.ec70a6ca7baddp-2, -0x1.7154748bef6c8p-1, 0x1.71547652ab82bp0 };

    // x = 2^k z, with z exact in [0x3f330000, 2 x 0x3f330000] (as floats), whose 16 intervals each
    // have a c near their middle: log2 (x) = log1p (z / c - 1) / ln2 + log2 (c) + k.
    const auto tmp = ix - 0x3f330000u;
    const auto& interval = intervals[(tmp >> 19) % 16];
    const auto top = tmp & 0xff800000u;
    const auto k = (int32_t) top >> 23; // an arithmetic shift
    const auto z = (double) bitCast<float> (ix - top);

    const auto r = z * interval.invc - 1;
    const auto y0 = interval.logc + (double) k;

    // The library's pipelined polynomial for log1p (r) / ln2.
    const auto r2 = r * r;
    auto y = a[0] * r + a[1];
    const auto p = a[2] * r + a[3];
    const auto r4 = r2 * r2;
    auto q = a[4] * r + y0;
    q = p * r2 + q;
    y = y * r4 + q;
    return y;
}

/** 2^xd for xd in -1021..1023, negated where signBias is the library's sign bias (1 << 16). */
inline double exp2Of (double xd, uint64_t signBias) noexcept
{
    // 2^(i / 32) as bits, less i << 47, so that adding k << 47 gives 2^(k / 32) for |k| < 150 x 32.
    static constexpr uint64_t powersOfTwo[32] {
        0x3ff0000000000000, 0x3fefd9b0d3158574, 0x3fefb5586cf9890f, 0x3fef9301d0125b51,
        0x3fef72b83c7d517b, 0x3fef54873168b9aa, 0x3fef387a6e756238, 0x3fef1e9df51fdee1,
        0x3fef06fe0a31b715, 0x3feef1a7373aa9cb, 0x3feedea64c123422, 0x3feece086061892d,
        0x3feebfdad5362a27, 0x3feeb42b569d4f82, 0x3feeab07dd485429, 0x3feea47eb03a5585,
        0x3feea09e667f3bcd, 0x3fee9f75e8ec5f74, 0x3feea11473eb0187, 0x3feea589994cce13,
        0x3feeace5422aa0db, 0x3feeb737b0cdc5e5, 0x3feec49182a3f090, 0x3feed503b23e255d,
        0x3feee89f995ad3ad, 0x3feeff76f2fb5e47, 0x3fef199bdd85529c, 0x3fef3720dcef9069,
        0x3fef5818dcfba487, 0x3fef7c97337b9b5f, 0x3fefa4afa2a490da, 0x3fefd0765b6e4540
    };

    static constexpr double c[] { 0x1.c6af84b912394p-5, 0x1.ebfce50fac4f3p-3, 0x1.62e42ff0c52d6p-1 };
    static constexpr double shift = 0x1.8p+52 / 32;

    // xd = k / 32 + r, |r| <= 1 / 64: adding the shift rounds k into the low bits.
    auto kd = xd + shift;
    const auto ki = bitCast<uint64_t> (kd);
    kd -= shift;
    const auto r = xd - kd;

    // 2^xd = 2^(k / 32) 2^r, about s (c0 r^3 + c1 r^2 + c2 r + 1).
    const auto s = bitCast<double> (powersOfTwo[ki % 32] + ((ki + signBias) << 47));
    const auto z = c[0] * r + c[1];
    const auto r2 = r * r;
    auto y = c[2] * r + 1;
    y = z * r2 + y;
    return y * s;
}

enum class IntegerKind
{
    none,
    odd,
    even
};

/** Whether the finite, non-zero float with the bits iy is an integer, and which. */
inline IntegerKind integerKindOf (uint32_t iy) noexcept
{
    const auto e = (int) (iy >> 23 & 0xff);

    if (e < 0x7f)
        return IntegerKind::none;

    if (e > 0x7f + 23)
        return IntegerKind::even;

    if ((iy & ((1u << (0x7f + 23 - e)) - 1)) != 0)
        return IntegerKind::none;

    return (iy & (1u << (0x7f + 23 - e))) != 0 ? IntegerKind::odd : IntegerKind::even;
}

inline bool isZeroInfinityOrNaN (uint32_t bits) noexcept { return 2 * bits - 1 >= 2u * 0x7f800000 - 1; }

inline bool isNaN (uint32_t bits) noexcept { return 2 * bits > 2u * 0x7f800000; }

inline bool isSignalling (uint32_t bits) noexcept { return 2 * (bits ^ 0x00400000) > 2u * 0x7fc00000; }

/** The library's result beyond float's range: (-y or y) x y, worked out when called, so that it
    rounds, and flushes to zero, as the library's does. */
inline float beyondRange (bool negative, float y) noexcept
{
    const volatile float factor = y;
    const float f = factor;
    return (negative ? -f : f) * f;
}
} // namespace PowDetail

/** powf. */
inline float pow (float x, float y) noexcept
{
    using namespace PowDetail;
    constexpr uint64_t negativeResult = 1 << 16; // the library's sign bias
    uint64_t signBias = 0;
    auto ix = bitCast<uint32_t> (x);
    const auto iy = bitCast<uint32_t> (y);

    if (ix - 0x00800000 >= 0x7f800000 - 0x00800000 || isZeroInfinityOrNaN (iy))
    {
        // x is below 2^-126, infinite or NaN, or y is zero, infinite or NaN.
        if (isZeroInfinityOrNaN (iy))
        {
            if (2 * iy == 0)
                return isSignalling (ix) ? x + y : 1.0f;

            if (ix == 0x3f800000)
                return isSignalling (iy) ? x + y : 1.0f;

            // The library's x + y, which its build adds with x first: x's NaN where both are.
            if (isNaN (ix) || isNaN (iy))
                return isNaN (ix) ? x + x : y + y;

            if (2 * ix == 2u * 0x3f800000)
                return 1.0f;

            if ((2 * ix < 2u * 0x3f800000) == ((iy & 0x80000000) == 0))
                return 0.0f; // |x| < 1 and y = inf, or |x| > 1 and y = -inf

            return y * y;
        }

        if (isZeroInfinityOrNaN (ix))
        {
            auto x2 = x * x;

            if ((ix & 0x80000000) != 0 && integerKindOf (iy) == IntegerKind::odd)
                x2 = -x2;

            return (iy & 0x80000000) != 0 ? 1 / x2 : x2;
        }

        // x and y are finite and not zero.
        if ((ix & 0x80000000) != 0)
        {
            const auto kind = integerKindOf (iy);

            if (kind == IntegerKind::none)
                return (x - x) / (x - x);

            if (kind == IntegerKind::odd)
                signBias = negativeResult;

            ix &= 0x7fffffff;
        }

        // A subnormal x, normalised (with flush-to-zero, x x 2^23 is 0, which the library takes
        // as 2^-150).
        if (ix < 0x00800000)
            ix = (bitCast<uint32_t> (x * 0x1p23f) & 0x7fffffff) - (23u << 23);
    }

    const auto ylogx = y * log2Of (ix); // cannot overflow: y is a float

    // |y log2 (x)| >= 126, or y log2 (x) < 0.
    if ((bitCast<uint64_t> (ylogx) >> 47 & 0xffff) >= bitCast<uint64_t> (126.0) >> 47)
    {
        // (Past 0x1.fffffffa3aae2p+6 the library also checks whether the rounding mode rounds away
        // from 0, which the default one does not.)
        if (ylogx > 0x1.fffffffd1d571p+6)
            return beyondRange (signBias != 0, 0x1p97f);

        if (ylogx <= -150.0)
            return beyondRange (signBias != 0, 0x1p-95f);

        if (ylogx < -149.0)
            return beyondRange (signBias != 0, 0x1.4p-75f);
    }

    return (float) exp2Of (ylogx, signBias);
}
} // namespace LaneMath
