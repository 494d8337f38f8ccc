#pragma once

#include "BinaryXml.h"
#include "BravikPorviscoAudioProcessor.h"
#include "ChainTestSignals.h"
#include "ChangeMessages.h"
#include "FolderWalk.h"
#include "HostStateChunk.h"

#include <gtest/gtest.h>

/** Sets a parameter to a plain value, snapped to its range, as host automation would. */
inline void setPlainValue (BravikPorviscoAudioProcessor& processor, const char* id, float value)
{
    auto& parameter = *processor.parameterState.getParameter (id);
    parameter.setValueNotifyingHost (parameter.convertTo0to1 (value));
}

inline float plainValue (BravikPorviscoAudioProcessor& processor, const char* id)
{
    return processor.parameterState.getRawParameterValue (id)->load();
}

/** A host chunk whose slots hold the given blocks as they are, with the given slot active. */
inline juce::MemoryBlock hostChunkOf (const juce::MemoryBlock& blockOfA, const juce::MemoryBlock& blockOfB, int activeSlot = 0)
{
    HostStateChunk::Contents contents;
    contents.activeSlot = activeSlot;
    contents.blocks = { blockOfA, blockOfB };

    juce::MemoryBlock chunk;
    HostStateChunk::write (contents, chunk);
    return chunk;
}

/** No state change was left open: parameter changes are judged again, and audio runs through
    the chain. Prepares the processor and takes a baseline of its active slot on the way. */
inline void expectNoStateChangeLeftOpen (BravikPorviscoAudioProcessor& processor)
{
    setPlainValue (processor, "bypassOn", 0.0f);
    setPlainValue (processor, "globalMix", 100.0f);
    processor.prepareToPlay (48000.0, 64);
    processor.captureSlotBaseline (processor.getActiveSlot());
    setPlainValue (processor, "ts9DriveKnob", plainValue (processor, "ts9DriveKnob") < 5.0f ? 9.0f : 1.0f);
    EXPECT_TRUE (processor.isSlotDirty (processor.getActiveSlot()));

    const auto input = ChainTestSignals::makeNoise (2, 64, 0.5f);
    auto output = input;
    juce::MidiBuffer midi;
    processor.processBlock (output, midi);
    EXPECT_FALSE (ChainTestSignals::isBitIdentical (output, input));
}

/** The names of the regular files directly in the folder, sorted: what a write left there. */
inline juce::StringArray fileNamesIn (const juce::File& folder)
{
    juce::StringArray names;

    for (const auto& file : FolderWalk::findRegularFiles (folder, false))
        names.add (file.getFileName());

    names.sort (false);
    return names;
}
