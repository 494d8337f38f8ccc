#include "BravikPorviscoAudioProcessor.h"
#include "EngineTestHelpers.h"
#include "SampleRateTable.h"

#include <gtest/gtest.h>

namespace
{
/** A fresh processor with the setting, prepared for the rate: the largest output it gives. */
float largestOutput (const SampleRateTable::Setting& setting, double rate, double seconds)
{
    BravikPorviscoAudioProcessor processor;

    for (const auto& [id, value] : setting.values)
        setPlainValue (processor, id, value);

    processor.prepareToPlay (rate, SampleRateTable::blockSize);
    juce::MidiBuffer midi;
    return SampleRateTable::largestOutput (rate, seconds, [&] (juce::AudioBuffer<float>& block) { processor.processBlock (block, midi); });
}

// The filters' coefficients are the same on every instruction-set path, and the paths give the
// same bits: the table runs on the widest only (its name keeps it out of the baseline path's rerun).
class BravikPorviscoAudioProcessorRateTest : public ::testing::TestWithParam<SampleRateTable::Case>
{
};
} // namespace

TEST_P (BravikPorviscoAudioProcessorRateTest, OutputStaysFiniteAndBoundedForSecondsOfAFullScaleSine)
{
    SampleRateTable::expectFiniteAndBoundedAtEverySetting (GetParam(), largestOutput);
}

INSTANTIATE_TEST_SUITE_P (Rates, BravikPorviscoAudioProcessorRateTest, ::testing::ValuesIn (SampleRateTable::cases()),
                          [] (const ::testing::TestParamInfo<SampleRateTable::Case>& c) { return SampleRateTable::nameOf (c.param.rate); });
