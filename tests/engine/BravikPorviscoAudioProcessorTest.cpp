#include "BravikPorviscoAudioProcessor.h"

#include <gtest/gtest.h>

TEST (BravikPorviscoAudioProcessorTest, Builds)
{
    BravikPorviscoAudioProcessor processor;
    EXPECT_EQ (processor.getName(), "PORVISCO");
}
