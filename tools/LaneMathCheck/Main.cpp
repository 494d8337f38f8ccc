// Proves the chain's lane functions equal to this machine's C library: every one of the 2^32
// float bit patterns through tanhf and cbrtf (and every finite float from 1 on through the
// compressor's cbrtf for those), in every build of the lanes this processor runs, in the default
// floating-point mode and with denormals flushed to zero. (The clipper's tanhf for numbers is
// tanhf without its NaN case: proven with it.) Prints the mismatches of each; all must be 0.
//
//   LaneMathCheck [threads]

#include "LaneMathCheck.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

int main (int argc, char** argv)
{
    using namespace LaneMathCheck;

    const auto numThreads = argc > 1 ? std::max (1, std::atoi (argv[1])) : std::max (1, (int) std::thread::hardware_concurrency());
    const auto variants = availableVariants();
    const auto started = std::chrono::steady_clock::now();
    uint64_t total = 0;

    for (const auto function : { Function::tanh, Function::cbrt, Function::cbrtOfAtLeastOne })
    {
        // Pieces handed out in turn keep every thread busy to the end.
        const auto domain = domainOf (function);
        constexpr uint64_t pieceLength = 1u << 20;
        const auto numPieces = (domain.count + pieceLength - 1) / pieceLength;
        uint64_t nextPiece = 0;
        Mismatches sum { std::vector<uint64_t> (variants.size()), std::vector<uint64_t> (variants.size()) };
        std::mutex lock;
        std::vector<std::thread> threads;

        for (int t = 0; t < numThreads; ++t)
            threads.emplace_back ([&]
                                  {
                                      for (;;)
                                      {
                                          uint64_t piece;

                                          {
                                              const std::lock_guard<std::mutex> guard (lock);

                                              if (nextPiece == numPieces)
                                                  return;

                                              piece = nextPiece++;
                                          }

                                          const auto first = piece * pieceLength;
                                          const auto counts = countMismatches (function, { (uint32_t) (domain.first + first), std::min (pieceLength, domain.count - first) });
                                          const std::lock_guard<std::mutex> guard (lock);

                                          for (size_t v = 0; v < variants.size(); ++v)
                                          {
                                              sum.inDefaultMode[v] += counts.inDefaultMode[v];
                                              sum.withFlushToZero[v] += counts.withFlushToZero[v];
                                          }

                                          sum.inputsRunWithFlushToZero += counts.inputsRunWithFlushToZero;
                                      } });

        for (auto& thread : threads)
            thread.join();

        for (size_t v = 0; v < variants.size(); ++v)
        {
            std::printf ("%s %-8s %llu mismatches in the default mode, %llu with flush-to-zero, of %llu inputs\n", nameOf (function), nameOf (variants[v]),
                         (unsigned long long) sum.inDefaultMode[v], (unsigned long long) sum.withFlushToZero[v], (unsigned long long) domain.count);
            total += sum.inDefaultMode[v] + sum.withFlushToZero[v];
        }

        std::printf ("%s: %llu inputs met a denormal and ran again with flush-to-zero; the others cannot differ there\n",
                     nameOf (function), (unsigned long long) sum.inputsRunWithFlushToZero);
        std::fflush (stdout);
    }

    const auto seconds = std::chrono::duration<double> (std::chrono::steady_clock::now() - started).count();
    std::printf ("%llu mismatches in all, %.1f s on %d threads\n", (unsigned long long) total, seconds, numThreads);
    return total == 0 ? 0 : 1;
}
