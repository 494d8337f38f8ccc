#include "dsp/ChannelGains.h"

#include <gtest/gtest.h>

#include <limits>

TEST (ChannelGainsTest, HandOverCarriesTheGainAcrossChannelModes)
{
    ChannelGains gains;
    gains.linked = 0.4f;
    gains.handOver (true);
    EXPECT_EQ (gains.left, 0.4f);
    EXPECT_EQ (gains.right, 0.4f);

    // Back to linked: the smaller gain, with a broken one starting again from 1.
    gains.left = 0.9f;
    gains.right = std::numeric_limits<float>::quiet_NaN();
    gains.handOver (false);
    EXPECT_EQ (gains.linked, 0.9f);
    EXPECT_EQ (gains.right, 1.0f);

    gains.reset();
    EXPECT_EQ (gains.left + gains.right + gains.linked, 3.0f);
}
