#pragma once

#include "FloatLanes.h"

#include <algorithm>
#include <cmath>

/** The gain state of a stage that runs either linked (one gain for both channels) or per
    channel. The left gain also serves the only channel of a mono bus. */
struct ChannelGains
{
    float left = 1.0f, right = 1.0f, linked = 1.0f;

    void reset() noexcept { left = right = linked = 1.0f; }

    /** Carries the gain over when the channel mode changes while audio plays: a split
        continues from the linked gain, a link from the smaller of the two. */
    void handOver (bool toDualMono) noexcept
    {
        for (auto* gain : { &left, &right, &linked })
            if (! std::isfinite (*gain))
                *gain = 1.0f;

        if (toDualMono)
            left = right = linked;
        else
            linked = std::min (left, right);
    }

    /** The gains a run of frames starts from, one per channel lane: the linked gain in both, or
        the left and the right gain. */
    FloatLanes lanes (bool isLinked) const noexcept
    {
        return isLinked ? FloatLanes::broadcast (linked) : FloatLanes::pair (left, right);
    }

    /** Keeps the gains a run of frames ended with; without a right channel the right gain stays. */
    void keep (FloatLanes gains, bool rightPresent, bool isLinked) noexcept
    {
        if (isLinked)
        {
            linked = gains.first();
            return;
        }

        left = gains.first();

        if (rightPresent)
            right = gains.second();
    }
};
