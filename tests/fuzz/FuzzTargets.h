#pragma once

#include "BravikPorviscoAudioProcessor.h"

#include <cstddef>
#include <cstdint>

/** What each fuzz target does with its bytes, shared by the fuzzers and the test that replays
    their corpora, so every input found once stays checked in both builds. */
namespace FuzzTargets
{
/** Bytes as a host's saved chunk: restoring must never crash, leak or hang, and the processor
    must still save a chunk afterwards. */
inline void restoreHostChunk (BravikPorviscoAudioProcessor& processor, const uint8_t* data, size_t size)
{
    processor.setStateInformation (data, (int) juce::jmin (size, (size_t) std::numeric_limits<int>::max()));

    juce::MemoryBlock saved;
    processor.getStateInformation (saved);
}

/** Bytes as a preset file in the user folder: loading must never crash, leak or hang. */
inline void loadPresetFile (BravikPorviscoAudioProcessor& processor, const uint8_t* data, size_t size)
{
    auto& presets = processor.getPresetManager();
    const auto file = presets.userFolder.getChildFile ("Fuzzed.kam");

    if (file.replaceWithData (data, size))
        presets.loadPresetFile (file);
}

/** Bytes as a compare slot's state block (from a host chunk or the state clipboard): applying
    and storing it must never crash, leak or hang. */
inline void applySlotBlock (BravikPorviscoAudioProcessor& processor, const uint8_t* data, size_t size)
{
    const juce::MemoryBlock block (data, size);

    processor.applyStateBlock (block);
    processor.storeSlotBlock (1, block);
}

using Target = void (*) (BravikPorviscoAudioProcessor&, const uint8_t*, size_t);

/** The target of a fuzzer by its name, which is also the name of its corpus folder; null for an unknown name. */
inline Target forFuzzer (const juce::String& fuzzerName)
{
    if (fuzzerName == "StateChunkFuzzer")
        return restoreHostChunk;

    if (fuzzerName == "PresetFileFuzzer")
        return loadPresetFile;

    if (fuzzerName == "SlotBlockFuzzer")
        return applySlotBlock;

    return nullptr;
}
} // namespace FuzzTargets
