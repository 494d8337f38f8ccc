#include "AudioFileIO.h"
#include "ChainTestSignals.h"
#include "HostileInputs.h"
#include "PluginTestHost.h"
#include "ThreadCpuTime.h"
#include "ToolRuns.h"

#include <gtest/gtest.h>
#include <juce_audio_processors/juce_audio_processors.h>

// Hostile saved states restored into the built bundle by the test host, as a host restores a
// project: through JUCE's VST3 client, trailer check included.

namespace
{
const juce::File testHost { PORVISCO_TEST_HOST };
const juce::File vst3Bundle { PORVISCO_VST3_BUNDLE };

class HostileStateTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE (folder.createDirectory());
        ASSERT_TRUE (AudioFileIO::writeWav (input, ChainTestSignals::makeSweep (2, 4800, 48000.0, 0.7f), 48000.0));
    }

    void TearDown() override { folder.deleteRecursively(); }

    /** Renders the input through the bundle with extra arguments into a file named after them. */
    juce::File render (const juce::String& name, const juce::StringArray& arguments)
    {
        const auto output = folder.getChildFile (name + ".wav");
        output.deleteFile();
        juce::StringArray command { testHost.getFullPathName(), "render", vst3Bundle.getFullPathName(), input.getFullPathName(), output.getFullPathName() };
        command.addArray (arguments);
        EXPECT_TRUE (runs (command)) << name;
        return output;
    }

    juce::File write (const juce::String& name, const juce::MemoryBlock& bytes) const
    {
        const auto file = folder.getChildFile (name);
        EXPECT_TRUE (file.replaceWithData (bytes.getData(), bytes.getSize()));
        return file;
    }

    // Named at random: the tests run in parallel processes.
    const juce::File folder = juce::File::getSpecialLocation (juce::File::tempDirectory).getChildFile ("porvisco-hostile-" + juce::String::toHexString (juce::Random::getSystemRandom().nextInt64()));
    const juce::File input = folder.getChildFile ("input.wav");
};

/** The plug-in's side of a state the test host saved: the plug-in's chunk, then the trailer of JUCE's VST3 client. */
juce::MemoryBlock componentStateOf (const juce::File& savedState)
{
    juce::MemoryBlock hosted;
    savedState.loadFileAsData (hosted);
    return PluginTestHost::componentStateOf (hosted);
}
} // namespace

TEST_F (HostileStateTest, TheBundleRefusesEveryHostileStateAndRendersAsWithoutIt)
{
    const auto plain = render ("plain", {});

    for (const auto& hostile : HostileInputs::all())
    {
        if (hostile.entry != HostileInputs::Entry::hostState)
            continue;

        const auto state = write ("state.bin", hostile.bytes);
        EXPECT_TRUE (render ("restored", { "--state-in", state.getFullPathName() }).hasIdenticalContentTo (plain)) << hostile.name;
    }
}

TEST (HostileStateForeignContentTest, TheBundleKeepsOnlyTheParametersOfAStateAndSavesAtOnce)
{
    PluginTestHost host (vst3Bundle);
    ASSERT_TRUE (host.isLoaded()) << host.getError();
    host.prepare (48000.0, 512);
    ASSERT_TRUE (host.setParameter ("ts9DriveKnob", HostileInputs::parameterValue));
    const auto driveOfTheStates = host.getParameterText ("ts9DriveKnob");

    for (const auto& input : HostileInputs::withForeignContent())
    {
        if (input.entry != HostileInputs::Entry::hostState)
            continue;

        SCOPED_TRACE (input.name);
        host.setParameter ("ts9DriveKnob", 7.5f);

        // The save took a minute, and every later one again.
        const auto start = threadCpuMilliseconds();
        host.restoreComponentState (input.bytes);
        const auto chunk = host.savedChunk();
        EXPECT_LT (threadCpuMilliseconds() - start, HostileInputs::maxMilliseconds);

        EXPECT_EQ (host.getParameterText ("ts9DriveKnob"), driveOfTheStates);
        ASSERT_NE (chunk, nullptr);
        EXPECT_EQ (HostileInputs::foreignContentInSlotsOf (*chunk), "");
    }
}

TEST (HostileStateCorpusTest, EveryStateOfTheFuzzCorpusRestoresIntoTheBundleAndItStillSaves)
{
    // The VST3 state fuzzer's corpus, replayed in this build as the fuzzer feeds it in the sanitizer build.
    PluginTestHost host (vst3Bundle);
    ASSERT_TRUE (host.isLoaded()) << host.getError();
    const auto inputs = juce::File (PORVISCO_FUZZ_CORPUS).getChildFile ("Vst3StateFuzzer").findChildFiles (juce::File::findFiles, false);
    EXPECT_GE (inputs.size(), 7);

    for (const auto& input : inputs)
    {
        juce::MemoryBlock bytes;
        ASSERT_TRUE (input.loadFileAsData (bytes));
        host.restoreComponentState (bytes);
        EXPECT_GT (host.saveState().getSize(), 0u) << input.getFileName();
    }
}

TEST_F (HostileStateTest, AStateWhoseTrailerAloneIsDamagedStillRestoresThePlugIn)
{
    const auto saved = folder.getChildFile ("saved.bin");
    const auto driven = render ("driven", { "--set", "ts9DriveKnob=9", "--state-out", saved.getFullPathName() });

    auto component = componentStateOf (saved);
    const auto trailerSize = juce::String ("JUCEPrivateData").length() + 8;
    ASSERT_GT (component.getSize(), (size_t) trailerSize);

    // As saved, the trailer is whole and restores as it was written.
    EXPECT_TRUE (render ("whole", { "--state-in", write ("whole.bin", component).getFullPathName() }).hasIdenticalContentTo (driven));
    EXPECT_FALSE (render ("plain", {}).hasIdenticalContentTo (driven));

    // A section size that does not fit: the whole state goes to the plug-in, which reads its chunk.
    const auto wrapped = (juce::int64) (0 - (juce::uint64) 4000000);
    component.copyFrom (&wrapped, (int) component.getSize() - trailerSize, sizeof (wrapped));
    EXPECT_TRUE (render ("damaged", { "--state-in", write ("damaged.bin", component).getFullPathName() }).hasIdenticalContentTo (driven));
}
