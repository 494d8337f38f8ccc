// Writes the compatibility fixture's host state chunks and preset files with the processor of the
// build it is compiled in, and what that processor reads back from them and renders
// (processor-records.xml); scripts/make-compatibility-fixture builds it at an earlier commit and
// runs it with HOME in a temporary folder, where the processor keeps its presets.
//
//   WriteProcessorFixture <fixture folder> <commit>

#include "CompatibilityRecords.h"
#include "ProcessorRecord.h"

#include "BravikPorviscoAudioProcessor.h"
#include "ParameterIds.h"

#include <iostream>

namespace
{
namespace id = ParameterIds;
using Values = std::vector<std::pair<const char*, float>>;

void set (BravikPorviscoAudioProcessor& processor, const Values& values)
{
    for (const auto& [parameterId, value] : values)
    {
        auto& parameter = *processor.parameterState.getParameter (parameterId);
        parameter.setValueNotifyingHost (parameter.convertTo0to1 (value));
    }
}

// A slot's parameters as the processor holds them when the chunk is written.
std::unique_ptr<juce::XmlElement> slotValues (BravikPorviscoAudioProcessor& processor)
{
    auto values = std::make_unique<juce::XmlElement> ("SLOT");
    values->setAttribute ("index", processor.getActiveSlot());
    ProcessorRecord::addSlotValues (*values, processor);
    return values;
}

// A processor as a host has it once it plays: prepared, so both compare slots hold a state.
std::unique_ptr<BravikPorviscoAudioProcessor> playingProcessor()
{
    auto processor = std::make_unique<BravikPorviscoAudioProcessor>();
    processor->prepareToPlay (48000.0, CompatibilityRecords::blockSize);
    return processor;
}

const Values limiterSafeOffTheSteps {
    { id::limiterButton, 1.0f },
    { id::inputGain, -3.7f },
    { id::outputGain, 2.25f },
    { id::ts9DriveKnob, 6.35f },
    { id::ts9ToneKnob, 2.2f },
    { id::ts9BiteKnob, 7.77f },
    { id::ts9LevelKnob, 4.44f },
    { id::hpfHz, 123.4f },
    { id::lpfHz, 12345.6f },
    { id::filterButton, 1.0f },
    { id::wetPolarity, 0.0f },
    { id::msDelayForPhase, 1.23f },
    { id::globalMix, 73.5f },
    { id::channelMode, 1.0f },
};

const Values limiterAggroAtTheEnds {
    { id::limiterButton, 2.0f },
    { id::inputGain, 30.0f },
    { id::outputGain, -30.0f },
    { id::ts9DriveKnob, 10.0f },
    { id::ts9ToneKnob, 0.0f },
    { id::ts9BiteKnob, 10.0f },
    { id::ts9LevelKnob, -24.0f },
    { id::hpfHz, 20000.0f },
    { id::lpfHz, 10.0f },
    { id::filterButton, 0.0f },
    { id::wetPolarity, 1.0f },
    { id::msDelayForPhase, 6.0f },
    { id::globalMix, 100.0f },
    { id::channelMode, 0.0f },
};

const Values limiterOffAtTheOtherEnds {
    { id::limiterButton, 0.0f },
    { id::inputGain, -30.0f },
    { id::outputGain, 30.0f },
    { id::ts9DriveKnob, 0.0f },
    { id::ts9ToneKnob, 10.0f },
    { id::ts9BiteKnob, 0.0f },
    { id::ts9LevelKnob, 24.0f },
    { id::hpfHz, 10.0f },
    { id::lpfHz, 20000.0f },
    { id::filterButton, 1.0f },
    { id::wetPolarity, 1.0f },
    { id::msDelayForPhase, 0.0f },
    { id::globalMix, 100.0f },
    { id::channelMode, 1.0f },
};

// A slot block of values as odd as a state's text may hold: off the steps, out of range, in
// other notations, with spaces, one missing.
juce::MemoryBlock oddBlock()
{
    const std::pair<const char*, const char*> texts[] {
        { id::inputGain, "-0.004" },
        { id::outputGain, " 5.5 " },
        { id::ts9DriveKnob, "3.14159265" },
        { id::ts9ToneKnob, "1e1" },
        { id::ts9BiteKnob, "0.0049" },
        { id::ts9LevelKnob, "99" },
        { id::limiterButton, "1.6" },
        { id::channelMode, "1" },
        { id::hpfHz, "33.333333" },
        { id::lpfHz, "1e9" },
        { id::filterButton, "0" },
        { id::wetPolarity, "0.7" },
        { id::msDelayForPhase, "0.005" },
    };
    juce::ValueTree tree (BravikPorviscoAudioProcessor::stateType);

    for (const auto& [parameterId, text] : texts)
        tree.appendChild (juce::ValueTree ("PARAM", { { "id", parameterId }, { "value", text } }), nullptr);

    juce::MemoryBlock block;
    juce::AudioProcessor::copyXmlToBinary (*tree.createXml(), block);
    return block;
}

struct WrittenState
{
    juce::MemoryBlock chunk;
    juce::XmlElement slots { "SLOTS" }; // each slot's values as written
};

// A active: the limiter Safe and values off the knobs' steps, named after a user preset and changed
// since; B the limiter Aggro and every value at an end of its range, clean under a factory
// preset's name. Bypass on.
WrittenState withAActive()
{
    WrittenState written;
    const auto processor = playingProcessor();

    processor->switchToB();
    set (*processor, limiterAggroAtTheEnds);
    processor->setSlotPresetName (1, "Factory/All At Eleven");
    processor->captureSlotBaseline (1);
    written.slots.addChildElement (slotValues (*processor).release());

    processor->switchToA();
    set (*processor, limiterSafeOffTheSteps);
    processor->setSlotPresetName (0, "User/Compat Odd");
    processor->captureSlotBaseline (0);
    set (*processor, { { id::ts9DriveKnob, 6.5f }, { id::bypassOn, 1.0f } });
    written.slots.insertChildElement (slotValues (*processor).release(), 0);

    processor->getStateInformation (written.chunk);
    return written;
}

// B the limiter Off and every value at the other end of its range, clean under a name of letters
// from other scripts and symbols, and active; A the odd values as their text stands, under a user
// preset's name. Bypass on.
WrittenState withBActive()
{
    WrittenState written;
    const auto processor = playingProcessor();

    processor->switchToB();
    set (*processor, limiterOffAtTheOtherEnds);
    processor->setSlotPresetName (1, juce::String::fromUTF8 ("User/Ünïcødé ✓ — Ω 9/10"));
    processor->captureSlotBaseline (1);
    set (*processor, { { id::bypassOn, 1.0f } });
    written.slots.addChildElement (slotValues (*processor).release());

    // Stored into the slot that is not active, the block stays as it is until the chunk is written;
    // its values are what a processor makes of them.
    processor->storeSlotBlock (0, oddBlock());
    processor->setSlotPresetName (0, "User/Odd Text");
    const auto reader = playingProcessor();
    reader->storeSlotBlock (0, oddBlock());
    written.slots.insertChildElement (slotValues (*reader).release(), 0);

    processor->getStateInformation (written.chunk);
    return written;
}

struct WrittenPreset
{
    juce::File file;
    juce::XmlElement values { "PRESET" }; // its name and values as written
};

// Saves the parameters as a user preset of that name.
WrittenPreset savePreset (const Values& values, const juce::String& name)
{
    WrittenPreset written;
    const auto processor = playingProcessor();
    set (*processor, values);

    written.file = processor->getPresetManager().getUserPresetFile (name);
    written.values.setAttribute ("name", "User/" + name);
    written.values.setAttribute (id::bypassOn, CompatibilityRecords::valueText (processor->parameterState.getRawParameterValue (id::bypassOn)->load()));
    ProcessorRecord::addSlotValues (written.values, *processor);

    juce::String error;

    if (! processor->getPresetManager().savePresetFile (written.file, error))
        std::cerr << name << ": " << error << "\n";

    return written;
}

// The values as written against those the processor read back: none may differ.
bool readBackAsWritten (const juce::XmlElement& written, const juce::XmlElement& record)
{
    auto agree = true;

    for (int i = 0; i < written.getNumAttributes(); ++i)
    {
        if (written.getAttributeValue (i) != record.getStringAttribute (written.getAttributeName (i)))
        {
            std::cerr << record.getStringAttribute ("file") << ": " << written.getAttributeName (i) << " written " << written.getAttributeValue (i)
                      << ", read back " << record.getStringAttribute (written.getAttributeName (i)) << "\n";
            agree = false;
        }
    }

    return agree;
}
} // namespace

