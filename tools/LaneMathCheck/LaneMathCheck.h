#pragma once

#include <cstdint>
#include <vector>

/** Compares the chain's lane functions (LaneMath) with the C library's tanhf and cbrtf, input by
    input, on the bits, in every build of the lanes this machine runs.
*/
namespace LaneMathCheck
{
enum class Function
{
    tanh,
    cbrt,
    cbrtOfAtLeastOne // the compressor's, for finite arguments of at least 1
};

enum class Variant
{
    portable,
    sse2,
    avx2
};

/** Inputs as bit patterns: first, first + stride, ... (count of them), wrapping at 2^32. */
struct Inputs
{
    uint32_t first;
    uint64_t count;
    uint32_t stride = 1;
};

/** Every input a function takes: all 2^32 patterns, or the finite floats from 1 on. */
Inputs domainOf (Function);

/** The variants this build has and this processor runs. */
std::vector<Variant> availableVariants();

const char* nameOf (Function);
const char* nameOf (Variant);

/** Each available variant's mismatches, in the order of availableVariants(). */
struct Mismatches
{
    std::vector<uint64_t> inDefaultMode, withFlushToZero;
    uint64_t inputsRunWithFlushToZero = 0;
};

/** Runs the inputs through the C library and every available variant in the default
    floating-point mode, and again with denormals flushed to zero (FTZ and DAZ, as the chain
    runs) wherever the first run met a denormal operand, an underflow or a denormal result: where
    it met none, flushing cannot change a bit, so both modes are proven by the one run. */
Mismatches countMismatches (Function, Inputs);
} // namespace LaneMathCheck
