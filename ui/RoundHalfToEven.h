#pragma once

#include <cmath>

/** The nearest integer, halves to the even neighbour (98.5 gives 98, 99.5 gives 100), as value
    texts and the sliders' pixel geometry round. std::round takes halves away from zero instead,
    and std::nearbyint follows whatever floating-point rounding mode the host left behind. */
inline int roundHalfToEven (double value) noexcept
{
    const auto below = std::floor (value);
    const auto fraction = value - below;
    const auto rounded = fraction > 0.5 || (fraction == 0.5 && std::fmod (below, 2.0) != 0.0) ? below + 1.0 : below;
    return (int) rounded;
}
