#include "BenchSignal.h"
#include "BravikPorviscoAudioProcessor.h"
#include "TemporaryHome.h"

#include <benchmark/benchmark.h>

namespace
{
constexpr double sampleRate = 48000.0;
constexpr int blockSize = 512;

enum class Motion
{
    settled,
    driveMovingEveryBlock
};

// Throughput of processBlock in frames per second, and as a real-time factor: how many
// instances at 48 kHz one core could keep up with.
void runProcessor (benchmark::State& state, int numChannels, Motion motion)
{
    BravikPorviscoAudioProcessor processor;
    processor.prepareToPlay (sampleRate, blockSize);

    const auto source = makeBenchSignal (numChannels, blockSize * 64, sampleRate);
    juce::AudioBuffer<float> buffer (numChannels, blockSize);
    juce::MidiBuffer midi;
    auto& drive = *processor.parameterState.getRawParameterValue (ParameterIds::ts9DriveKnob);
    int block = 0;

    for (auto _ : state)
    {
        const auto offset = (block % 64) * blockSize;

        for (int ch = 0; ch < numChannels; ++ch)
            buffer.copyFrom (ch, 0, source, ch, offset, blockSize);

        if (motion == Motion::driveMovingEveryBlock)
            drive = (block % 2) == 0 ? 4.0f : 6.0f;

        processor.processBlock (buffer, midi);
        benchmark::DoNotOptimize (buffer.getReadPointer (0));
        ++block;
    }

    const auto frames = (double) state.iterations() * blockSize;
    state.counters["frames/s"] = benchmark::Counter (frames, benchmark::Counter::kIsRate);
    state.counters["realtime"] = benchmark::Counter (frames / sampleRate, benchmark::Counter::kIsRate);
}

void stereoSettled (benchmark::State& state) { runProcessor (state, 2, Motion::settled); }
void stereoRamping (benchmark::State& state) { runProcessor (state, 2, Motion::driveMovingEveryBlock); }
void monoSettled (benchmark::State& state) { runProcessor (state, 1, Motion::settled); }
} // namespace

BENCHMARK (stereoSettled);
BENCHMARK (stereoRamping);
BENCHMARK (monoSettled);

int main (int argc, char** argv)
{
    // The processor runs a timer and posts messages, so JUCE's message manager must exist.
    const TemporaryHome home;
    const juce::ScopedJuceInitialiser_GUI juce;

    benchmark::Initialize (&argc, argv);

    if (benchmark::ReportUnrecognizedArguments (argc, argv))
        return 1;

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
