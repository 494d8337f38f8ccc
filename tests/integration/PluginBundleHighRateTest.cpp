#include "ChainMeasures.h"
#include "PluginTestHost.h"

#include <gtest/gtest.h>

// The built bundle above the common rates, through JUCE's VST3 hosting: the chain's small-signal
// response stays its response at 48 and 192 kHz, and a loud tone brings no low rumble with it (the
// pedal's fixed filters once turned their rounding into one that grew with the rate).

namespace
{
const juce::File bundle { PORVISCO_VST3_BUNDLE };

/** The built bundle in its default state on a bus of the width, prepared anew for each run. */
class HostedChain
{
public:
    explicit HostedChain (int numChannels)
    {
        EXPECT_TRUE (host.isLoaded()) << host.getError();
        EXPECT_TRUE (host.isLoaded() && host.setChannels (numChannels));
    }

    /** The chain freshly prepared for the rate, as a process for the measures. */
    ChainMeasures::Process preparedFor (double rate)
    {
        // JUCE's hosting skips a prepare at an unchanged rate unless the plug-in was released.
        host.getInstance().releaseResources();
        host.prepare (rate, ChainMeasures::blockSize);
        return [this] (juce::AudioBuffer<float>& block) { host.render (block, { ChainMeasures::blockSize }); };
    }

private:
    PluginTestHost host { bundle };
};

class PluginBundleHighRateTest : public ::testing::TestWithParam<double>
{
};
} // namespace

TEST_P (PluginBundleHighRateTest, SmallSignalResponseIsTheChainsAt48kHzUpTo1kHzAndAt192kHzAbove)
{
    struct Tone
    {
        double frequency, referenceRate;
    };

    // Where the 12 Hz and 80 Hz high-passes, the low shelves and the mid peak shape the response,
    // and up to the output low-pass.
    const Tone tones[] { { 20.0, 48000.0 }, { 79.0, 48000.0 }, { 388.0, 48000.0 }, { 1000.0, 48000.0 }, { 1000.0, 192000.0 }, { 5000.0, 192000.0 }, { 10000.0, 192000.0 } };
    const auto rate = GetParam();
    const auto toleranceDb = rate < 1.0e6 ? 0.5 : 1.0;
    HostedChain chain (1);

    for (const auto& tone : tones)
    {
        const auto reference = ChainMeasures::toneGain (tone.referenceRate, tone.frequency, 1, chain.preparedFor (tone.referenceRate));
        const auto gain = ChainMeasures::toneGain (rate, tone.frequency, 1, chain.preparedFor (rate));
        EXPECT_NEAR (20.0 * std::log10 (gain / reference), 0.0, toleranceDb) << tone.frequency << " Hz against " << tone.referenceRate << " Hz";
    }
}

TEST_P (PluginBundleHighRateTest, AFullScaleSineBringsNoRumbleBetween20And200Hz)
{
    HostedChain chain (2);
    EXPECT_LT (ChainMeasures::rumbleDb (GetParam(), 2, chain.preparedFor (GetParam())), -100.0);
}

// Twice the common rates, 705.6 kHz (a 1 kHz period no whole number of samples), 2 MHz (where a 79 Hz
// tone came out 12 dB loud) and 10 MHz, the highest rate the plug-in takes.
INSTANTIATE_TEST_SUITE_P (Rates, PluginBundleHighRateTest, ::testing::Values (384000.0, 705600.0, 2.0e6, 10.0e6),
                          [] (const ::testing::TestParamInfo<double>& c) { return "Hz" + std::to_string ((long long) c.param); });
