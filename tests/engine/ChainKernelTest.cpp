#include "BravikPorviscoAudioProcessor.h"
#include "ScopedSimdChoice.h"

#include <gtest/gtest.h>

namespace
{
/** The kernel of this build's baseline. */
constexpr const char* baselineKernel()
{
#if PORVISCO_X86_64 && ! PORVISCO_PORTABLE_LANES
    return "sse2";
#else
    return "portable";
#endif
}

/** The widest kernel of this build that this processor runs, asked of the compiler's runtime, not
    of the code that chooses. */
const char* widestKernel()
{
#if PORVISCO_X86_64 && ! PORVISCO_PORTABLE_LANES
    if (__builtin_cpu_supports ("avx2"))
        return "avx2";
#endif

    return baselineKernel();
}
} // namespace

TEST (ChainKernelTest, ThePreparedProcessorRunsTheWidestKernelUnlessTheEnvironmentAsksForTheBaseline)
{
    struct Case
    {
        const char* simd; // PORVISCO_SIMD, or nullptr for none
        const char* kernel;
    };

    const Case cases[] {
        { nullptr, widestKernel() },
        { "sse2", baselineKernel() },
        { "avx2", widestKernel() }, // only "sse2" means anything
        { "", widestKernel() },
        { "sse2", baselineKernel() },
        { nullptr, widestKernel() },
    };

    // One processor throughout: each prepare chooses again.
    BravikPorviscoAudioProcessor processor;

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.simd != nullptr ? c.simd : "(unset)");
        const ScopedSimdChoice choice (c.simd);
        processor.prepareToPlay (48000.0, 256);
        EXPECT_STREQ (processor.getChainKernelName(), c.kernel);
    }
}
