#include "BravikPorviscoAudioProcessor.h"
#include "EngineTestHelpers.h"
#include "FactoryPresetStates.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iomanip>
#include <sstream>
#include <vector>

// Pins the chain's output to the bit: every factory preset, and settings that reach what the
// presets leave out, rendered at two rates through the processor, each render's samples hashed.
// Every kernel, build and platform gives every sample the same bits, so one table serves them all,
// and any change of a single output bit fails here. When the output is meant to change, the
// failure prints the table as it reads now: paste it below, in a commit that says why the output
// changed.

namespace
{
constexpr double rates[] { 44100.0, 96000.0 };
constexpr int blockSize = 480; // runs of frames end inside blocks

struct RenderHashes
{
    std::string name;
    uint64_t at44100, at96000;
};

// clang-format off
const RenderHashes storedHashes[] {
    { "All At Eleven", 0x6750624caeed8031, 0x5203ed2aeb11f2d8 },
    { "Bass Grind", 0x550b29db5cbc0674, 0x1d8b7400878f0a51 },
    { "Classic Tubescreamer", 0x40847c65c02fb4a3, 0xd30cb5fd3854d0d2 },
    { "Clicky Kick", 0x029e410ced731348, 0xfda2bc39aa871370 },
    { "Crunchy Vox", 0xcbf97877ae08cb3c, 0x546d0c5d13364ab4 },
    { "Default", 0x949e53867efa1a41, 0x65638ec698460c0b },
    { "Drum Rooms Push", 0x266264e39d703b6f, 0x76e284512adf171e },
    { "Porvisc Push", 0x135c0f385a19bcf2, 0x506887bf58c4c735 },
    { "Overheads Detail", 0xcce21212cd91ec4e, 0x6e1d4fe595619992 },
    { "Snappy Snare", 0x32c57c29b9ac1ae3, 0x4d26ab982f9ca3ca },
    { "loud", 0x9863d8eb0058568b, 0x4cfd22f7f535296f },
    { "loud, mono", 0x77207af73a5b9b10, 0xba45bb115cd972c3 },
    { "limiter Safe", 0xd24ff62a6c61d29e, 0x534502a7592d6376 },
    { "limiter Aggro", 0x1996c1432668d75e, 0x853c213d57f77d01 },
    { "wet path", 0xaa3f9408ffd8e5f8, 0x2f6409ccc264a969 },
};
// clang-format on

/** Noise from juce::Random, quiet, then moderate, then loud (+6 dBFS peaks), then moderate again,
    times a level: no maths library goes into it, so it is the same on every platform. */
juce::AudioBuffer<float> makeInput (int numChannels, double rate, float level)
{
    const auto numSamples = (int) (rate / 2);
    auto input = ChainTestSignals::makeNoise (numChannels, numSamples, level);
    const float segmentLevels[] { 0.05f, 0.5f, 2.0f, 0.5f };

    for (int segment = 0; segment < 4; ++segment)
        input.applyGain (segment * numSamples / 4, numSamples / 4, segmentLevels[segment]);

    return input;
}

struct RenderCase
{
    std::string name;
    std::function<void (BravikPorviscoAudioProcessor&)> setUp;
    float inputLevel = 1.0f;
    int numChannels = 2;
};

/** Every factory preset; the default settings with the input 18 dB louder, which keeps the
    compressor before the clipper working, on two channels and on one; each limiter mode driven by
    the output gain; and the wet path's delay, phase flip and mix with the movable filters after
    the pedal. */
std::vector<RenderCase> renderCases()
{
    std::vector<RenderCase> cases;

    forEachFactoryPreset ([&] (const juce::String& name, const juce::ValueTree& state) {
        cases.push_back ({ name.toStdString(), [state] (auto& processor) { processor.parameterState.replaceState (state.createCopy()); } });
    });

    const auto setting = [] (std::vector<std::pair<const char*, float>> values) {
        return [values] (BravikPorviscoAudioProcessor& processor) {
            for (const auto& [id, value] : values)
                setPlainValue (processor, id, value);
        };
    };

    cases.push_back ({ "loud", setting ({}), 8.0f });
    cases.push_back ({ "loud, mono", setting ({}), 8.0f, 1 });
    cases.push_back ({ "limiter Safe", setting ({ { ParameterIds::limiterButton, 1.0f }, { ParameterIds::outputGain, 12.0f } }) });
    cases.push_back ({ "limiter Aggro", setting ({ { ParameterIds::limiterButton, 2.0f }, { ParameterIds::outputGain, 12.0f } }) });
    cases.push_back ({ "wet path", setting ({ { ParameterIds::filterButton, 1.0f }, { ParameterIds::hpfHz, 150.0f }, { ParameterIds::lpfHz, 6000.0f }, { ParameterIds::msDelayForPhase, 2.5f }, { ParameterIds::wetPolarity, 1.0f }, { ParameterIds::globalMix, 60.0f } }) });
    return cases;
}

/** The case's output at a rate: settled first, then, past the middle of the loud part, the pedal's
    knobs and the cutoffs move, so that the ramps run too. */
juce::AudioBuffer<float> render (const RenderCase& renderCase, double rate)
{
    BravikPorviscoAudioProcessor processor;
    renderCase.setUp (processor);
    processor.prepareToPlay (rate, blockSize);

    auto buffer = makeInput (renderCase.numChannels, rate, renderCase.inputLevel);
    const auto moveAt = buffer.getNumSamples() * 5 / 8 / blockSize;
    juce::MidiBuffer midi;

    for (int index = 0, start = 0; start < buffer.getNumSamples(); ++index, start += blockSize)
    {
        if (index == moveAt)
            for (const auto& [id, value] : { std::pair { ParameterIds::ts9DriveKnob, 8.5f }, { ParameterIds::ts9ToneKnob, 3.0f }, { ParameterIds::ts9BiteKnob, 6.0f }, { ParameterIds::hpfHz, 140.0f }, { ParameterIds::lpfHz, 7000.0f } })
                setPlainValue (processor, id, value);

        juce::AudioBuffer<float> block (buffer.getArrayOfWritePointers(), buffer.getNumChannels(), start, std::min (blockSize, buffer.getNumSamples() - start));
        processor.processBlock (block, midi);
    }

    return buffer;
}

std::string hex (uint64_t value)
{
    std::ostringstream text;
    text << "0x" << std::hex << std::setw (16) << std::setfill ('0') << value;
    return text.str();
}

/** The table as its source reads. */
std::string sourceOf (const std::vector<RenderHashes>& table)
{
    std::ostringstream text;

    for (const auto& row : table)
        text << "    { \"" << row.name << "\", " << hex (row.at44100) << ", " << hex (row.at96000) << " },\n";

    return text.str();
}
} // namespace

