#pragma once

#include <cstdint>
#include <string>
#include <vector>

/** Compares the chain's own maths (LaneMath) with the C library's, input by input, on the bits:
    tanhf and cbrtf in every build of the lanes this machine runs, and powf.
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

/** powf's arguments in a check: either the exponent or the base varies, each input's pattern
    giving it, beside a fixed other; or both vary, each input numbering a pair drawn at random,
    with special values, small integer exponents and bases near 1 among them. */
struct PowCase
{
    enum class Varying
    {
        exponent,
        base,
        both
    };

    Varying varying;
    float fixed = 0.0f; // the argument that does not vary
};

/** The cases the tool runs: every exponent of 10 (the chain's gains), every base of the exponents
    -0.45 (the pedal's make-up), 0.5, 2, -1 and 3, and random pairs. */
std::vector<PowCase> powCases();

/** All 2^32 patterns of the varying argument where the chain uses the case (10^y and x^-0.45),
    every 17th of them for the other fixed arguments, or the numbers of 2^28 random pairs. */
Inputs domainOf (PowCase);

std::string nameOf (PowCase);

/** As countMismatches for the lanes, for LaneMath::pow against the C library's powf: the one
    build of it is the only entry of each vector. */
Mismatches countMismatches (PowCase, Inputs);
} // namespace LaneMathCheck
