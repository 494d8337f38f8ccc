#pragma once

#include "ChainKernel.h"
#include "ChainSettings.h"

#include <array>

/** The processed path of the plug-in, for one or two channels: input gain, the movable
    high-pass/low-pass pair before or after the pedal, the pedal model (fixed filters, Bite,
    the pre-clip compressor, a tanh clipper, Tone and Level), output gain, the output limiter,
    the wet delay with its polarity, and the dry/wet mix.

    prepare allocates; process neither allocates nor locks. Every setting ramps to its new
    value over its smoother's length. A block runs in short runs of frames through a kernel
    (ChainKernel), the widest this processor runs, which computes every sample exactly as a
    chain of JUCE's own filters, delay line and smoothers would (above 192 kHz with the pedal's
    fixed filters in double precision, see PedalFilterBank).
*/
class SignalChain
{
public:
    SignalChain() = default;

    /** The largest magnitudes of a block: one input peak (after the input gain) for both
        channels, and each channel's output peak. */
    struct Peaks
    {
        float input = 0.0f;
        std::array<float, 2> output {};

        /** Raises a peak to a value's magnitude when that is larger and finite. */
        static void take (float& peak, float value) noexcept
        {
            const auto magnitude = std::abs (value);

            if (std::isfinite (magnitude) && magnitude > peak)
                peak = magnitude;
        }
    };

    /** Builds the chain for a rate, then resets it to the settings. Blocks of any length may
        follow. Chooses the kernel (ChainKernel::forThisProcessor) and allocates: call from
        prepareToPlay only. */
    void prepare (double sampleRate, const ChainSettings& settings);

    /** Clears every signal state and sets every smoother, without a ramp, to the settings. */
    void reset (const ChainSettings& settings) noexcept;

    /** Runs the chain in place over one or two channels. Non-finite input counts as 0. */
    Peaks process (float* const* channels, int numChannels, int numSamples, const ChainSettings& settings) noexcept;

    bool isPrepared() const noexcept { return sampleRate > 0.0; }

    /** The rate the chain was prepared for; 0 before prepare. */
    double getSampleRate() const noexcept { return sampleRate; }

    /** The kernel prepare chose. */
    const ChainKernel& getKernel() const noexcept { return *kernel; }

    //==============================================================================
    // State, readable for inspection; written only by prepare, reset and process.
    ChainControls controls;
    PreClipCompressor compressor;
    OutputLimiter limiter;
    int maxDelaySamples = 0;
    int dualMonoActive = 0;

private:
    MovableFilterPair preFilters, postFilters;
    PedalFilterBank pedalFilters;
    WetDelayLine delayLine;
    ChainRun::Buffers buffers;
    const ChainKernel* kernel = &ChainKernel::baseline();
    double sampleRate = 0.0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SignalChain)
};
