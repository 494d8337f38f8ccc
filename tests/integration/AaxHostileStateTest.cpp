#include "HostileInputs.h"
#include "TemporaryHome.h"
#include "ToolRuns.h"

#include <gtest/gtest.h>
#include <juce_audio_processors/juce_audio_processors.h>

// A hostile saved state restored into the AAX module by the AAX host, as an AAX host restores a
// project through JUCE's 'juce' chunk.

TEST (AaxHostileStateTest, TheModuleKeepsOnlyTheParametersOfAStateAndSavesAtOnce)
{
    // The AAX host writes its presets into this home too, not the user's.
    const TemporaryHome home;
    const auto& folder = home.getFolder();

    // The widest of the states: restoring and saving it once took the AAX host 35 s.
    const auto widest = HostileInputs::withForeignContent().front();
    const auto state = folder.getChildFile ("state.bin");
    ASSERT_TRUE (state.replaceWithData (widest.bytes.getData(), widest.bytes.getSize()));
    const auto chunks = folder.getChildFile ("chunks");
    const juce::StringArray command { juce::File (PORVISCO_AAX_HOST).getFullPathName(), "state", juce::File (PORVISCO_AAX_MODULE).getFullPathName(),
                                      "--chunk", "juce=" + state.getFullPathName(), "--save", chunks.getFullPathName() };

    // A process of its own, started, loaded and ended within twice the time.
    const auto start = endedChildrenCpuMilliseconds();
    ASSERT_TRUE (runs (command));
    EXPECT_LT (endedChildrenCpuMilliseconds() - start, 2.0 * HostileInputs::maxMilliseconds);

    juce::MemoryBlock saved;
    ASSERT_TRUE (chunks.getChildFile ("juce.chunk").loadFileAsData (saved));
    const auto chunk = juce::AudioProcessor::getXmlFromBinary (saved.getData(), (int) saved.getSize());
    ASSERT_NE (chunk, nullptr);
    EXPECT_EQ (HostileInputs::foreignContentInSlotsOf (*chunk), "");
}
