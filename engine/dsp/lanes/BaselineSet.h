#pragma once

#include "InstructionSets.h"

#if PORVISCO_X86_64 && ! PORVISCO_PORTABLE_LANES
#include "Sse2LaneLayout.h"

/** The instruction set that every processor of the build's target runs: SSE2 on x86-64, plain
    arrays on other targets and with PORVISCO_PORTABLE_LANES. */
using BaselineSet = InstructionSets::Sse2;
#else
#include "LaneLayout.h"

using BaselineSet = InstructionSets::Portable;
#endif
