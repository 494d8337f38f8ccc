#pragma once

#include "ChainSettings.h"
#include "OutputLimiter.h"
#include "PedalFilterBank.h"
#include "PreClipCompressor.h"

#include <juce_dsp/juce_dsp.h>

#include <array>

/** The processed path of the plug-in, for one or two channels: input gain, the movable
    high-pass/low-pass pair before or after the pedal, the pedal model (fixed filters, Bite,
    the pre-clip compressor, a tanh clipper, Tone and Level), output gain, the output limiter,
    the wet delay with its polarity, and the dry/wet mix.

    prepare allocates; process neither allocates nor locks. Every setting ramps to its new
    value over its smoother's length; a block whose smoothers are all settled takes a path
    that computes the per-sample values once.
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

    /** Builds the chain for a rate and a largest block, then resets it to the settings.
        Allocates: call from prepareToPlay only. */
    void prepare (double sampleRate, int maximumBlockSize, const ChainSettings& settings);

    /** Clears every signal state and sets every smoother, without a ramp, to the settings. */
    void reset (const ChainSettings& settings) noexcept;

    /** Runs the chain in place over the first one or two channels. Non-finite input counts as 0. */
    Peaks process (float* const* channels, int numChannels, int numSamples, const ChainSettings& settings) noexcept;

    bool isPrepared() const noexcept { return sampleRate > 0.0; }

    /** The rate the chain was prepared for; 0 before prepare. */
    double getSampleRate() const noexcept { return sampleRate; }

    //==============================================================================
    // State, readable for inspection; written only by prepare, reset and process.
    PedalFilterBank::FilterPairs filterPairs;
    juce::dsp::DelayLine<float, juce::dsp::DelayLineInterpolationTypes::Linear> delayLine;
    int maxDelaySamples = 0;
    juce::dsp::StateVariableTPTFilter<float> preHighPass, preLowPass, postHighPass, postLowPass;
    juce::SmoothedValue<float> hpfSmoother, lpfSmoother, placementSmoother;
    juce::SmoothedValue<float> driveSmoother, toneSmoother, biteSmoother, levelSmoother;
    juce::SmoothedValue<float> inputGainSmoother, outputGainSmoother, mixSmoother, wetEnableSmoother;
    juce::SmoothedValue<float> polaritySmoother, delaySmoother;
    PreClipCompressor compressor;
    OutputLimiter limiter;
    int dualMonoActive = 0;

private:
    struct FrameValues;

    void processConstant (float* const* channels, int numChannels, int numSamples, float makeUp, Peaks&) noexcept;
    void processRamping (float* const* channels, int numChannels, int numSamples, float makeUp, Peaks&) noexcept;
    void processFrame (float* const* channels, int numChannels, int index, const FrameValues&, Peaks&) noexcept;
    void setMovableCutoffs (float highPassHz, float lowPassHz) noexcept;
    bool isAnySmootherRamping() const noexcept;

    double sampleRate = 0.0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SignalChain)
};
