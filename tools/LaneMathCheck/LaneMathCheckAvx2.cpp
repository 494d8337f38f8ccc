// Built with the AVX2 set's flags.
#include "LaneMathCount.h"

#include "Avx2Lanes.h"

namespace LaneMathCheck
{
uint64_t countWithAvx2 (Function function, const float* inputs, const float* expected, int count)
{
    return countWith<Avx2Lanes> (function, inputs, expected, count);
}
} // namespace LaneMathCheck
