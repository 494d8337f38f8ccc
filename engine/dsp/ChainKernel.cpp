#include "ChainKernel.h"

#include <cstdlib>
#include <cstring>

#if PORVISCO_AVX2_KERNEL
const ChainKernel& avx2ChainKernel();
#endif

const ChainKernel* ChainKernel::avx2()
{
#if PORVISCO_AVX2_KERNEL
    if (__builtin_cpu_supports ("avx2"))
        return &avx2ChainKernel();
#endif

    return nullptr;
}

const ChainKernel& ChainKernel::forThisProcessor()
{
    const auto* choice = std::getenv ("PORVISCO_SIMD");

    if (choice != nullptr && std::strcmp (choice, "sse2") == 0)
        return baseline();

    if (const auto* kernel = avx2())
        return *kernel;

    return baseline();
}
