#include "LaneMathCount.h"
#include "LaneMathPow.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <tuple>
#include <utility>

#if PORVISCO_X86_64
#include "Sse2Lanes.h"
#endif

namespace LaneMathCheck
{
#if PORVISCO_X86_64
uint64_t countWithAvx2 (Function, const float* inputs, const float* expected, int count);
#endif

namespace
{
constexpr int chunkLength = 4096; // a multiple of every lane width

uint64_t countVariant (Variant variant, Function function, const float* inputs, const float* expected, int count)
{
    switch (variant)
    {
        case Variant::portable:
            return countWith<ArrayLanes<8>> (function, inputs, expected, count);
#if PORVISCO_X86_64
        case Variant::sse2:
            return countWith<Sse2Lanes<InstructionSets::Sse2>> (function, inputs, expected, count);
        case Variant::avx2:
            return countWithAvx2 (function, inputs, expected, count);
#endif
        default:
            return (uint64_t) count; // not built here: nothing is proven
    }
}

bool isDenormal (float x) { return std::fpclassify (x) == FP_SUBNORMAL; }

#if PORVISCO_X86_64
/** The floating-point mode and its sticky flags, for this thread. */
struct FloatingPointMode
{
    static constexpr unsigned int flushToZero = 0x8040;       // FTZ and DAZ
    static constexpr unsigned int denormalOrUnderflow = 0x12; // the DE and UE flags

    explicit FloatingPointMode (bool flush) noexcept { _mm_setcsr ((saved & ~(flushToZero | 0x3f)) | (flush ? flushToZero : 0)); }
    ~FloatingPointMode() { _mm_setcsr (saved); }

    static bool metDenormalOrUnderflow() noexcept { return (_mm_getcsr() & denormalOrUnderflow) != 0; }

