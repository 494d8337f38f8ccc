#pragma once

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

    /** The gains a run of frames starts from, in a frame of a lane layout: the linked gain in
        both channels, or each channel's own. */
    template<typename Layout>
    typename Layout::Frame lanes (bool isLinked) const noexcept
    {
        const float perChannel[] { left, right };
        return isLinked ? Layout::Frame::broadcast (linked) : Layout::loadFrame (perChannel);
    }

    /** Keeps the gains a run of frames ended with; with one channel the right gain stays. */
    template<typename Layout>
    void keep (typename Layout::Frame gains, bool isLinked) noexcept
    {
        if (isLinked)
        {
            linked = gains.lane (0);
            return;
        }

        float perChannel[] { left, right };
        Layout::storeFrame (gains, perChannel);
        left = perChannel[0];
        right = perChannel[1];
    }
};
