#include "BenchCases.h"
#include "TemporaryHome.h"

#include <benchmark/benchmark.h>

namespace
{
// Throughput of processBlock in frames per second, and as a real-time factor: how many
// instances at 48 kHz one core could keep up with.
void runCase (benchmark::State& state, const BenchCases::Case& benchCase)
{
    BenchCases::Run run (benchCase);

    for (auto _ : state)
    {
        run.processNextBlock();
        benchmark::DoNotOptimize (run.buffer.getReadPointer (0));
    }

    const auto frames = (double) state.iterations() * BenchCases::blockSize;
    state.counters["frames/s"] = benchmark::Counter (frames, benchmark::Counter::kIsRate);
    state.counters["realtime"] = benchmark::Counter (frames / BenchCases::sampleRate, benchmark::Counter::kIsRate);
}
} // namespace

int main (int argc, char** argv)
{
    // The processor runs a timer and posts messages, so JUCE's message manager must exist.
    const TemporaryHome home;
    const juce::ScopedJuceInitialiser_GUI juce;

    for (const auto& benchCase : BenchCases::cases)
        benchmark::RegisterBenchmark (benchCase.name, runCase, benchCase);

    benchmark::Initialize (&argc, argv);

    if (benchmark::ReportUnrecognizedArguments (argc, argv))
        return 1;

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
