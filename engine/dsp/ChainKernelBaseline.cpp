#if PORVISCO_X86_64 && ! PORVISCO_PORTABLE_LANES
#include "lanes/Sse2LaneLayout.h"
#endif

#include "LaneChainKernel.h"

#if PORVISCO_X86_64 && ! PORVISCO_PORTABLE_LANES
using BaselineSet = InstructionSets::Sse2;
#else
using BaselineSet = InstructionSets::Portable;
#endif

const ChainKernel& ChainKernel::baseline()
{
    static const LaneChainKernel<BaselineSet> kernel;
    return kernel;
}
