/* The hyperbolic tangent and the cube root of the chain, lane by lane.

   Ported from the GNU C Library 2.36 (sysdeps/ieee754/flt-32): tanhf and the part of expm1f that
   tanhf reaches, from s_tanhf.c and s_expm1f.c, which carry this notice:

   ====================================================
   Copyright (C) 1993 by Sun Microsystems, Inc. All rights reserved.

   Developed at SunPro, a Sun Microsystems, Inc. business.
   Permission to use, copy, modify, and distribute this
   software is freely granted, provided that this notice
   is preserved.
   ====================================================

   and cbrtf from s_cbrtf.c, with frexpf and ldexpf as it uses them (s_frexpf.c carries the notice
   above; s_cbrtf.c this one):

   Compute cubic root of float value.
   Copyright (C) 1997-2022 Free Software Foundation, Inc.
   This file is part of the GNU C Library.
   Contributed by Dirk Alboth <dirka@uni-paderborn.de> and
   Ulrich Drepper <drepper@cygnus.com>, 1997.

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

   (Both licence texts are in resources/licences/.)

   Each lane runs the library's float and double operations in the library's order, its branches
   turned into selects, so every lane gives the bits the library gives, with and without
   flush-to-zero: tools/LaneMathCheck proves it over all 2^32 inputs against the C library of the
   machine it runs on. The chain and its reference model both use these, so their output does not
   depend on the platform's maths library.
*/
#pragma once

#include "ArrayLanes.h"
#include "LaneInline.h"

namespace LaneMath
{
namespace Detail
{
/** A value in every lane of a type of lanes (of floats, or of doubles), kept whole in memory. */
template<typename Lanes, typename Value = float>
struct Constant
{
    constexpr Constant (Value x) noexcept
    {
        for (auto& lane : lanes)
            lane = x;
    }

    operator Lanes() const noexcept { return Lanes::loadAligned (lanes); }

