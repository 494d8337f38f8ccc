#include "AudioFileIO.h"
#include "ChainTestSignals.h"
#include "ToolRuns.h"

#include <gtest/gtest.h>

// The AAX module and the VST3 bundle are one plug-in: rendered by the two host tools with the
// same settings and block size, they give the same samples.

namespace
{
const juce::File aaxHost { PORVISCO_AAX_HOST };
const juce::File aaxModule { PORVISCO_AAX_MODULE };
const juce::File testHost { PORVISCO_TEST_HOST };
const juce::File vst3Bundle { PORVISCO_VST3_BUNDLE };
const juce::File resources { PORVISCO_RESOURCES_DIR };

constexpr double sampleRate = 48000.0;

std::vector<juce::String> factoryPresetNames()
{
    std::vector<juce::String> names;

    for (const auto& preset : resources.findChildFiles (juce::File::findFiles, false, "*.kam"))
        names.push_back (preset.getFileName());

    std::sort (names.begin(), names.end());
    return names;
}

/** Every parameter of a preset file as "--set id=value", the value as a text both tools read
    alike: TestHost writes a plain value with nine decimals before reading it. */
juce::StringArray settingsOf (const juce::File& preset)
{
    juce::StringArray settings;
    const auto xml = juce::XmlDocument::parse (preset);

    if (xml != nullptr)
        for (auto* param : xml->getChildWithTagNameIterator ("PARAM"))
            settings.addArray ({ "--set", param->getStringAttribute ("id") + "=" + juce::String ((float) param->getDoubleAttribute ("value"), 9) });

    return settings;
}

juce::AudioBuffer<float> read (const juce::File& file)
{
    juce::AudioBuffer<float> buffer;
    double rate = 0.0;
    EXPECT_TRUE (AudioFileIO::readWav (file, buffer, rate)) << file.getFullPathName();
    EXPECT_EQ (rate, sampleRate);
    return buffer;
}

float largestDifference (const juce::AudioBuffer<float>& a, const juce::AudioBuffer<float>& b)
{
    if (a.getNumChannels() != b.getNumChannels() || a.getNumSamples() != b.getNumSamples())
        return std::numeric_limits<float>::infinity();

    auto largest = 0.0f;

    for (int channel = 0; channel < a.getNumChannels(); ++channel)
        for (int i = 0; i < a.getNumSamples(); ++i)
            largest = std::max (largest, std::abs (a.getSample (channel, i) - b.getSample (channel, i)));

    return largest;
}

/** A stereo input with different channels (a sweep on the left, the sweep under noise on the
    right), written once per test into a folder of its own, and the render commands of the two
    host tools. */
class AaxRenderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE (folder.createDirectory());
        auto signal = ChainTestSignals::makeSweep (2, 24000, sampleRate, 0.7f);
        const auto noise = ChainTestSignals::makeNoise (1, signal.getNumSamples(), 0.2f);
        signal.addFrom (1, 0, noise, 0, 0, signal.getNumSamples());
        ASSERT_TRUE (AudioFileIO::writeWav (input, signal, sampleRate));
    }

    void TearDown() override { folder.deleteRecursively(); }

    juce::StringArray aaxRender (const juce::File& output, int blockSize) const
    {
        return { aaxHost.getFullPathName(), "render", aaxModule.getFullPathName(), input.getFullPathName(), output.getFullPathName(), "--block", juce::String (blockSize) };
    }

    juce::StringArray vst3Render (const juce::File& output, int blockSize) const
    {
        return { testHost.getFullPathName(), "render", vst3Bundle.getFullPathName(), input.getFullPathName(), output.getFullPathName(), "--block", juce::String (blockSize), "--after-prepare" };
    }

    // Named at random: the tests run in parallel processes.
    const juce::File folder = juce::File::getSpecialLocation (juce::File::tempDirectory).getChildFile ("porvisco-render-" + juce::String::toHexString (juce::Random::getSystemRandom().nextInt64()));
    const juce::File input = folder.getChildFile ("input.wav");
};

