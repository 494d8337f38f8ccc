#pragma once

#include "ChainPasses.h"

/** The chain's kernel for one instruction set: one channel or two. */
template<typename Set>
class LaneChainKernel final : public ChainKernel
{
public:
    constexpr LaneChainKernel() noexcept = default;

    void process (const ChainRun& run) const noexcept override
    {
        if (run.numChannels == 1)
            ChainPasses<Set, 1>::process (run);
        else
            ChainPasses<Set, 2>::process (run);
    }

    const char* getName() const noexcept override { return Set::name; }
};