int main (int argc, char** argv)
{
    if (argc != 3)
    {
        std::cerr << "usage: WriteProcessorFixture <fixture folder> <commit>\n";
        return 2;
    }

    const juce::ScopedJuceInitialiser_GUI juce;
    const auto fixture = juce::File::getCurrentWorkingDirectory().getChildFile (argv[1]);
    juce::XmlElement records ("PROCESSOR_RECORDS");
    records.setAttribute ("commit", argv[2]);
    auto agree = true;

    const auto writeState = [&] (const juce::String& path, double rate, const WrittenState& written) {
        fixture.getChildFile (path).getParentDirectory().createDirectory();
        fixture.getChildFile (path).replaceWithData (written.chunk.getData(), written.chunk.getSize());
        auto record = ProcessorRecord::ofChunk (fixture, path, rate);

        for (int slot = 0; slot < 2; ++slot)
            agree = readBackAsWritten (*written.slots.getChildElement (slot), *record->getChildElement (slot)) && agree;

        records.addChildElement (record.release());
    };

    writeState ("states/a-active.chunk", 44100.0, withAActive());
    writeState ("states/b-active.chunk", 96000.0, withBActive());

    const auto writePreset = [&] (const Values& values, const juce::String& name, double rate) {
        const auto path = "presets/" + name + ".kam";
        const auto written = savePreset (values, name);
        fixture.getChildFile (path).getParentDirectory().createDirectory();
        written.file.copyFileTo (fixture.getChildFile (path));

        auto record = ProcessorRecord::ofPreset (fixture, path, rate);
        agree = readBackAsWritten (written.values, *record) && agree;
        records.addChildElement (record.release());
    };

    Values extreme = limiterAggroAtTheEnds;
    extreme.push_back ({ id::globalMix, 0.0f });
    extreme.push_back ({ id::bypassOn, 1.0f });
    writePreset (extreme, "Compat Extreme", 48000.0);

    Values safe = limiterSafeOffTheSteps;
    safe.push_back ({ id::bypassOn, 0.0f });
    writePreset (safe, "Compat Safe", 44100.0);

    if (! records.writeTo (fixture.getChildFile ("processor-records.xml")))
        return 1;

    return agree ? 0 : 1;
}
