/*
 * Gives the chain kernel of the baseline lane set, the one forThisProcessor falls back on.
 */
#include "lanes/BaselineSet.h"

#include "LaneChainKernel.h"

const ChainKernel& ChainKernel::baseline()
{
    // A function-local static: built once, on the first call, and shared by every later call.
    static const LaneChainKernel<BaselineSet> kernel;
    return kernel;
}
