// Proves the chain's own maths equal to this machine's C library: every one of the 2^32 float bit
// patterns through tanhf and cbrtf (and every finite float from 1 on through the compressor's
// cbrtf for those), in every build of the lanes this processor runs; and powf on every exponent of
// 10 (the chain's gains) and every base of the exponent -0.45 (the pedal's make-up), on every 17th
// base of the exponents 0.5, 2, -1 and 3, and on 2^28 random pairs. Each in the default floating-point mode and with denormals flushed to zero. (The
// clipper's tanhf for numbers is tanhf without its NaN case: proven with it.) Prints the
// mismatches of each; all must be 0.
//
//   LaneMathCheck [threads]

#include "LaneMathCheck.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

namespace
{
using namespace LaneMathCheck;

/** Counts the mismatches of a function's builds over its domain, a piece at a time on every
    thread, and prints them; returns their sum. */
template<typename CountPiece>
uint64_t check (const std::string& name, const std::vector<std::string>& builds, Inputs domain, int numThreads, CountPiece countPiece)
{
    // Pieces handed out in turn keep every thread busy to the end.
    constexpr uint64_t pieceLength = 1u << 20;
    const auto numPieces = (domain.count + pieceLength - 1) / pieceLength;
    uint64_t nextPiece = 0;
    Mismatches sum { std::vector<uint64_t> (builds.size()), std::vector<uint64_t> (builds.size()) };
    std::mutex lock;
    std::vector<std::thread> threads;

    for (int t = 0; t < numThreads; ++t)
        threads.emplace_back ([&] {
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
                const auto counts = countPiece (Inputs { (uint32_t) (domain.first + first), std::min (pieceLength, domain.count - first) });
                const std::lock_guard<std::mutex> guard (lock);

                for (size_t b = 0; b < builds.size(); ++b)
                {
                    sum.inDefaultMode[b] += counts.inDefaultMode[b];
                    sum.withFlushToZero[b] += counts.withFlushToZero[b];
                }

                sum.inputsRunWithFlushToZero += counts.inputsRunWithFlushToZero;
            }
        });

    for (auto& thread : threads)
        thread.join();

    uint64_t total = 0;

    for (size_t b = 0; b < builds.size(); ++b)
    {
        std::printf ("%s %-8s %llu mismatches in the default mode, %llu with flush-to-zero, of %llu inputs\n", name.c_str(), builds[b].c_str(),
                     (unsigned long long) sum.inDefaultMode[b], (unsigned long long) sum.withFlushToZero[b], (unsigned long long) domain.count);
        total += sum.inDefaultMode[b] + sum.withFlushToZero[b];
    }

    std::printf ("%s: %llu inputs met a denormal and ran again with flush-to-zero; the others cannot differ there\n",
                 name.c_str(), (unsigned long long) sum.inputsRunWithFlushToZero);
    std::fflush (stdout);
    return total;
}
} // namespace

int main (int argc, char** argv)
{
    const auto numThreads = argc > 1 ? std::max (1, std::atoi (argv[1])) : std::max (1, (int) std::thread::hardware_concurrency());
    const auto started = std::chrono::steady_clock::now();
    uint64_t total = 0;

    std::vector<std::string> variants;

    for (const auto variant : availableVariants())
        variants.emplace_back (nameOf (variant));

    for (const auto function : { Function::tanh, Function::cbrt, Function::cbrtOfAtLeastOne })
        total += check (nameOf (function), variants, domainOf (function), numThreads,
                        [function] (Inputs inputs) { return countMismatches (function, inputs); });

    for (const auto powCase : powCases())
        total += check (nameOf (powCase), { "scalar" }, domainOf (powCase), numThreads,
                        [powCase] (Inputs inputs) { return countMismatches (powCase, inputs); });

    const auto seconds = std::chrono::duration<double> (std::chrono::steady_clock::now() - started).count();
    std::printf ("%llu mismatches in all, %.1f s on %d threads\n", (unsigned long long) total, seconds, numThreads);
    return total == 0 ? 0 : 1;
}