TEST (BravikPorviscoAudioProcessorRenderHashTest, EveryFactoryPresetAndSettingRendersTheStoredBits)
{
    std::vector<RenderHashes> rendered;

    for (const auto& renderCase : renderCases())
        rendered.push_back ({ renderCase.name, ChainTestSignals::hashOfBits (render (renderCase, rates[0])), ChainTestSignals::hashOfBits (render (renderCase, rates[1])) });

    // Row by row, so that each changed or new case shows; the table printed at the end drops removed ones.
    auto allStored = rendered.size() == std::size (storedHashes);

    for (const auto& row : rendered)
    {
        const auto stored = std::find_if (std::begin (storedHashes), std::end (storedHashes), [&] (const auto& s) { return s.name == row.name; });

        if (stored == std::end (storedHashes) || stored->at44100 != row.at44100 || stored->at96000 != row.at96000)
        {
            ADD_FAILURE() << row.name << " renders " << hex (row.at44100) << " and " << hex (row.at96000)
                          << (stored != std::end (storedHashes) ? ", stored: " + hex (stored->at44100) + " and " + hex (stored->at96000) : ", not stored");
            allStored = false;
        }
    }

    if (! allStored)
        FAIL() << "If the output is meant to change, the stored hashes now read:\n"
               << sourceOf (rendered);
}