    const unsigned int saved = _mm_getcsr();
};
#endif

/** The mismatches of some builds of a function over inputs, a chunk of them at a time, in the
    default mode and, for each chunk that met a denormal there, with flush-to-zero.
    setArguments (i, pattern) makes an input's pattern the chunk's ith arguments, library (i) gives
    the C library's output for them and countBuild (b, expected, count) counts build b's mismatches
    among the chunk's first count. */
template<typename SetArguments, typename Library, typename CountBuild>
Mismatches countInBothModes (size_t numBuilds, Inputs inputs, SetArguments&& setArguments, Library&& library, CountBuild&& countBuild)
{
    Mismatches result { std::vector<uint64_t> (numBuilds), std::vector<uint64_t> (numBuilds) };
    std::array<float, chunkLength> expected {};

    // One run in one mode: adds each build's mismatches; true when the run met a denormal.
    const auto run = [&] (int count, bool flushToZero, std::vector<uint64_t>& mismatches) {
#if PORVISCO_X86_64
        const FloatingPointMode mode (flushToZero);
#endif
        auto metDenormal = false;

        for (int i = 0; i < count; ++i)
        {
            expected[(size_t) i] = library (i);
            metDenormal = metDenormal || isDenormal (expected[(size_t) i]);
        }

        for (size_t b = 0; b < numBuilds; ++b)
            mismatches[b] += countBuild (b, expected.data(), count);

#if PORVISCO_X86_64
        // A build's own denormal output either differs from the library's (counted) or is one.
        return metDenormal || FloatingPointMode::metDenormalOrUnderflow();
#else
        return metDenormal;
#endif
    };

    for (uint64_t done = 0; done < inputs.count; done += chunkLength)
    {
        const auto count = (int) std::min<uint64_t> (chunkLength, inputs.count - done);

        for (int i = 0; i < count; ++i)
            setArguments (i, (uint32_t) (inputs.first + (done + (uint64_t) i) * inputs.stride));

        std::vector<uint64_t> defaultMode (numBuilds), flushed (numBuilds);

        if (run (count, false, defaultMode))
        {
            run (count, true, flushed);
            result.inputsRunWithFlushToZero += (uint64_t) count;
        }
        else
        {
            flushed = defaultMode;
        }

        for (size_t b = 0; b < numBuilds; ++b)
        {
            result.inDefaultMode[b] += defaultMode[b];
            result.withFlushToZero[b] += flushed[b];
        }
    }

    return result;
}

float floatOf (uint32_t pattern)
{
    float x;
    std::memcpy (&x, &pattern, sizeof x);
    return x;
}

uint32_t patternOf (float x)
{
    uint32_t pattern;
    std::memcpy (&pattern, &x, sizeof pattern);
    return pattern;
}

/** 64 random bits: the number at position n of SplitMix64's sequence from 0. */
uint64_t randomBits (uint64_t n)
{
    auto z = (n + 1) * 0x9e3779b97f4a7c15ull;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}

/** The random pair numbered n: two patterns of any kind; a base with an integer exponent of
    -64..64, whose parity decides a negative base's sign; an exponent of 2^-7..2^9, whose powers
    stay in range more often; a base of 0.5..2; or special values on either side or both. */
std::pair<float, float> randomPair (uint32_t n)
{
    static constexpr uint32_t specials[] {
        0x00000000, 0x80000000, 0x7f800000, 0xff800000,                         // zeros and infinities
        0x7fc00000, 0xffc00000, 0x7fc12345, 0x7fa00000, 0xff800001,             // quiet and signalling NaNs
        0x3f800000, 0xbf800000, 0x3f7fffff, 0x3f800001,                         // 1, -1 and their neighbours
        0x00000001, 0x80000001, 0x007fffff, 0x807fffff, 0x00800000, 0x80800000, // either side of the smallest normal
        0x7f7fffff, 0xff7fffff, 0x40000000, 0xc0000000, 0x3f000000, 0xbf000000, // the largest, 2 and 0.5
        0x4b000000, 0xcb000001, 0x4b7fffff, 0x4b800000,                         // 2^23, -(2^23 + 1), 2^24 - 1 and 2^24
        0x42fc0000, 0xc3160000, 0xc3150000                                      // 126, -150 and -149
    };

    const auto bits = randomBits (2 * (uint64_t) n), choice = randomBits (2 * (uint64_t) n + 1);
    const auto special = [&] (int shift) { return specials[(choice >> shift) % std::size (specials)]; };
    auto x = (uint32_t) bits, y = (uint32_t) (bits >> 32);

    switch (choice & 7)
    {
        case 2:
            y = patternOf ((float) ((int) (y % 129) - 64));
            break;
        case 3:
            y = (y & 0x807fffff) | (uint32_t) (120 + (choice >> 8) % 16) << 23;
            break;
        case 4:
            x = (x & 0x807fffff) | (uint32_t) (126 + (choice >> 8) % 2) << 23;
            break;
        case 5:
            x = special (8);
            break;
        case 6:
            y = special (8);
            break;
        case 7:
            x = special (8);
            y = special (24);
            break;
        default:
            break;
    }

    return { floatOf (x), floatOf (y) };
}

std::pair<float, float> argumentsOf (PowCase powCase, uint32_t pattern)
{
    switch (powCase.varying)
    {
        case PowCase::Varying::exponent:
            return { powCase.fixed, floatOf (pattern) };
        case PowCase::Varying::base:
            return { floatOf (pattern), powCase.fixed };
        default:
            return randomPair (pattern);
    }
}
} // namespace

std::vector<Variant> availableVariants()
{
    std::vector<Variant> variants { Variant::portable };

#if PORVISCO_X86_64
    variants.push_back (Variant::sse2);

    if (__builtin_cpu_supports ("avx2"))
        variants.push_back (Variant::avx2);
#endif

    return variants;
}

Inputs domainOf (Function function)
{
    if (function == Function::cbrtOfAtLeastOne)
        return { 0x3f800000, 0x7f800000 - 0x3f800000 };

    return { 0, 1ull << 32 };
}

const char* nameOf (Function function)
{
    return function == Function::tanh ? "tanhf" : function == Function::cbrt ? "cbrtf"
                                                                             : "cbrtf from 1";
}

const char* nameOf (Variant variant)
{
    return variant == Variant::portable ? "portable" : variant == Variant::sse2 ? "sse2"
                                                                                : "avx2";
}

Mismatches countMismatches (Function function, Inputs inputs)
{
    const auto variants = availableVariants();
    std::array<float, chunkLength> chunk {};

    return countInBothModes (
        variants.size(), inputs,
        [&] (int i, uint32_t pattern) { chunk[(size_t) i] = floatOf (pattern); },
        [&] (int i) { return function == Function::tanh ? std::tanh (chunk[(size_t) i]) : std::cbrt (chunk[(size_t) i]); },
        [&] (size_t v, const float* expected, int count) { return countVariant (variants[v], function, chunk.data(), expected, count); });
}

std::vector<PowCase> powCases()
{
    using Varying = PowCase::Varying;
    return { { Varying::exponent, 10.0f }, { Varying::base, -0.45f }, { Varying::base, 0.5f }, { Varying::base, 2.0f }, { Varying::base, -1.0f }, { Varying::base, 3.0f }, { Varying::both } };
}

Inputs domainOf (PowCase powCase)
{
    const auto chainUsesIt = (powCase.varying == PowCase::Varying::exponent && powCase.fixed == 10.0f) || (powCase.varying == PowCase::Varying::base && powCase.fixed == -0.45f);

    if (chainUsesIt)
        return { 0, 1ull << 32 };

    // An odd stride visits every exponent and both signs with varied mantissas.
    return powCase.varying == PowCase::Varying::both ? Inputs { 0, 1ull << 28 } : Inputs { 5, 1ull << 28, 17 };
}

std::string nameOf (PowCase powCase)
{
    char fixed[32];
    std::snprintf (fixed, sizeof fixed, "%g", (double) powCase.fixed);

    switch (powCase.varying)
    {
        case PowCase::Varying::exponent:
            return "powf (" + std::string (fixed) + ", y)";
        case PowCase::Varying::base:
            return "powf (x, " + std::string (fixed) + ")";
        default:
            return "powf (x, y)";
    }
}

Mismatches countMismatches (PowCase powCase, Inputs inputs)
{
    std::array<float, chunkLength> bases {}, exponents {};

    return countInBothModes (
        1, inputs,
        [&] (int i, uint32_t pattern) { std::tie (bases[(size_t) i], exponents[(size_t) i]) = argumentsOf (powCase, pattern); },
        [&] (int i) { return std::pow (bases[(size_t) i], exponents[(size_t) i]); },
        [&] (size_t, const float* expected, int count) {
            uint64_t mismatches = 0;

            for (int i = 0; i < count; ++i)
            {
                const auto power = LaneMath::pow (bases[(size_t) i], exponents[(size_t) i]);
                mismatches += std::memcmp (&power, expected + i, sizeof power) != 0 ? 1 : 0;
            }

            return mismatches;
        });
}
} // namespace LaneMathCheck
