#pragma once

#include "ChainControls.h"
#include "ChainSettings.h"
#include "MovableFilterPair.h"
#include "OutputLimiter.h"
#include "PedalFilterBank.h"
#include "PreClipCompressor.h"
#include "WetDelayLine.h"

#include <array>

/** The processed path of the plug-in, for one or two channels: input gain, the movable
    high-pass/low-pass pair before or after the pedal, the pedal model (fixed filters, Bite,
    the pre-clip compressor, a tanh clipper, Tone and Level), output gain, the output limiter,
    the wet delay with its polarity, and the dry/wet mix.

    prepare allocates; process neither allocates nor locks. Every setting ramps to its new
    value over its smoother's length. The channels run side by side in the lanes of one
    register, each exactly as a chain of JUCE's own filters, delay line and smoothers would
    compute it. A block runs in short runs of frames, each in three passes, so that the
    library's tanhf and cbrtf sit outside the filter loops: up to the compressor, the
    compressor and the clipper, and from there to the output.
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
        follow. Allocates: call from prepareToPlay only. */
    void prepare (double sampleRate, const ChainSettings& settings);

    /** Clears every signal state and sets every smoother, without a ramp, to the settings. */
    void reset (const ChainSettings& settings) noexcept;

    /** Runs the chain in place over one or two channels. Non-finite input counts as 0. */
    Peaks process (float* const* channels, int numChannels, int numSamples, const ChainSettings& settings) noexcept;

    bool isPrepared() const noexcept { return sampleRate > 0.0; }

    /** The rate the chain was prepared for; 0 before prepare. */
    double getSampleRate() const noexcept { return sampleRate; }

    //==============================================================================
    // State, readable for inspection; written only by prepare, reset and process.
    ChainControls controls;
    PreClipCompressor compressor;
    OutputLimiter limiter;
    int maxDelaySamples = 0;
    int dualMonoActive = 0;

private:
    /** One run's samples: the host's channels, or for a missing right channel silence in and
        nowhere out. */
    struct RunChannels
    {
        const float *leftIn, *rightIn;
        float *leftOut, *rightOut;
    };

    struct LanePeaks
    {
        FloatLanes input, output;
    };

    using FrameValues = ChainControls::FrameValues;

    void processRuns (float* const* channels, int numChannels, int numSamples, float makeUp, LanePeaks&) noexcept;
    template<bool amountsMove, bool cutoffsMove>
    void runStages (const RunChannels&, int length, const FrameValues&, int numChannels, bool linked, LanePeaks&) noexcept;
    template<bool amountsMove, bool cutoffsMove>
    void runInputStage (const RunChannels&, int length, const FrameValues&, FloatLanes& inputPeak) noexcept;
    void runClipper (int length, const FrameValues&, int numChannels, bool linked) noexcept;
    template<bool amountsMove, bool cutoffsMove>
    void runOutputStage (const RunChannels&, int length, const FrameValues&, int numChannels, bool linked, FloatLanes& outputPeak) noexcept;

    MovableFilterPair preFilters, postFilters;
    PedalFilterBank pedalFilters;
    WetDelayLine delayLine;
    double sampleRate = 0.0;

    // Between the passes: each frame's two channels after the input stage, then after the
    // clipper; and the dry input, non-finite samples zeroed.
    std::array<float, 2 * FrameRun<float>::maxLength> pedalFrames {}, dryFrames {};

    std::array<float, FrameRun<float>::maxLength> silence {}, unusedOutput {};

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SignalChain)
};
