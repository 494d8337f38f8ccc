#include "ChainKernel.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

#if PORVISCO_AVX2_KERNEL
#if defined(_MSC_VER)
#include <intrin.h>
#else
#include <cpuid.h>
#endif

const ChainKernel& avx2ChainKernel();

namespace
{
struct CpuidRegisters
{
    uint32_t eax, ebx, ecx, edx;
};

CpuidRegisters cpuid (uint32_t leaf) noexcept
{
#if defined(_MSC_VER)
    int registers[4];
    __cpuidex (registers, (int) leaf, 0);
    return { (uint32_t) registers[0], (uint32_t) registers[1], (uint32_t) registers[2], (uint32_t) registers[3] };
#else
    CpuidRegisters registers;
    __cpuid_count (leaf, 0, registers.eax, registers.ebx, registers.ecx, registers.edx);
    return registers;
#endif
}

/** The state components the system saves on a task switch (XCR0); ask only where OSXSAVE is set. */
uint64_t savedStateComponents() noexcept
{
#if defined(_MSC_VER)
    return _xgetbv (0);
#else
    // As an instruction, not _xgetbv, which GCC offers only to code built for XSAVE.
    uint32_t low, high;
    asm("xgetbv"
        : "=a"(low), "=d"(high)
        : "c"(0));
    return (uint64_t) high << 32 | low;
#endif
}

/** Whether the processor has AVX2 and the system saves the ymm registers' upper halves, as
    GCC's and clang's __builtin_cpu_supports ("avx2") tell; MSVC has no such built-in, so this
    asks the processor itself, the same way for every compiler. */
bool processorRunsAvx2() noexcept
{
    constexpr uint32_t osxsave = 1u << 27, avx = 1u << 28; // leaf 1, ecx
    constexpr uint32_t avx2 = 1u << 5;                     // leaf 7, ebx
    constexpr uint64_t sseAndYmmState = 6;

    if (cpuid (0).eax < 7)
        return false;

    const auto features = cpuid (1).ecx;

    if ((features & osxsave) == 0 || (features & avx) == 0 || (savedStateComponents() & sseAndYmmState) != sseAndYmmState)
        return false;

    return (cpuid (7).ebx & avx2) != 0;
}
} // namespace
#endif

const ChainKernel* ChainKernel::avx2()
{
#if PORVISCO_AVX2_KERNEL
    if (processorRunsAvx2())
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
