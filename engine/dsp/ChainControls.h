#pragma once

#include "ChainTargets.h"
#include "FrameRun.h"
#include "LinearSmoother.h"
#include "StateVariableCoefficients.h"

#include <juce_audio_basics/juce_audio_basics.h>

/** The chain's thirteen smoothers, each ramping to its target over its own length, and the values
    a run of frames computes with: per frame for whatever is still ramping, once for the rest.
*/
class ChainControls
{
public:
    ChainControls() = default;

    /** What the chain needs at each frame of a run. */
    struct FrameValues
    {
        FrameRun<float> inputGain, outputGain, wetFactor, polarity, delay, levelFactor;
        FrameRun<float> brightAmount, darkAmount, biteAmount, placement, drive;
        FrameRun<StateVariableCoefficients> highPass, lowPass;

        bool amountsMove; // any value but the drive and the cutoffs
        bool cutoffsMove;
    };

    /** Sets every smoother, without a ramp, to its target: ramp lengths and filter coefficients
        are those of the rate. */
    void reset (const ChainTargets& targets, double sampleRate) noexcept;

    /** Aims every smoother at its target; those whose target changed start a ramp. */
    void setTargets (const ChainTargets& targets) noexcept;

    /** Advances the smoothers over the next frames (at most FrameRun::maxLength) and gives their
        values. makeUp is the block's pedal make-up gain, maxDelaySamples the delay's limit. */
    FrameValues nextRun (int length, float makeUp, int maxDelaySamples) noexcept;

    LinearSmoother hpfSmoother, lpfSmoother, placementSmoother;
    LinearSmoother driveSmoother, toneSmoother, biteSmoother, levelSmoother;
    LinearSmoother inputGainSmoother, outputGainSmoother, mixSmoother, wetEnableSmoother;
    LinearSmoother polaritySmoother, delaySmoother;

private:
    /** A movable filter's coefficients, computed again only when its cutoff changes. */
    struct CutoffCoefficients
    {
        float cutoff = std::numeric_limits<float>::quiet_NaN();
        StateVariableCoefficients coefficients;

        const StateVariableCoefficients& at (float newCutoff, double sampleRate) noexcept;
    };

    FrameRun<StateVariableCoefficients> coefficientsRun (FrameRun<StateVariableCoefficients>::Storage&, CutoffCoefficients&,
                                                         LinearSmoother& cutoff, int length) noexcept;

    double sampleRate = 44100.0;
    CutoffCoefficients highPassCoefficients, lowPassCoefficients;

    FrameRun<float>::Storage inputGains {}, outputGains {}, wetFactors {}, polarities {}, delays {}, levelFactors {};
    FrameRun<float>::Storage tones {}, brightAmounts {}, darkAmounts {}, biteAmounts {}, placements {}, drives {};
    FrameRun<StateVariableCoefficients>::Storage highPassRun {}, lowPassRun {};

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ChainControls)
};