class AaxRenderParity : public AaxRenderTest,
                        public ::testing::WithParamInterface<juce::String>
{
};
} // namespace

TEST_P (AaxRenderParity, BothHostsRenderAFactoryPresetSampleForSample)
{
    const auto names = factoryPresetNames();
    const auto index = std::find (names.begin(), names.end(), GetParam()) - names.begin();

    // Each preset at its own block size, the largest an AAX host uses among them.
    const int blockSizes[] = { 512, 1024, 64, 100, 1 };
    const auto blockSize = blockSizes[(size_t) index % std::size (blockSizes)];

    const auto settings = settingsOf (resources.getChildFile (GetParam()));
    ASSERT_FALSE (settings.isEmpty());

    const auto viaAax = folder.getChildFile ("aax.wav");
    const auto viaVst3 = folder.getChildFile ("vst3.wav");
    auto aaxCommand = aaxRender (viaAax, blockSize);
    auto vst3Command = vst3Render (viaVst3, blockSize);
    aaxCommand.addArray (settings);
    vst3Command.addArray (settings);

    ASSERT_TRUE (runs (aaxCommand));
    ASSERT_TRUE (runs (vst3Command));

    const auto aaxOutput = read (viaAax);
    EXPECT_EQ (largestDifference (aaxOutput, read (viaVst3)), 0.0f) << "blocks of " << blockSize;
    EXPECT_GT (largestDifference (aaxOutput, read (input)), 0.0f);
}

INSTANTIATE_TEST_SUITE_P (FactoryPresets, AaxRenderParity, ::testing::ValuesIn (factoryPresetNames()), [] (const auto& preset)
                          { return preset.param.retainCharacters ("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz").toStdString(); });

TEST_F (AaxRenderTest, TheMasterBypassPassesTheInputThroughUnchanged)
{
    const auto output = folder.getChildFile ("bypassed.wav");
    auto command = aaxRender (output, 256);
    command.addArray ({ "--set", "ts9DriveKnob=10", "--set", "MasterBypassID=1" });

    ASSERT_TRUE (runs (command));
    EXPECT_EQ (largestDifference (read (output), read (input)), 0.0f);
}

TEST_F (AaxRenderTest, TheAaxStateChunkRestoredInTheVst3BundleRendersTheSame)
{
    // An AAX instance set to a factory preset saves its chunks, as an AAX host saves a session.
    const auto chunks = folder.getChildFile ("chunks");
    juce::StringArray save { aaxHost.getFullPathName(), "state", aaxModule.getFullPathName(), "--save", chunks.getFullPathName() };
    save.addArray (settingsOf (resources.getChildFile (factoryPresetNames().front())));
    ASSERT_TRUE (runs (save));

    // JUCE's chunk is the plug-in's own state chunk: both formats restore it alike.
    const auto stateChunk = chunks.getChildFile ("juce.chunk").getFullPathName();
    const auto viaAax = folder.getChildFile ("aax.wav");
    const auto viaVst3 = folder.getChildFile ("vst3.wav");
    auto aaxCommand = aaxRender (viaAax, 256);
    auto vst3Command = vst3Render (viaVst3, 256);
    aaxCommand.addArray ({ "--chunk", "juce=" + stateChunk });
    vst3Command.addArray ({ "--state-in", stateChunk });

    ASSERT_TRUE (runs (aaxCommand));
    ASSERT_TRUE (runs (vst3Command));

    const auto aaxOutput = read (viaAax);
    EXPECT_EQ (largestDifference (aaxOutput, read (viaVst3)), 0.0f);

    const auto defaultOutput = folder.getChildFile ("default.wav");
    ASSERT_TRUE (runs (aaxRender (defaultOutput, 256)));
    EXPECT_GT (largestDifference (aaxOutput, read (defaultOutput)), 0.0f);
}