    alignas (32) Value lanes[Lanes::size] {};
};

/** The same constants, through a pointer the compiler cannot see into: it then reads each from
    memory with the instruction that uses it. Seeing them, GCC would build every float constant
    anew at each use from one lane and a shuffle, for SSE2. */
template<typename Constants>
const Constants& fromMemory (const Constants& constants) noexcept
{
#if defined(__GNUC__)
    auto* pointer = &constants;
    asm(""
        : "+r"(pointer));
    return *pointer;
#else
    return constants;
#endif
}

/** cbrtf's root of a mantissa xm (0.5..1), times the factor of its exponent's remainder: the
    library's polynomial guess and its one rational step, in its order. */
template<typename Lanes>
PORVISCO_LANE_INLINE Lanes cbrtOfMantissa (typename Lanes::Doubles xm, typename Lanes::Doubles factor) noexcept
{
    using Doubles = typename Lanes::Doubles;
    using D = Constant<Doubles, double>;

    struct Constants
    {
        D u0, u1, u2, two;
    };

    static constexpr Constants constants { 0.492659620528969547, 0.697570460207922770, 0.191502161678719066, 2.0 };
    const auto& [u0, u1, u2, two] = fromMemory (constants);

    const auto u = Lanes::fromDoubles (Doubles (u0) + (Doubles (u1) - Doubles (u2) * xm) * xm);
    const auto t2 = (u * u * u).toDoubles();
    const auto ud = u.toDoubles();
    return Lanes::fromDoubles (ud * (t2 + Doubles (two) * xm) / (Doubles (two) * t2 + xm) * factor);
}

/** expm1f for the arguments tanhOfNumber gives it past the library's own tiny case: +-2|x| with
    2^-26 <= |x| <= 22, that is -2 < y <= -2^-25 or 2 <= y <= 44. Of the library's
    reconstructions these reach k = 0, -1, -3..-2, 3..22, 23..56 and 57..63; its overflow,
    infinity and k = 1 cases lie outside. */
template<typename Lanes>
PORVISCO_LANE_INLINE Lanes expm1ForTanh (Lanes y) noexcept
{
    using Ints = typename Lanes::Ints;
    using C = Constant<Lanes>;

    struct Constants
    {
        C one, half, three, six, invLn2, ln2Hi, ln2Lo, q1, q2, q3, q4, q5;
    };

    static constexpr Constants constants { 1.0f, 0.5f, 3.0f, 6.0f, 1.4426950216e+00f, 6.9313812256e-01f, 9.0580006145e-06f,
                                           -3.3333335072e-02f, 1.5873016091e-03f, -7.9365076090e-05f, 4.0082177293e-06f, -2.0109921195e-07f };
    const auto& [one, half, three, six, invLn2, ln2Hi, ln2Lo, q1, q2, q3, q4, q5] = fromMemory (constants);
    const auto i = [] (int32_t value) { return Ints::broadcast (value); };

    const auto hx = y.bits() & i (0x7fffffff);

    // Argument reduction: k = 0 up to 0.5 ln2, else the rounded multiple (which up to 1.5 ln2 is
    // the library's +-1 on every argument).
    const auto rounded = (invLn2 * y + Lanes (half).withSignOf (y)).truncated();
    const auto k = Ints::select (Ints::greater (hx, i (0x3eb17218)), rounded, i (0));
    const auto t = Lanes::fromInts (k);
    const auto hi = y - t * ln2Hi;
    const auto lo = t * ln2Lo;
    const auto x = hi - lo;
    const auto c = (hi - x) - lo;

    const auto hfx = half * x;
    const auto hxs = x * hfx;
    const auto r1 = one + hxs * (q1 + hxs * (q2 + hxs * (q3 + hxs * (q4 + hxs * q5))));
    const auto t3 = three - r1 * hfx;
    const auto e = hxs * ((r1 - t3) / (six - x * t3));

    const auto whenZero = x - (x * e - hxs);
    const auto e2 = (x * (e - c) - c) - hxs;
    const auto whenMinusOne = half * (x - e2) - half;

    // k <= -2: 2^k (1 - (e - x)) - 1; 1 < k < 23: 2^k ((1 - 2^-k) - (e - x)); from 23 on
    // 2^k ((x - (e + 2^-k)) + 1), which past 56 gives the bits of the library's
    // 2^k (1 - (e - x)) - 1 as well.
    const auto negativeK = Ints::greater (i (0), k);
    const auto twoToMinusK = Lanes::fromBits (Ints::select (negativeK, i (0), (i (0x7f) - k).template shiftedLeft<23>()));
    const auto unscaled = Lanes::select (Lanes::fromBits (Ints::greater (k, i (22))), (x - (e2 + twoToMinusK)) + one, (one - twoToMinusK) - (e2 - x));
    const auto scaled = Lanes::fromBits (unscaled.bits() + k.template shiftedLeft<23>());
    const auto whenOther = scaled - Lanes::select (Lanes::fromBits (negativeK), one, Lanes::broadcast (0.0f));

    return Lanes::select (Lanes::fromBits (Ints::equal (k, i (0))), whenZero,
                          Lanes::select (Lanes::fromBits (Ints::equal (k, i (-1))), whenMinusOne, whenOther));
}
} // namespace Detail

/** tanhf, lane by lane, for lanes that are not NaN. tanh is this with NaN added, so the proof of
    tanh on every input covers it on every other. */
template<typename Lanes>
PORVISCO_LANE_INLINE Lanes tanhOfNumber (Lanes x) noexcept
{
    using Ints = typename Lanes::Ints;
    using C = Detail::Constant<Lanes>;

    struct Constants
    {
        C one, two, minusTwo, twentyTwo;
    };

    static constexpr Constants constants { 1.0f, 2.0f, -2.0f, 22.0f };
    const auto& [one, two, minusTwo, twentyTwo] = Detail::fromMemory (constants);
    const auto i = [] (int32_t value) { return Ints::broadcast (value); };

    const auto ix = x.bits() & i (0x7fffffff);
    const auto atLeastOne = Lanes::fromBits (Ints::greater (ix, i (0x3f7fffff)));

    // |x| >= 1: 1 - 2 / (expm1 (2|x|) + 2); below: -expm1 (-2|x|) / (expm1 (-2|x|) + 2). From 22
    // on the library gives 1 - 1e-30, which is 1, as is the first form at 22, so |x| stops there.
    // Below 2^-55 the library gives x (1 + x), which is x, as is the second form there; where the
    // argument is below 2^-25 expm1f returns it, and expm1 takes one that keeps its arithmetic
    // clear of denormals, which are slow.
    const auto y = Lanes::select (atLeastOne, two, minusTwo) * Lanes::min (Lanes::fromBits (ix), twentyTwo);
    const auto yTiny = Lanes::fromBits (Ints::greater (i (0x32800000), ix));
    const auto t = Lanes::select (yTiny, y, Detail::expm1ForTanh (Lanes::select (yTiny, two, y)));
    const auto sum = t + two;
    return Lanes::select (atLeastOne, one - two / sum, t.negated() / sum).withSignOf (x);
}

/** tanhf, lane by lane. */
template<typename Lanes>
Lanes tanh (Lanes x) noexcept
{
    // NaN: the library's 1 / x + 1, which is x quietened, as x + x is.
    using Ints = typename Lanes::Ints;
    const auto nan = Ints::greater (x.bits() & Ints::broadcast (0x7fffffff), Ints::broadcast (0x7f800000));
    return Lanes::select (Lanes::fromBits (nan), x + x, tanhOfNumber (x));
}

/** cbrtf, lane by lane. */
template<typename Lanes>
Lanes cbrt (Lanes x) noexcept
{
    using Ints = typename Lanes::Ints;
    using Doubles = typename Lanes::Doubles;
    using C = Detail::Constant<Lanes>;
    using D = Detail::Constant<Doubles, double>;

    struct Constants
    {
        C zero, twoToThe25, third;
        D cbrt2, cbrt4, inverseCbrt2, inverseCbrt4, one;
    };

    static constexpr Constants constants { 0.0f, 3.3554432000e+07f, 0.333333343f,
                                           1.2599210498948731648, 1.5874010519681994748, 1.0 / 1.2599210498948731648, 1.0 / 1.5874010519681994748, 1.0 };
    const auto& [zero, twoToThe25, third, cbrt2, cbrt4, inverseCbrt2, inverseCbrt4, one] = Detail::fromMemory (constants);
    const auto i = [] (int32_t value) { return Ints::broadcast (value); };

    // frexpf (|x|): a subnormal is first scaled up by 2^25.
    const auto ax = x.bits() & i (0x7fffffff);
    const auto subnormal = Ints::greater (i (0x00800000), ax);
    const auto hx = Ints::select (subnormal, (Lanes::fromBits (ax) * twoToThe25).bits(), ax);
    const auto xe = Ints::select (subnormal, i (-25), i (0)) + hx.template shiftedRight<23>() - i (126);
    const auto xm = Lanes::fromBits ((hx & i (0x007fffff)) | i (0x3f000000)).toDoubles();

    // factor[2 + xe % 3], with xe / 3 rounded towards zero; xe lies in -151..128.
    const auto xeThird = (Lanes::fromInts (xe) * third).truncated();
    const auto remainder = xe - (xeThird + xeThird + xeThird);
    const auto factor = Doubles::select (Ints::equal (remainder, i (1)), cbrt2,
                                         Doubles::select (Ints::equal (remainder, i (2)), cbrt4,
                                                          Doubles::select (Ints::equal (remainder, i (-1)), inverseCbrt2,
                                                                           Doubles::select (Ints::equal (remainder, i (-2)), inverseCbrt4, one))));
    const auto ym = Detail::cbrtOfMantissa<Lanes> (xm, factor);

    // ldexpf (x > 0 ? ym : -ym, xe / 3): ym lies in 0.5..1.6, so the result is always normal.
    const auto signedRoot = Lanes::select (Lanes::greater (x, zero), ym, ym.negated());
    const auto root = Lanes::fromBits (signedRoot.bits() + xeThird.template shiftedLeft<23>());

    // Zero, infinities and NaN: x + x.
    const auto special = Ints::greater (ax, i (0x7f7fffff)) | Ints::equal (ax, i (0));
    return Lanes::select (Lanes::fromBits (special), x + x, root);
}

/** cbrtf, lane by lane, for lanes of at least 1 (finite): the library's steps for those, without
    the cases of smaller, negative and special arguments. */
template<typename Lanes>
PORVISCO_LANE_INLINE Lanes cbrtOfAtLeastOne (Lanes x) noexcept
{
    using Ints = typename Lanes::Ints;
    using Doubles = typename Lanes::Doubles;
    using D = Detail::Constant<Doubles, double>;

    struct Constants
    {
        Detail::Constant<Lanes> third;
        D cbrt2, cbrt4, one;
    };

    static constexpr Constants constants { 0.333333343f, 1.2599210498948731648, 1.5874010519681994748, 1.0 };
    const auto& [third, cbrt2, cbrt4, one] = Detail::fromMemory (constants);
    const auto i = [] (int32_t value) { return Ints::broadcast (value); };

    // frexpf (x): xe is at least 1, so xe / 3 and xe % 3 are the floor and a remainder of 0..2.
    const auto hx = x.bits();
    const auto xe = hx.template shiftedRight<23>() - i (126);
    const auto xm = Lanes::fromBits ((hx & i (0x007fffff)) | i (0x3f000000)).toDoubles();

    const auto xeThird = (Lanes::fromInts (xe) * third).truncated();
    const auto remainder = xe - (xeThird + xeThird + xeThird);
    const auto factor = Doubles::select (Ints::equal (remainder, i (1)), cbrt2, Doubles::select (Ints::equal (remainder, i (2)), cbrt4, one));
    const auto ym = Detail::cbrtOfMantissa<Lanes> (xm, factor);
    return Lanes::fromBits (ym.bits() + xeThird.template shiftedLeft<23>());
}

/** One lane of each, for scalar code. */
inline float tanh (float x) noexcept { return tanh (ArrayLanes<1>::broadcast (x)).lane (0); }
inline float cbrt (float x) noexcept { return cbrt (ArrayLanes<1>::broadcast (x)).lane (0); }
} // namespace LaneMath
