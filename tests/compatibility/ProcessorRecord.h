#pragma once

#include <juce_core/juce_core.h>

#include <memory>

class BravikPorviscoAudioProcessor;

/** What a new processor reads back from a host state chunk or a preset file of the compatibility
    fixture (fixture/README.md), and the audio it renders from it, as a record of
    CompatibilityRecords. The fixture's writer and the tests make records alike. */
namespace ProcessorRecord
{
/** From the chunk at `path` in the fixture folder: the active slot, both slots' names, dirty flags
    and the shortcut switch; then, for each slot (the other one switched to), its dirty flag, its
    14 parameters and the hash of its render at the rate. */
std::unique_ptr<juce::XmlElement> ofChunk (const juce::File& fixture, const juce::String& path, double rate);

/** From the preset file at `path`, loaded from the user folder of the library (where a copy of
    it goes): the name the active slot takes, the 15 parameters and the hash of the render. */
std::unique_ptr<juce::XmlElement> ofPreset (const juce::File& fixture, const juce::String& path, double rate);

/** The values of the 14 parameters a slot holds (all but bypassOn), as the processor has them live. */
void addSlotValues (juce::XmlElement& record, BravikPorviscoAudioProcessor& processor);
} // namespace ProcessorRecord
