#include "AudioPathFuzzTarget.h"
#include "FuzzTargets.h"
#include "TemporaryHome.h"

#include <gtest/gtest.h>

// Every input of the fuzz corpora, the reproducers of past faults among them, goes through the
// entry point its fuzzer feeds. The sanitizer build runs this too: that is where an overrun shows.
namespace
{
juce::Array<juce::File> corpusOf (const juce::String& fuzzerName)
{
    return juce::File (PORVISCO_FUZZ_CORPUS).getChildFile (fuzzerName).findChildFiles (juce::File::findFiles, false);
}

juce::MemoryBlock bytesOf (const juce::File& input)
{
    juce::MemoryBlock bytes;
    EXPECT_TRUE (input.loadFileAsData (bytes)) << input.getFullPathName();
    return bytes;
}
} // namespace

TEST (FuzzCorpusTest, EveryInputGoesThroughItsEntryPointAndLeavesAUsableProcessor)
{
    BravikPorviscoAudioProcessor processor;
    int numInputs = 0;

    // A preset load last: it leaves the slot with a baseline of what it holds, as the window
    // would, where applying a bare block (what the slot fuzzer does) leaves the dirty flag as it was.
    for (const auto* fuzzerName : { "SlotBlockFuzzer", "StateChunkFuzzer", "PresetFileFuzzer" })
    {
        const auto target = FuzzTargets::forFuzzer (fuzzerName);
        ASSERT_NE (target, nullptr) << fuzzerName;

        for (const auto& input : corpusOf (fuzzerName))
        {
            const auto bytes = bytesOf (input);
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

TEST (FuzzCorpusTest, EveryAudioPathInputKeepsItsPromises)
{
    TemporaryHome home;
    const auto inputs = corpusOf ("AudioPathFuzzer");
    EXPECT_GE (inputs.size(), 5);

    for (const auto& input : inputs)
    {
        const auto bytes = bytesOf (input);
        EXPECT_EQ (AudioPathFuzzTarget::run (static_cast<const uint8_t*> (bytes.getData()), bytes.getSize()), juce::String()) << input.getFileName();
    }
}
