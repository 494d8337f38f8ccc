#pragma once

#include "BravikPorviscoAudioProcessor.h"
#include "ParameterIds.h"

#include <juce_audio_basics/juce_audio_basics.h>

/** What the benchmarks and the instruction-count driver measure: a stereo processor at 48 kHz
    (one case at 768 kHz) fed 512-sample blocks of a fixed programme, in the situations that cost
    differently. */
namespace BenchCases
{
constexpr int blockSize = 512;

/** The fixed programme at a rate: a guitar-like low note with an upper partial and a little
    noise, peaking around -6 dBFS times the level, the same on every run. */
inline juce::AudioBuffer<float> makeSignal (int numChannels, int numSamples, double sampleRate, float level)
{
    juce::AudioBuffer<float> signal (numChannels, numSamples);
    juce::Random random (1234);

    for (int i = 0; i < numSamples; ++i)
    {
        const auto t = (double) i / sampleRate;
        const auto tone = 0.35 * std::sin (juce::MathConstants<double>::twoPi * 110.0 * t) + 0.12 * std::sin (juce::MathConstants<double>::twoPi * 3300.0 * t);

        for (int ch = 0; ch < numChannels; ++ch)
            signal.setSample (ch, i, level * ((float) tone + 0.02f * (random.nextFloat() - 0.5f)));
    }

    return signal;
}

/** A processor's raw parameter values, looked up once, as a host holds its parameters: writing
    one is what host automation does before a block, and costs no look-up in the measurement. */
class RawParameters
{
public:
    explicit RawParameters (BravikPorviscoAudioProcessor& processor)
    {
        for (size_t i = 0; i < values.size(); ++i)
            values[i] = processor.parameterState.getRawParameterValue (ParameterIds::rawOrder[i]);
    }

    void set (ParameterIds::RawIndex index, float value) const { values[(size_t) index]->store (value); }

private:
    std::array<std::atomic<float>*, ParameterIds::numParameters> values;
};

struct Case
{
    const char* name;
    int numChannels;
    float level;                                           // of the programme: 8 (+18 dB) keeps the compressor in front of the clipper engaged
    void (*setUp) (const RawParameters&);                  // before prepareToPlay
    void (*beforeBlock) (const RawParameters&, int block); // moves parameters
    double sampleRate = 48000.0;
};

inline void nothingToSet (const RawParameters&) {}
inline void nothingMoves (const RawParameters&, int) {}

inline const Case cases[] {
    { "settled", 2, 1.0f, nothingToSet, nothingMoves },
    { "driveRamping", 2, 1.0f, nothingToSet, [] (const RawParameters& p, int block) { p.set (ParameterIds::rawDrive, block % 2 == 0 ? 4.0f : 6.0f); } },
    { "cutoffsRamping", 2, 1.0f, nothingToSet, [] (const RawParameters& p, int block) {
         p.set (ParameterIds::rawHpf, block % 2 == 0 ? 80.0f : 120.0f);
         p.set (ParameterIds::rawLpf, block % 2 == 0 ? 8000.0f : 12000.0f);
     } },
    { "loud", 2, 8.0f, nothingToSet, nothingMoves },
    { "limiterOn", 2, 1.0f, [] (const RawParameters& p) {
         p.set (ParameterIds::rawLimiter, 1.0f);
         p.set (ParameterIds::rawOutputGain, 12.0f); // so that it limits
     },
      nothingMoves },
    { "mono", 1, 1.0f, nothingToSet, nothingMoves },
    { "settled768k", 2, 1.0f, nothingToSet, nothingMoves, 768000.0 }, // the pedal's filters in double precision
    { "automation", 2, 1.0f, nothingToSet, [] (const RawParameters& p, int block) {
         // As an automation lane plays: the pedal's knobs and the output gain on slow sweeps,
         // a new value before every block.
         const auto sweep = (float) std::abs (block % 64 - 32) / 32.0f;
         p.set (ParameterIds::rawDrive, 3.0f + 4.0f * sweep);
         p.set (ParameterIds::rawTone, 2.0f + 6.0f * sweep);
         p.set (ParameterIds::rawBite, 8.0f * sweep);
         p.set (ParameterIds::rawLevel, -6.0f + 6.0f * sweep);
         p.set (ParameterIds::rawOutputGain, -3.0f * sweep);
     } },
};

inline const Case* findCase (const juce::String& name)
{
    for (const auto& c : cases)
        if (name == c.name)
            return &c;

    return nullptr;
}

/** A processor prepared for a case, with the case's programme and a block to process it in. */
struct Run
{
    explicit Run (const Case& c)
        : benchCase (c),
          source (makeSignal (c.numChannels, blockSize * 64, c.sampleRate, c.level)),
          buffer (c.numChannels, blockSize)
    {
        c.setUp (parameters);
        processor.prepareToPlay (c.sampleRate, blockSize);
    }

    /** Processes the next block of the programme. */
    void processNextBlock()
    {
        const auto offset = (block % (source.getNumSamples() / blockSize)) * blockSize;

        for (int ch = 0; ch < buffer.getNumChannels(); ++ch)
            buffer.copyFrom (ch, 0, source, ch, offset, blockSize);

        benchCase.beforeBlock (parameters, block);
        processor.processBlock (buffer, midi);
        ++block;
    }

    const Case& benchCase;
    BravikPorviscoAudioProcessor processor;
    const RawParameters parameters { processor };
    const juce::AudioBuffer<float> source;
    juce::AudioBuffer<float> buffer;
    juce::MidiBuffer midi;
    int block = 0;
};
} // namespace BenchCases
