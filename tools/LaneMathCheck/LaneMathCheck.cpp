#include "LaneMathCount.h"

#include <algorithm>
#include <array>
#include <cmath>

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

/** One chunk in one mode: adds each variant's mismatches among the first count inputs; true when
    the run met a denormal. */
bool runChunk (Function function, const std::vector<Variant>& variants, const float* inputs, int count, bool flushToZero, std::vector<uint64_t>& mismatches)
{
#if PORVISCO_X86_64
    const FloatingPointMode mode (flushToZero);
#endif
    std::array<float, chunkLength> expected;
    auto metDenormal = false;

    for (int i = 0; i < chunkLength; ++i)
    {
        expected[(size_t) i] = function == Function::tanh ? std::tanh (inputs[i]) : std::cbrt (inputs[i]);
        metDenormal = metDenormal || isDenormal (expected[(size_t) i]);
    }

    for (size_t v = 0; v < variants.size(); ++v)
        mismatches[v] += countVariant (variants[v], function, inputs, expected.data(), count);

#if PORVISCO_X86_64
    // A variant's own denormal output either differs from the library's (counted) or is one.
    return metDenormal || FloatingPointMode::metDenormalOrUnderflow();
#else
    return metDenormal;
#endif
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
    Mismatches result { std::vector<uint64_t> (variants.size()), std::vector<uint64_t> (variants.size()) };
    std::array<float, chunkLength> chunk {};

    for (uint64_t done = 0; done < inputs.count; done += chunkLength)
    {
        const auto count = (int) std::min<uint64_t> (chunkLength, inputs.count - done);

        for (int i = 0; i < count; ++i)
        {
            const auto pattern = (uint32_t) (inputs.first + (done + (uint64_t) i) * inputs.stride);
            std::memcpy (&chunk[(size_t) i], &pattern, sizeof (float));
        }

        std::vector<uint64_t> defaultMode (variants.size()), flushed (variants.size());

        if (runChunk (function, variants, chunk.data(), count, false, defaultMode))
        {
            runChunk (function, variants, chunk.data(), count, true, flushed);
            result.inputsRunWithFlushToZero += (uint64_t) count;
        }
        else
        {
            flushed = defaultMode;
        }

        for (size_t v = 0; v < variants.size(); ++v)
        {
            result.inDefaultMode[v] += defaultMode[v];
            result.withFlushToZero[v] += flushed[v];
        }
    }

    return result;
}
} // namespace LaneMathCheck
