// Built with the AVX2 set's flags (no FMA): nothing here may run on a processor without AVX2, and
// nothing here may be a symbol that code for other processors could share (the test
// Avx2ObjectsShareNoFunction in tests/engine/CMakeLists.txt checks the object for such symbols).
#include "lanes/Avx2LaneLayout.h"

#include "LaneChainKernel.h"

const ChainKernel& avx2ChainKernel()
{
    static const LaneChainKernel<InstructionSets::Avx2> kernel;
    return kernel;
}
