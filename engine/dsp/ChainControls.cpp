#include "ChainControls.h"

namespace
{
// The movable filters' resonance: a plain 12 dB per octave slope.
const float movableResonance = 1.0f / std::sqrt (2.0f);

void resetSmoother (juce::SmoothedValue<float>& smoother, int rampLength, float value) noexcept
{
    smoother.reset (rampLength);
    smoother.setCurrentAndTargetValue (value);
}

/** The values of a function of some smoothers over a run: moving while any of them ramps. */
template<typename Compute, typename... Smoothers>
FrameRun<float> runOf (FrameRun<float>::Storage& storage, int length, Compute compute, Smoothers&... smoothers) noexcept
{
    return FrameRun<float>::fill (storage, length, (smoothers.isSmoothing() || ...), [&]
                                  { return compute (smoothers.getNextValue()...); });
}

/** The values of a function of another run. */
template<typename Compute>
FrameRun<float> derivedRunOf (FrameRun<float>::Storage& storage, int length, Compute compute, const FrameRun<float>& source) noexcept
{
    return FrameRun<float>::fill (storage, length, source.isMoving(), [&, frame = 0]() mutable
                                  { return compute (source[frame++]); });
}

float unitAmount (float x) noexcept { return std::clamp (x, 0.0f, 1.0f); }

float identity (float x) noexcept { return x; }
float wetFactorOf (float wetEnable, float mix) noexcept { return wetEnable * mix; }
float brightAmountOf (float tone) noexcept { return unitAmount (ChainLaws::knobToShelfDb (tone) * 0.125f); }
float darkAmountOf (float tone) noexcept { return unitAmount (-ChainLaws::knobToShelfDb (tone) * 0.125f); }
float biteAmountOf (float bite) noexcept { return unitAmount (bite * 0.1f); }
float clipperDriveOf (float driveGain) noexcept { return std::max (driveGain, 1.0f); }
} // namespace

//==============================================================================
void ChainControls::reset (const ChainTargets& targets, double newSampleRate) noexcept
{
    sampleRate = newSampleRate;
    highPassCoefficients = lowPassCoefficients = {};

    const auto ramps = ChainLaws::rampLengthsFor (sampleRate);
    resetSmoother (hpfSmoother, ramps.a, targets.hpf);
    resetSmoother (lpfSmoother, ramps.a, targets.lpf);
    resetSmoother (placementSmoother, ramps.a, targets.placement);
    resetSmoother (driveSmoother, ramps.b, targets.drive);
    resetSmoother (toneSmoother, ramps.b, targets.tone);
    resetSmoother (biteSmoother, ramps.b, targets.bite);
    resetSmoother (levelSmoother, ramps.b, targets.level);
    resetSmoother (inputGainSmoother, ramps.b, targets.inputGain);
    resetSmoother (outputGainSmoother, ramps.b, targets.outputGain);
    resetSmoother (mixSmoother, ramps.b, targets.mix);
    resetSmoother (wetEnableSmoother, ramps.b, targets.wetEnable);
    resetSmoother (polaritySmoother, ramps.p, targets.polarity);
    resetSmoother (delaySmoother, ramps.d, targets.delay);
}

void ChainControls::setTargets (const ChainTargets& targets) noexcept
{
    wetEnableSmoother.setTargetValue (targets.wetEnable);
    inputGainSmoother.setTargetValue (targets.inputGain);
    outputGainSmoother.setTargetValue (targets.outputGain);
    mixSmoother.setTargetValue (targets.mix);
    toneSmoother.setTargetValue (targets.tone);
    biteSmoother.setTargetValue (targets.bite);
    levelSmoother.setTargetValue (targets.level);
    placementSmoother.setTargetValue (targets.placement);
    polaritySmoother.setTargetValue (targets.polarity);
    hpfSmoother.setTargetValue (targets.hpf);
    lpfSmoother.setTargetValue (targets.lpf);
    delaySmoother.setTargetValue (targets.delay);
    driveSmoother.setTargetValue (targets.drive);
}

//==============================================================================
ChainControls::FrameValues ChainControls::nextRun (int length, float makeUp, int maxDelaySamples) noexcept
{
    jassert (length > 0 && length <= FrameRun<float>::maxLength);

    const auto limitedDelay = [maxDelaySamples] (float delay)
    { return ChainLaws::limitDelay (delay, maxDelaySamples); };
    const auto levelFactorOf = [makeUp] (float level)
    { return level * makeUp; };

    const auto tone = runOf (tones, length, identity, toneSmoother);

    FrameValues values { runOf (inputGains, length, identity, inputGainSmoother),
                         runOf (outputGains, length, identity, outputGainSmoother),
                         runOf (wetFactors, length, wetFactorOf, wetEnableSmoother, mixSmoother),
                         runOf (polarities, length, identity, polaritySmoother),
                         runOf (delays, length, limitedDelay, delaySmoother),
                         runOf (levelFactors, length, levelFactorOf, levelSmoother),
                         derivedRunOf (brightAmounts, length, brightAmountOf, tone),
                         derivedRunOf (darkAmounts, length, darkAmountOf, tone),
                         runOf (biteAmounts, length, biteAmountOf, biteSmoother),
                         runOf (placements, length, identity, placementSmoother),
                         runOf (drives, length, clipperDriveOf, driveSmoother),
                         coefficientsRun (highPassRun, highPassCoefficients, hpfSmoother, length),
                         coefficientsRun (lowPassRun, lowPassCoefficients, lpfSmoother, length),
                         false,
                         false };

    for (const auto* run : { &values.inputGain, &values.outputGain, &values.wetFactor, &values.polarity, &values.delay,
                             &values.levelFactor, &values.brightAmount, &values.biteAmount, &values.placement })
        values.amountsMove = values.amountsMove || run->isMoving();

    values.cutoffsMove = values.highPass.isMoving() || values.lowPass.isMoving();
    return values;
}

FrameRun<StateVariableCoefficients> ChainControls::coefficientsRun (FrameRun<StateVariableCoefficients>::Storage& storage,
                                                                    CutoffCoefficients& cache, juce::SmoothedValue<float>& cutoff,
                                                                    int length) noexcept
{
    return FrameRun<StateVariableCoefficients>::fill (storage, length, cutoff.isSmoothing(), [&]
                                                      { return cache.at (cutoff.getNextValue(), sampleRate); });
}

const StateVariableCoefficients& ChainControls::CutoffCoefficients::at (float newCutoff, double sampleRate) noexcept
{
    if (newCutoff != cutoff)
    {
        cutoff = newCutoff;
        coefficients = StateVariableCoefficients::forCutoff (cutoff, sampleRate, movableResonance);
    }

    return coefficients;
}
