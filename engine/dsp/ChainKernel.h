#pragma once

#include "ChainControls.h"
#include "MovableFilterPair.h"
#include "OutputLimiter.h"
#include "PedalFilterBank.h"
#include "PreClipCompressor.h"
#include "WetDelayLine.h"

#include <array>

/** What a run of frames reads and writes: the host's samples from the run's first frame on, the
    values of its frames, and the chain's stages, buffers and peaks. */
struct ChainRun
{
    /** Between the passes of a run: the dry input of each channel (non-finite samples zeroed),
        then the wet signal frame by frame, and the compressor's targets (then its factors); room for whole
        registers of the widest lanes. */
    struct Buffers
    {
        static constexpr int length = 2 * FrameRun<float>::maxLength;

        alignas (32) std::array<std::array<float, FrameRun<float>::maxLength>, 2> dry {};
        alignas (32) std::array<float, length> wet {}, targets {};
    };

    std::array<const float*, 2> input;
    std::array<float*, 2> output;
    int length, numChannels;
    bool linked;
    const ChainControls::FrameValues& values;

    PedalFilterBank& pedalFilters;
    MovableFilterPair &preFilters, &postFilters;
    PreClipCompressor& compressor;
    OutputLimiter& limiter;
    WetDelayLine& delayLine;
    Buffers& buffers;

    float& inputPeak;
    std::array<float, 2>& outputPeaks;
};

/** Runs the chain over runs of frames in the lanes of one instruction set. Every kernel gives
    every sample the same bits; they differ only in speed. */
class ChainKernel
{
public:
    virtual void process (const ChainRun&) const noexcept = 0;

    /** The kernel's instruction set ("avx2", "sse2" or "portable"), for tests and benchmarks. */
    virtual const char* getName() const noexcept = 0;

    /** The kernel of the widest instruction set this processor runs, or the baseline one when the
        environment variable PORVISCO_SIMD is "sse2" (or where there is no other). Reads the
        environment: call it when preparing, never on the audio thread. */
    static const ChainKernel& forThisProcessor();

    /** The kernel of this build's baseline: SSE2 on x86-64, plain arrays elsewhere or with
        PORVISCO_PORTABLE_LANES. */
    static const ChainKernel& baseline();

    /** The AVX2 kernel where this build has one and the processor runs it, else nullptr. */
    static const ChainKernel* avx2();

protected:
    constexpr ChainKernel() noexcept = default;
    ~ChainKernel() = default;
};
