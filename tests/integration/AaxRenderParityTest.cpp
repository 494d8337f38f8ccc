#include "HostToolRuns.h"

// The AAX module and the VST3 bundle are one plug-in: rendered by the two host tools with the
// same settings and block size, they give the same samples.

using namespace HostToolRuns;

namespace
{
const juce::File aaxHost { PORVISCO_AAX_HOST };
const juce::File aaxModule { PORVISCO_AAX_MODULE };
const juce::File testHost { PORVISCO_TEST_HOST };
const juce::File vst3Bundle { PORVISCO_VST3_BUNDLE };

/** The render commands of the two host tools. */
class AaxRenderTest : public RenderTest
{
protected:
    juce::StringArray aaxRender (const juce::File& output, int blockSize) const
    {
        return { aaxHost.getFullPathName(), "render", aaxModule.getFullPathName(), input.getFullPathName(), output.getFullPathName(), "--block", juce::String (blockSize) };
    }

    juce::StringArray vst3Render (const juce::File& output, int blockSize) const
    {
        return { testHost.getFullPathName(), "render", vst3Bundle.getFullPathName(), input.getFullPathName(), output.getFullPathName(), "--block", juce::String (blockSize), "--after-prepare" };
    }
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

INSTANTIATE_TEST_SUITE_P (FactoryPresets, AaxRenderParity, ::testing::ValuesIn (factoryPresetNames()), [] (const auto& preset) { return testNameOf (preset.param); });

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
