// Renders the programme of one benchmark case through the processor for a fixed time, so that an
// instruction counter gives a cost per channel-sample that does not depend on the machine's load:
//
//   valgrind --tool=callgrind --toggle-collect='*renderBlocks*' RenderDriver [seconds] [case]
//
// "RenderDriver list" prints the case names.
// Instructions per channel-sample = the collected instruction count / the printed channel-samples.
// scripts/count-instructions runs every case this way and prints the table.

#include "BenchCases.h"
#include "TemporaryHome.h"

#include <iostream>

namespace
{
// Kept out of line so a profiler can collect exactly this function.
__attribute__ ((noinline)) void renderBlocks (BenchCases::Run& run, int numBlocks)
{
    for (int block = 0; block < numBlocks; ++block)
        run.processNextBlock();
}
} // namespace

int main (int argc, char** argv)
{
    auto seconds = 10.0;
    const BenchCases::Case* benchCase = &BenchCases::cases[0];

    for (int i = 1; i < argc; ++i)
    {
        const juce::String argument (argv[i]);

        if (argument == "list")
        {
            for (const auto& c : BenchCases::cases)
                std::cout << c.name << std::endl;

            return 0;
        }

        if (const auto* named = BenchCases::findCase (argument))
            benchCase = named;
        else if (argument.getDoubleValue() > 0.0)
            seconds = argument.getDoubleValue();
        else
        {
            std::cerr << "usage: RenderDriver [seconds] [case] | RenderDriver list" << std::endl;
            return 1;
        }
    }

    const TemporaryHome home;
    const juce::ScopedJuceInitialiser_GUI juce;
    BenchCases::Run run (*benchCase);

    const auto numBlocks = (int) std::ceil (seconds * benchCase->sampleRate / BenchCases::blockSize);
    renderBlocks (run, numBlocks);

    std::cout << "case " << benchCase->name << ", kernel " << run.processor.getChainKernelName() << ", channel-samples: "
              << (long long) numBlocks * BenchCases::blockSize * benchCase->numChannels << std::endl;
    return 0;
}
