#include "ChainControls.h"

namespace
{
// The movable filters' resonance: a plain 12 dB per octave slope.
const float movableResonance = 1.0f / std::sqrt (2.0f);

/** Each smoother with the target it aims at and the ramp length of the rate it takes. */
struct SmootherTarget
{
    juce::SmoothedValue<float> ChainControls::*smoother;
    float ChainTargets::*target;
    int ChainLaws::RampLengths::*rampLength;
};

constexpr SmootherTarget smootherTargets[] {
    { &ChainControls::hpfSmoother, &ChainTargets::hpf, &ChainLaws::RampLengths::a },
    { &ChainControls::lpfSmoother, &ChainTargets::lpf, &ChainLaws::RampLengths::a },
    { &ChainControls::placementSmoother, &ChainTargets::placement, &ChainLaws::RampLengths::a },
    { &ChainControls::driveSmoother, &ChainTargets::drive, &ChainLaws::RampLengths::b },
    { &ChainControls::toneSmoother, &ChainTargets::tone, &ChainLaws::RampLengths::b },
    { &ChainControls::biteSmoother, &ChainTargets::bite, &ChainLaws::RampLengths::b },
    { &ChainControls::levelSmoother, &ChainTargets::level, &ChainLaws::RampLengths::b },
    { &ChainControls::inputGainSmoother, &ChainTargets::inputGain, &ChainLaws::RampLengths::b },
    { &ChainControls::outputGainSmoother, &ChainTargets::outputGain, &ChainLaws::RampLengths::b },
    { &ChainControls::mixSmoother, &ChainTargets::mix, &ChainLaws::RampLengths::b },
    { &ChainControls::wetEnableSmoother, &ChainTargets::wetEnable, &ChainLaws::RampLengths::b },
    { &ChainControls::polaritySmoother, &ChainTargets::polarity, &ChainLaws::RampLengths::p },
    { &ChainControls::delaySmoother, &ChainTargets::delay, &ChainLaws::RampLengths::d },
};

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

    for (const auto& entry : smootherTargets)
    {
        auto& smoother = this->*entry.smoother;
        smoother.reset (ramps.*entry.rampLength);
        smoother.setCurrentAndTargetValue (targets.*entry.target);
    }
}

void ChainControls::setTargets (const ChainTargets& targets) noexcept
{
    for (const auto& entry : smootherTargets)
        (this->*entry.smoother).setTargetValue (targets.*entry.target);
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
