#include "FuzzTargets.h"

#include <gtest/gtest.h>

// Every input of the fuzz corpora, the reproducers of past faults among them, goes through the
// entry point its fuzzer feeds. The sanitizer build runs this too: that is where an overrun shows.
TEST (FuzzCorpusTest, EveryInputGoesThroughItsEntryPointAndLeavesAUsableProcessor)
{
    BravikPorviscoAudioProcessor processor;
    const juce::File corpora (PORVISCO_FUZZ_CORPUS);
    int numInputs = 0;

    for (const auto& folder : corpora.findChildFiles (juce::File::findDirectories, false))
    {
        // The AAX parameter chunk's inputs go through the AAX library, in its own tests.
        if (folder.getFileName() == "ControlChunkFuzzer")
            continue;

        const auto target = FuzzTargets::forFuzzer (folder.getFileName());
        ASSERT_NE (target, nullptr) << folder.getFileName();

        for (const auto& input : folder.findChildFiles (juce::File::findFiles, false))
        {
            juce::MemoryBlock bytes;
            ASSERT_TRUE (input.loadFileAsData (bytes));
            target (processor, static_cast<const uint8_t*> (bytes.getData()), bytes.getSize());
            ++numInputs;
        }
    }

    EXPECT_GE (numInputs, 20);

    // Whatever the corpora did, the processor still saves a chunk that a fresh one takes.
    juce::MemoryBlock saved;
    processor.getStateInformation (saved);
    BravikPorviscoAudioProcessor restored;
    restored.setStateInformation (saved.getData(), (int) saved.getSize());

    juce::MemoryBlock savedAgain;
    restored.getStateInformation (savedAgain);
    EXPECT_EQ (savedAgain, saved);
}
