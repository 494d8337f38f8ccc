#include "BenchCases.h"
#include "dsp/ChainKernel.h"
#include "TemporaryHome.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <vector>

namespace
{
/** A path through the chain: the value of PORVISCO_SIMD that the processor reads when
    preparing, or nullptr for its own choice, the widest this processor runs. */
struct Path
{
    const char* name;
    const char* simd;
};

// Throughput of processBlock in frames per second, and as a real-time factor: how many
// instances at 48 kHz one core could keep up with.
void runCase (benchmark::State& state, const BenchCases::Case& benchCase, Path path)
{
    if (path.simd != nullptr)
        setenv ("PORVISCO_SIMD", path.simd, 1);
    else
        unsetenv ("PORVISCO_SIMD");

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

    // Each case on the baseline path and, where this processor has it, on AVX2.
    std::vector<Path> paths { { "sse2", "sse2" } };

    if (ChainKernel::avx2() != nullptr)
        paths.push_back ({ "avx2", nullptr });

    for (const auto& benchCase : BenchCases::cases)
        for (const auto& path : paths)
            benchmark::RegisterBenchmark ((juce::String (benchCase.name) + "/" + path.name).toRawUTF8(), runCase, benchCase, path);

    benchmark::Initialize (&argc, argv);

    if (benchmark::ReportUnrecognizedArguments (argc, argv))
        return 1;

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
