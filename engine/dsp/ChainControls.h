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

    /** The movable filters' coefficients over a run. Settled, each filter's for the whole run.
        Moving (while either cutoff ramps), g and h at every frame, side by side in the order in
        which the filter pair steps them: the high-pass's of frame n at 2n, the low-pass's of
        frame n - 1 at 2n + 1; g + 1/r is worked out from g where it is used. */
    struct MovableCoefficients
    {
        StateVariableCoefficients highPass, lowPass;
        const float *g, *h;
        float r2;
    };

    /** What the chain needs at each frame of a run. */
    struct FrameValues
    {
        FrameRun<float> inputGain, outputGain, wetFactor, polarity, delay, levelFactor;
        FrameRun<float> brightAmount, darkAmount, biteAmount, placement, drive;
        MovableCoefficients movable;

        bool amountsMove; // any value but the drive and the cutoffs; then each of them moves but the delay
        bool cutoffsMove; // either cutoff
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
        StateVariableCoefficients coefficients {}; // of the cutoff

        /** Advances the smoother over a run; returns whether it moves. Moving, writes g at every
            frame to every second value from g on, and leaves the coefficients of the run's last
            cutoff to the caller. */
        bool nextRun (LinearSmoother& cutoffSmoother, int length, double sampleRate, float* g) noexcept;
    };

    MovableCoefficients nextMovableCoefficients (int length) noexcept;

    double sampleRate = 44100.0;
    CutoffCoefficients highPassCoefficients, lowPassCoefficients;

    // The movable coefficients of moving cutoffs (room for the frame after the run, and whole
    // registers of lanes).
    static constexpr size_t movableLength = 2 * FrameRun<float>::maxLength + 2 + FrameRun<float>::margin;
    std::array<float, movableLength> movableG {}, movableH {};

    FrameRun<float>::Storage inputGains {}, outputGains {}, wetFactors {}, polarities {}, delays {}, levelFactors {};
    FrameRun<float>::Storage tones {}, brightAmounts {}, darkAmounts {}, biteAmounts {}, placements {}, drives {};

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ChainControls)
};
