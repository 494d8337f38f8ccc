#pragma once

/** The instruction sets the chain's lanes are built for. Each is a type of its own, so that the
    same templates compiled for each set, in translation units with their own compiler flags,
    never share a symbol that the linker could take from the wrong unit.
*/
namespace InstructionSets
{
/** Plain arrays: every target, and x86-64 builds with PORVISCO_PORTABLE_LANES. */
struct Portable
{
    static constexpr const char* name = "portable";
};

/** The x86-64 baseline. */
struct Sse2
{
    static constexpr const char* name = "sse2";
};

/** AVX2 without FMA, chosen at run time where the processor has it. */
struct Avx2
{
    static constexpr const char* name = "avx2";
};
} // namespace InstructionSets
