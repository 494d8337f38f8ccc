#pragma once

#include "dsp/lanes/LaneLayout.h"

#if PORVISCO_X86_64
#include "dsp/lanes/Sse2LaneLayout.h"
#endif

#include <gtest/gtest.h>

#include <string>
#include <type_traits>

/** The lane layouts the stage tests run in: plain arrays everywhere and SSE2 registers on x86-64,
    each for one and two channels. (The AVX2 layouts run through the whole chain in the reference
    model test, on processors that have AVX2.) */
using ChainLayouts = ::testing::Types<LaneLayout<InstructionSets::Portable, 1>, LaneLayout<InstructionSets::Portable, 2>
#if PORVISCO_X86_64
                                      ,
                                      LaneLayout<InstructionSets::Sse2, 1>, LaneLayout<InstructionSets::Sse2, 2>
#endif
                                      >;

/** Names the typed tests' layouts after their set and channel count. */
struct ChainLayoutNames
{
    template<typename Layout>
    static std::string GetName (int index)
    {
        return std::string (index < 2 ? "Portable" : "Sse2") + (Layout::channels == 1 ? "OneChannel" : "TwoChannels");
    }
};

/** Names the typed tests' lane types after their kind and width. */
struct LaneTypeNames
{
    template<typename Lanes>
    static std::string GetName (int)
    {
        return (std::is_same_v<Lanes, ArrayLanes<Lanes::size>> ? "Array" : "Sse2") + std::to_string (Lanes::size);
    }
};

/** A frame of the layout from per-channel values, and its channels back. */
template<typename Layout>
typename Layout::Frame frameOf (float left, float right)
{
    const float channels[] { left, right };
    return Layout::loadFrame (channels);
}

template<typename Layout>
std::array<float, 2> channelsOf (typename Layout::Frame frame)
{
    std::array<float, 2> channels {};
    Layout::storeFrame (frame, channels.data());
    return channels;
}

inline bool sameBits (float a, float b)
{
    return std::memcmp (&a, &b, sizeof (float)) == 0;
}
