#pragma once

#include "LaneMathCheck.h"
#include "LaneMath.h"

#include <algorithm>
#include <cstring>

namespace LaneMathCheck
{
/** Runs one build of the lanes over a chunk of inputs, a lane type's width at a time; returns how
    many of the first count outputs differ from the expected ones. */
template<typename Lanes>
uint64_t countWith (Function function, const float* inputs, const float* expected, int count)
{
    uint64_t mismatches = 0;

    for (int start = 0; start < count; start += Lanes::size)
    {
        float outputs[Lanes::size];
        const auto lanes = Lanes::load (inputs + start);
        (function == Function::tanh ? LaneMath::tanh (lanes) : function == Function::cbrt ? LaneMath::cbrt (lanes)
                                                                                          : LaneMath::cbrtOfAtLeastOne (lanes))
            .store (outputs);

        for (int lane = 0; lane < std::min (Lanes::size, count - start); ++lane)
            if (std::memcmp (outputs + lane, expected + start + lane, sizeof (float)) != 0)
                ++mismatches;
    }

    return mismatches;
}
} // namespace LaneMathCheck
