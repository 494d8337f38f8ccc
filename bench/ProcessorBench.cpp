#include "BenchCases.h"
#include "dsp/ChainKernel.h"
#include "TemporaryHome.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace
{
/** A path through the chain: the value of PORVISCO_SIMD that the processor reads when
    preparing (nullptr: none, for its own choice, the widest this processor runs), and the kernel
    that gives. */
struct Path
{
    const char* simd;
    std::string kernel;
};

void chooseSimd (const char* simd)
{
    if (simd != nullptr)
        setenv ("PORVISCO_SIMD", simd, 1);
    else
        unsetenv ("PORVISCO_SIMD");
}

// Throughput of processBlock in frames per second, and as a real-time factor: how many
// instances at the case's rate one core could keep up with.
void runCase (benchmark::State& state, const BenchCases::Case& benchCase, const Path& path)
{
    chooseSimd (path.simd);
    BenchCases::Run run (benchCase);

    if (run.processor.getChainKernelName() != path.kernel)
    {
        state.SkipWithError ("the processor chose another kernel than the benchmark's name says");
        return;
    }

    for (auto _ : state)
    {
        run.processNextBlock();
        benchmark::DoNotOptimize (run.buffer.getReadPointer (0));
    }

    const auto frames = (double) state.iterations() * BenchCases::blockSize;
    state.counters["frames/s"] = benchmark::Counter (frames, benchmark::Counter::kIsRate);
    state.counters["realtime"] = benchmark::Counter (frames / benchCase.sampleRate, benchmark::Counter::kIsRate);
}
} // namespace

int main (int argc, char** argv)
{
    // The processor runs a timer and posts messages, so JUCE's message manager must exist.
    const TemporaryHome home;
    const juce::ScopedJuceInitialiser_GUI juce;

    // Each case on the baseline path and, where this processor has a wider one, on that, named
    // after the kernel each runs.
    std::vector<Path> paths;

    for (const auto* simd : { "sse2", (const char*) nullptr })
    {
        chooseSimd (simd);
        const std::string kernel = ChainKernel::forThisProcessor().getName();

        if (paths.empty() || paths.back().kernel != kernel)
            paths.push_back ({ simd, kernel });
    }

    for (const auto& benchCase : BenchCases::cases)
        for (const auto& path : paths)
            benchmark::RegisterBenchmark ((benchCase.name + ("/" + path.kernel)).c_str(), runCase, benchCase, path);

    benchmark::Initialize (&argc, argv);

    if (benchmark::ReportUnrecognizedArguments (argc, argv))
        return 1;

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
