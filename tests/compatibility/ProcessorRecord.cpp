/*
 * Reads fixture state chunks and preset files back through new processors and turns what they hold
 * into records: plain parameter values at nine decimals, slot names and flags, and a hash of each
 * render. ofChunk restores the chunk into a fresh processor for the summary and again for each
 * slot, so no slot switch or render carries into the next reading. ofPreset loads its file through
 * the user preset folder of the library.
 */
#include "ProcessorRecord.h"
#include "CompatibilityRecords.h"

#include "BravikPorviscoAudioProcessor.h"
#include "ParameterIds.h"

using namespace CompatibilityRecords;

namespace
{
float plainValue (BravikPorviscoAudioProcessor& processor, const char* id)
{
    // The plain value in the parameter's own units, unlike the normalised values of the bundle
    // record.
    return processor.parameterState.getRawParameterValue (id)->load();
}

juce::String renderHashOf (BravikPorviscoAudioProcessor& processor, double rate)
{
    // The processor is prepared at the record's rate, so the hash depends on the rate. For
    // example, 44100 gives 11025 samples, which makes 22 full blocks of 480 and a last block of
    // 465.
    processor.prepareToPlay (rate, blockSize);
    auto buffer = makeInput (rate);
    juce::MidiBuffer midi;

    for (int start = 0; start < buffer.getNumSamples(); start += blockSize)
    {
        // The block refers into the buffer from start, so processing writes in place and the final
        // hash covers every processed sample.
        juce::AudioBuffer<float> block (buffer.getArrayOfWritePointers(), buffer.getNumChannels(), start, juce::jmin (blockSize, buffer.getNumSamples() - start));
        processor.processBlock (block, midi);
    }

    return hashText (ChainTestSignals::hashOfBits (buffer));
}

std::unique_ptr<juce::XmlElement> recordOf (const char* tag, const juce::String& path, double rate)
{
    auto record = std::make_unique<juce::XmlElement> (tag);
    record->setAttribute ("file", path);
    record->setAttribute ("rate", rate);
    return record;
}

// A new processor with the chunk restored.
std::unique_ptr<BravikPorviscoAudioProcessor> restored (const juce::MemoryBlock& chunk)
{
    auto processor = std::make_unique<BravikPorviscoAudioProcessor>();
    processor->setStateInformation (chunk.getData(), (int) chunk.getSize());
    return processor;
}
} // namespace

namespace ProcessorRecord
{
std::unique_ptr<juce::XmlElement> ofChunk (const juce::File& fixture, const juce::String& path, double rate)
{
    auto record = recordOf ("STATE", path, rate);
    juce::MemoryBlock chunk;
    fixture.getChildFile (path).loadFileAsData (chunk);

    {
        // A processor of its own, so names and flags are read before any slot switch can touch
        // them.
        const auto processor = restored (chunk);
        juce::String nameOfA, nameOfB;
        processor->getSlotPresetNames (nameOfA, nameOfB);

        record->setAttribute ("activeSlot", processor->getActiveSlot());
        record->setAttribute ("nameOfA", nameOfA);
        record->setAttribute ("nameOfB", nameOfB);
        record->setAttribute ("dirtyA", processor->isSlotDirty (0));
        record->setAttribute ("dirtyB", processor->isSlotDirty (1));
        record->setAttribute ("shortcuts", processor->areUiShortcutsEnabled());
    }

    for (int slot = 0; slot < 2; ++slot)
    {
        // A fresh restore for each slot, so slot B is read without A having been switched to or
        // rendered first.
        const auto processor = restored (chunk);

        // Switching makes the slot live, so the values read next are that slot's.
        if (slot == 0)
            processor->switchToA();
        else
            processor->switchToB();

        auto* slotRecord = record->createNewChildElement ("SLOT");
        slotRecord->setAttribute ("index", slot);
        // Read after the switch, whereas dirtyA and dirtyB in the summary were read before any
        // switch.
        slotRecord->setAttribute ("dirty", processor->isSlotDirty (slot));
        addSlotValues (*slotRecord, *processor);
        slotRecord->setAttribute ("renderHash", renderHashOf (*processor, rate));
    }

    return record;
}

std::unique_ptr<juce::XmlElement> ofPreset (const juce::File& fixture, const juce::String& path, double rate)
{
    auto record = recordOf ("PRESET", path, rate);
    BravikPorviscoAudioProcessor processor;
    auto& presets = processor.getPresetManager();

    const auto file = fixture.getChildFile (path);
    const auto inLibrary = presets.getUserPresetFile (file.getFileNameWithoutExtension());
    // When the fixture file already is the library's file, it is loaded in place and not deleted
    // afterwards.
    const auto isCopy = inLibrary != file;

    // The copy replaces any user preset of that name for the time of the load.
    if (isCopy)
        file.copyFileTo (inLibrary);

    presets.loadPresetFile (inLibrary);

    // Deleted after the load, so only the copied file leaves the library again.
    if (isCopy)
        inLibrary.deleteFile();

    juce::String nameOfA, nameOfB;
    processor.getSlotPresetNames (nameOfA, nameOfB);
    // The name the loaded preset gives the active slot; e.g. nameOfB when slot 1 is active.
    record->setAttribute ("name", processor.getActiveSlot() == 0 ? nameOfA : nameOfB);
    record->setAttribute (ParameterIds::bypassOn, valueText (plainValue (processor, ParameterIds::bypassOn)));
    addSlotValues (*record, processor);
    record->setAttribute ("renderHash", renderHashOf (processor, rate));
    return record;
}

void addSlotValues (juce::XmlElement& record, BravikPorviscoAudioProcessor& processor)
{
    // Each attribute is named by its parameter id, so written and read records line up attribute
    // by attribute.
    for (const auto* id : ParameterIds::tracked)
        record.setAttribute (id, valueText (plainValue (processor, id)));
}
} // namespace ProcessorRecord
