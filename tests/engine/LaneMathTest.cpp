#include "LaneMathCheck.h"
#include "dsp/lanes/LaneMath.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

// tools/LaneMathCheck proves the lane functions on every input; here a sample of them, spread
// over the whole range, and every input next to a boundary where the C library's code branches.

namespace
{
using namespace LaneMathCheck;

uint32_t bitsOf (float x)
{
    uint32_t bits;
    std::memcpy (&bits, &x, sizeof bits);
    return bits;
}

void expectNoMismatches (Function function, Inputs inputs)
{
    const auto counts = countMismatches (function, inputs);
    const auto variants = availableVariants();

    for (size_t v = 0; v < variants.size(); ++v)
    {
        SCOPED_TRACE (testing::Message() << nameOf (function) << ", " << nameOf (variants[v]) << ", from 0x" << std::hex << inputs.first);
        EXPECT_EQ (counts.inDefaultMode[v], 0u);
        EXPECT_EQ (counts.withFlushToZero[v], 0u);
    }
}

void expectNoMismatches (PowCase powCase, Inputs inputs)
{
    SCOPED_TRACE (testing::Message() << nameOf (powCase) << ", from 0x" << std::hex << inputs.first);
    const auto counts = countMismatches (powCase, inputs);
    EXPECT_EQ (counts.inDefaultMode[0], 0u);
    EXPECT_EQ (counts.withFlushToZero[0], 0u);
}
} // namespace

TEST (LaneMathTest, EveryVariantGivesTheCLibrarysBitsOnASampleOfAllInputs)
{
    // An odd stride visits every exponent and both signs with varied mantissas.
    for (const auto function : { Function::tanh, Function::cbrt })
        expectNoMismatches (function, { 12345, 1u << 17, 32771 });

    const auto fromOne = domainOf (Function::cbrtOfAtLeastOne);
    expectNoMismatches (Function::cbrtOfAtLeastOne, { fromOne.first + 77, fromOne.count / 16411, 16411 });
}

TEST (LaneMathTest, EveryVariantGivesTheCLibrarysBitsAroundEachBranch)
{
    // Where tanhf, the expm1f it calls (at twice the argument) and cbrtf switch between their
    // cases, on both sides of zero; and the denormals, zeros, infinities and NaNs.
    const uint32_t tanhBoundaries[] { 0x24000000, 0x32800000, 0x3e317218, 0x3f051592, 0x3f800000, 0x41b00000, 0x7f800000,
                                      0x00800000, 0x00000000, 0x7fc00000 };
    const uint32_t cbrtBoundaries[] { 0x00800000, 0x00000000, 0x7f800000, 0x7fc00000, 0x3f000000, 0x3f800000 };

    // The compressor's from 1 on: its first inputs, each exponent's first ones and the last ones.
    expectNoMismatches (Function::cbrtOfAtLeastOne, { 0x3f800000, 4096 });
    expectNoMismatches (Function::cbrtOfAtLeastOne, { 0x7f800000 - 4096, 4096 });

    for (uint32_t exponent = 0x3f800000; exponent < 0x7f800000; exponent += 0x00800000)
        expectNoMismatches (Function::cbrtOfAtLeastOne, { exponent, 64 });

    for (const auto function : { Function::tanh, Function::cbrt })
        for (const auto boundary : function == Function::tanh ? std::vector<uint32_t> (std::begin (tanhBoundaries), std::end (tanhBoundaries))
                                                              : std::vector<uint32_t> (std::begin (cbrtBoundaries), std::end (cbrtBoundaries)))
            for (const auto sign : { 0u, 0x80000000u })
                expectNoMismatches (function, { (boundary | sign) - 2048, 4096 });

    // expm1f's rounded multiple k of ln2 changes at (k - 1/2) ln2, and with it its reconstruction.
    for (auto k = 2; k <= 64; ++k)
        for (const auto sign : { 0u, 0x80000000u })
            expectNoMismatches (Function::tanh, { (bitsOf (((float) k - 0.5f) * 0.34657359f) | sign) - 512, 1024 });
}

TEST (LaneMathTest, TheScalarFormsAreTheSameFunctions)
{
    for (uint64_t pattern = 7; pattern < (1ull << 32); pattern += 1000003)
    {
        float x;
        const auto bits = (uint32_t) pattern;
        std::memcpy (&x, &bits, sizeof x);

        const auto tanhOfX = LaneMath::tanh (x), cbrtOfX = LaneMath::cbrt (x);
        const auto expectedTanh = std::tanh (x), expectedCbrt = std::cbrt (x);
        ASSERT_EQ (std::memcmp (&tanhOfX, &expectedTanh, sizeof x), 0) << std::hex << bits;
        ASSERT_EQ (std::memcmp (&cbrtOfX, &expectedCbrt, sizeof x), 0) << std::hex << bits;
    }
}

TEST (LaneMathTest, PowGivesTheCLibrarysBitsOnASampleOfEachCase)
{
    // The random pairs are numbered by the same sample.
    for (const auto powCase : powCases())
        expectNoMismatches (powCase, { 12345, 1u << 17, 32771 });
}

TEST (LaneMathTest, PowGivesTheCLibrarysBitsAroundEachBranch)
{
    using Varying = PowCase::Varying;

    // Powers of 10 around where they overflow and turn denormal, and where y log2 (x) passes the
    // library's -149 and -150; and the chain's exponents (dB / 20) next to 0, on either side.
    for (const auto y : { 38.53184f, -37.92978f, -44.85346f, -45.15449f, 0.0f, -0.0f })
        expectNoMismatches ({ Varying::exponent, 10.0f }, { bitsOf (y) - 2048, 4096 });

    // Bases of both signs around 0, the smallest normal, 1 and infinity, for each exponent: the
    // library's special cases, its normalising of subnormals and the signs of negative bases.
    for (const auto powCase : powCases())
        if (powCase.varying == Varying::base)
            for (const auto boundary : { 0x00000000u, 0x00800000u, 0x3f800000u, 0x7f800000u })
                for (const auto sign : { 0u, 0x80000000u })
                    expectNoMismatches (powCase, { (boundary | sign) - 2048, 4096 });
}
