#pragma once

#include <algorithm>
#include <cmath>

/** The larger pole radius of a second-order recursion z^2 + a1 z + a2, from its roots worked out
    in long double, for tests that check a filter's stability independently of the code under test. */
inline long double largestPoleRadius (long double a1, long double a2)
{
    const auto discriminant = a1 * a1 - 4.0L * a2;

    if (discriminant < 0.0L)
        return std::sqrt (a2);

    const auto root = std::sqrt (discriminant);
    return std::max (std::abs (-a1 + root), std::abs (-a1 - root)) / 2.0L;
}

/** Inside the unit circle by more than the long double roots can be off (a pole on the circle may
    come out a hair inside). */
inline bool polesClearlyInside (long double a1, long double a2)
{
    return largestPoleRadius (a1, a2) < 1.0L - 1.0e-12L;
}
