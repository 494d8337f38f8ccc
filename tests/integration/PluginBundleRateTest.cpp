#include "PluginTestHost.h"
#include "SampleRateTable.h"

#include <gtest/gtest.h>

// The built bundle through JUCE's VST3 hosting, at each rate a render once found blowing up and
// the ones around them: the output stays finite and bounded.

namespace
{
const juce::File bundle { PORVISCO_VST3_BUNDLE };

/** A fresh instance with the setting, prepared for the rate: the largest output it gives. (JUCE's
    hosting skips a second prepare at an unchanged rate, so every run loads the bundle anew.) */
float largestOutput (const SampleRateTable::Setting& setting, double rate, double seconds)
{
    PluginTestHost host (bundle);
    EXPECT_TRUE (host.isLoaded()) << host.getError();

    if (! host.isLoaded())
        return std::numeric_limits<float>::infinity();

    for (const auto& [id, value] : setting.values)
        EXPECT_TRUE (host.setParameter (id, value)) << id;

    host.prepare (rate, SampleRateTable::blockSize);
    return SampleRateTable::largestOutput (rate, seconds, [&] (juce::AudioBuffer<float>& block) { host.render (block, { SampleRateTable::blockSize }); });
}

class PluginBundleRateTest : public ::testing::TestWithParam<SampleRateTable::Case>
{
};
} // namespace

TEST_P (PluginBundleRateTest, OutputStaysFiniteAndBoundedForSecondsOfAFullScaleSine)
{
    SampleRateTable::expectFiniteAndBoundedAtEverySetting (GetParam(), largestOutput);
}

INSTANTIATE_TEST_SUITE_P (ReportedRates, PluginBundleRateTest, ::testing::ValuesIn (SampleRateTable::reportedCases()),
                          [] (const ::testing::TestParamInfo<SampleRateTable::Case>& c) { return SampleRateTable::nameOf (c.param.rate); });
