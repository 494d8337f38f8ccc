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

    /** A movable filter's coefficients over a run, each a run of its own. */
    struct CoefficientRuns
    {
        FrameRun<float> g, h, gPlusR2;

        StateVariableCoefficients operator[] (int frame) const noexcept { return { g[frame], h[frame], gPlusR2[frame] }; }
        bool isMoving() const noexcept { return g.isMoving(); }
    };

    /** What the chain needs at each frame of a run. */
    struct FrameValues
    {
        FrameRun<float> inputGain, outputGain, wetFactor, polarity, delay, levelFactor;
        FrameRun<float> brightAmount, darkAmount, biteAmount, placement, drive;
        CoefficientRuns highPass, lowPass;

        bool amountsMove; // any value but the drive and the cutoffs; then each of them moves but the delay
        bool cutoffsMove; // either cutoff; then both move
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
    /** A movable filter's coefficients over runs: computed again only when its cutoff changes. */
    struct CutoffCoefficients
    {
        float cutoff = std::numeric_limits<float>::quiet_NaN();
        StateVariableCoefficients coefficients {};
        FrameRun<float>::Storage g {}, h {}, gPlusR2 {};

        CoefficientRuns nextRun (LinearSmoother& cutoffSmoother, int length, double sampleRate) noexcept;
    };

    double sampleRate = 44100.0;
    CutoffCoefficients highPassCoefficients, lowPassCoefficients;

    FrameRun<float>::Storage inputGains {}, outputGains {}, wetFactors {}, polarities {}, delays {}, levelFactors {};
    FrameRun<float>::Storage tones {}, brightAmounts {}, darkAmounts {}, biteAmounts {}, placements {}, drives {};

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ChainControls)
};
