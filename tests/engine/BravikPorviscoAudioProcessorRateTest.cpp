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
    for (const auto& setting : SampleRateTable::settings)
    {
        SCOPED_TRACE (setting.name);
        const auto bound = SampleRateTable::boundFor (largestOutput (setting, 48000.0, 0.5));
        EXPECT_LE (largestOutput (setting, GetParam().rate, GetParam().seconds), bound);
    }
}

INSTANTIATE_TEST_SUITE_P (Rates, BravikPorviscoAudioProcessorRateTest, ::testing::ValuesIn (SampleRateTable::cases()),
                          [] (const ::testing::TestParamInfo<SampleRateTable::Case>& c) { return SampleRateTable::nameOf (c.param.rate); });
