#include "SignalChain.h"

#include "ChainLaws.h"
#include "ChainTargets.h"

namespace
{
// The movable filter pair is not run on a side of the pedal whose share of the crossfade is below this.
constexpr float activeAmount = 0.000001f;

// Far above any real signal (+120 dBFS), low enough that no filter state in front of the
// clipper can overflow to infinity when a host sends absurd (finite) sample values.
constexpr float wetInputLimit = 1.0e6f;

void resetSmoother (juce::SmoothedValue<float>& smoother, int rampLength, float value) noexcept
{
    smoother.reset (rampLength);
    smoother.setCurrentAndTargetValue (value);
}

float crossfade (float from, float to, float amount) noexcept
{
    return from + (to - from) * amount;
}
} // namespace

//==============================================================================
void SignalChain::prepare (double newSampleRate, int maximumBlockSize, const ChainSettings& settings)
{
    // Every JUCE object runs two channel states, whatever the bus width.
    const juce::dsp::ProcessSpec spec { newSampleRate, (juce::uint32) maximumBlockSize, 2 };
    sampleRate = newSampleRate;
    maxDelaySamples = ChainLaws::maxDelaySamplesFor (sampleRate);

    PedalFilterBank::assignFilterPairCoefficients (filterPairs, sampleRate);

    using FilterType = juce::dsp::StateVariableTPTFilterType;

    for (auto [filter, type] : { std::pair (&preHighPass, FilterType::highpass), std::pair (&postHighPass, FilterType::highpass),
                                 std::pair (&preLowPass, FilterType::lowpass), std::pair (&postLowPass, FilterType::lowpass) })
    {
        filter->prepare (spec);
        filter->setType (type);
        filter->setResonance (1.0f / std::sqrt (2.0f));
    }

    delayLine.setMaximumDelayInSamples (maxDelaySamples + 8);
    delayLine.prepare (spec);

    reset (settings);
}

void SignalChain::reset (const ChainSettings& settings) noexcept
{
    const auto ramps = ChainLaws::rampLengthsFor (sampleRate);
    const auto targets = ChainTargets::from (settings, (float) sampleRate, maxDelaySamples);

    compressor.reset (sampleRate);
    limiter.reset (sampleRate, targets.limiterMode);
    dualMonoActive = targets.dualMono ? 1 : 0;

    for (auto& pair : filterPairs)
        for (auto& filter : pair)
            filter.reset();

    for (auto [filter, cutoff] : { std::pair (&preHighPass, targets.hpf), std::pair (&postHighPass, targets.hpf),
                                   std::pair (&preLowPass, targets.lpf), std::pair (&postLowPass, targets.lpf) })
    {
        filter->setCutoffFrequency (cutoff);
        filter->reset();
    }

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

    delayLine.reset();
}

//==============================================================================
/** The values one sample frame of the chain runs with. */
struct SignalChain::FrameValues
{
    float inputGain, outputGain, wetFactor, polarity, delay, levelFactor;
    float brightAmount, darkAmount, biteAmount;
    float preAmount, placement, drive;
    bool preActive, postActive, linked;

    FrameValues (float inputGainToUse, float outputGainToUse, float mix, float wetEnable, float placementToUse,
                 float polarityToUse, float delaySamples, int delayLimit, float level, float makeUp,
                 float tone, float bite, float driveGain, bool linkedToUse) noexcept
        : inputGain (inputGainToUse),
          outputGain (outputGainToUse),
          wetFactor (wetEnable * mix),
          polarity (polarityToUse),
          delay (ChainLaws::limitDelay (delaySamples, delayLimit)),
          levelFactor (level * makeUp),
          brightAmount (std::clamp (ChainLaws::knobToShelfDb (tone) * 0.125f, 0.0f, 1.0f)),
          darkAmount (std::clamp (-ChainLaws::knobToShelfDb (tone) * 0.125f, 0.0f, 1.0f)),
          biteAmount (std::clamp (bite * 0.1f, 0.0f, 1.0f)),
          preAmount (1.0f - placementToUse),
          placement (placementToUse),
          drive (std::max (driveGain, 1.0f)),
          preActive (preAmount > activeAmount),
          postActive (placementToUse > activeAmount),
          linked (linkedToUse)
    {
    }
};

SignalChain::Peaks SignalChain::process (float* const* channels, int numChannels, int numSamples, const ChainSettings& settings) noexcept
{
    Peaks peaks;
    const auto targets = ChainTargets::from (settings, (float) sampleRate, maxDelaySamples);

    wetEnableSmoother.setTargetValue (targets.wetEnable);
    inputGainSmoother.setTargetValue (targets.inputGain);
    outputGainSmoother.setTargetValue (targets.outputGain);
    mixSmoother.setTargetValue (targets.mix);

    limiter.setMode (sampleRate, targets.limiterMode);

    const auto dualMono = numChannels == 2 && targets.dualMono;

    if (numChannels == 2 && (dualMono ? 1 : 0) != dualMonoActive)
    {
        compressor.gains.handOver (dualMono);
        limiter.gains.handOver (dualMono);
        dualMonoActive = dualMono ? 1 : 0;
    }

    toneSmoother.setTargetValue (targets.tone);
    biteSmoother.setTargetValue (targets.bite);
    levelSmoother.setTargetValue (targets.level);
    placementSmoother.setTargetValue (targets.placement);
    polaritySmoother.setTargetValue (targets.polarity);
    hpfSmoother.setTargetValue (targets.hpf);
    lpfSmoother.setTargetValue (targets.lpf);
    delaySmoother.setTargetValue (targets.delay);
    driveSmoother.setTargetValue (targets.drive);

    compressor.setDrive (targets.driveUnit);

    // Taken from the drive the knob asks for, not the ramping one, and held for the whole block.
    const auto makeUp = ChainLaws::pedalMakeUpGain (targets.drive, targets.driveUnit);

    if (isAnySmootherRamping())
        processRamping (channels, numChannels, numSamples, makeUp, peaks);
    else
        processConstant (channels, numChannels, numSamples, makeUp, peaks);

    return peaks;
}

bool SignalChain::isAnySmootherRamping() const noexcept
{
    for (auto* smoother : { &hpfSmoother, &lpfSmoother, &placementSmoother, &driveSmoother, &toneSmoother,
                            &biteSmoother, &levelSmoother, &inputGainSmoother, &outputGainSmoother, &mixSmoother,
                            &wetEnableSmoother, &polaritySmoother, &delaySmoother })
        if (smoother->isSmoothing())
            return true;

    return false;
}

void SignalChain::setMovableCutoffs (float highPassHz, float lowPassHz) noexcept
{
    preHighPass.setCutoffFrequency (highPassHz);
    postHighPass.setCutoffFrequency (highPassHz);
    preLowPass.setCutoffFrequency (lowPassHz);
    postLowPass.setCutoffFrequency (lowPassHz);
}

void SignalChain::processConstant (float* const* channels, int numChannels, int numSamples, float makeUp, Peaks& peaks) noexcept
{
    const FrameValues values (inputGainSmoother.getCurrentValue(), outputGainSmoother.getCurrentValue(),
                              mixSmoother.getCurrentValue(), wetEnableSmoother.getCurrentValue(),
                              placementSmoother.getCurrentValue(), polaritySmoother.getCurrentValue(),
                              delaySmoother.getCurrentValue(), maxDelaySamples, levelSmoother.getCurrentValue(), makeUp,
                              toneSmoother.getCurrentValue(), biteSmoother.getCurrentValue(),
                              driveSmoother.getCurrentValue(), dualMonoActive == 0 && numChannels == 2);

    setMovableCutoffs (hpfSmoother.getCurrentValue(), lpfSmoother.getCurrentValue());

    for (int i = 0; i < numSamples; ++i)
        processFrame (channels, numChannels, i, values, peaks);
}

void SignalChain::processRamping (float* const* channels, int numChannels, int numSamples, float makeUp, Peaks& peaks) noexcept
{
    const auto linked = dualMonoActive == 0 && numChannels == 2;

    for (int i = 0; i < numSamples; ++i)
    {
        const auto inputGain = inputGainSmoother.getNextValue();
        const auto outputGain = outputGainSmoother.getNextValue();
        const auto mix = mixSmoother.getNextValue();
        const auto wetEnable = wetEnableSmoother.getNextValue();
        const auto placement = placementSmoother.getNextValue();
        const auto polarity = polaritySmoother.getNextValue();
        const auto delay = delaySmoother.getNextValue();
        const auto level = levelSmoother.getNextValue();
        const auto tone = toneSmoother.getNextValue();
        const auto bite = biteSmoother.getNextValue();

        const auto highPass = hpfSmoother.getNextValue();
        const auto lowPass = lpfSmoother.getNextValue();
        setMovableCutoffs (highPass, lowPass);

        const FrameValues values (inputGain, outputGain, mix, wetEnable, placement, polarity, delay, maxDelaySamples,
                                  level, makeUp, tone, bite, driveSmoother.getNextValue(), linked);

        processFrame (channels, numChannels, i, values, peaks);
    }
}

void SignalChain::processFrame (float* const* channels, int numChannels, int index, const FrameValues& v, Peaks& peaks) noexcept
{
    using namespace PedalFilterBank;

    std::array<float, 2> dry {}, s {};

    const auto pair = [this] (Pair p, int ch, float x)
    { return filterPairs[(size_t) p][(size_t) ch].processSample (x); };

    for (int ch = 0; ch < numChannels; ++ch)
    {
        const auto input = channels[ch][index];
        dry[(size_t) ch] = std::isfinite (input) ? input : 0.0f;
        Peaks::take (peaks.input, v.inputGain * dry[(size_t) ch]);

        auto x = std::clamp (v.inputGain * dry[(size_t) ch], -wetInputLimit, wetInputLimit);

        if (v.preActive)
            x = crossfade (x, preLowPass.processSample (ch, preHighPass.processSample (ch, x)), v.preAmount);

        x = pair (inputHighPass, ch, x);
        x = crossfade (pair (biteFlatPre, ch, x), pair (biteBoostPre, ch, x), v.biteAmount);
        s[(size_t) ch] = x;
    }

    compressor.process (s[0], s[1], numChannels > 1, v.linked);

    for (int ch = 0; ch < numChannels; ++ch)
    {
        auto x = std::tanh (v.drive * s[(size_t) ch]);
        x = pair (clipperMidPeak, ch, pair (clipperLowShelf, ch, pair (clipperHighPass, ch, x)));
        x = crossfade (pair (biteFlatPost, ch, x), pair (biteBoostPost, ch, x), v.biteAmount);

        const auto flat = pair (toneFlatHigh, ch, pair (toneFlatLow, ch, x));
        const auto bright = pair (toneBrightHigh, ch, pair (toneBrightLow, ch, x));
        const auto dark = pair (toneDarkHigh, ch, pair (toneDarkLow, ch, x));
        x = flat + (bright - flat) * v.brightAmount + (dark - flat) * v.darkAmount;

        x = pair (outputLowPass, ch, x) * v.levelFactor;

        if (v.postActive)
            x = crossfade (x, postLowPass.processSample (ch, postHighPass.processSample (ch, x)), v.placement);

        s[(size_t) ch] = x * v.outputGain;
    }

    limiter.process (s[0], s[1], numChannels > 1, v.linked);

    for (int ch = 0; ch < numChannels; ++ch)
    {
        delayLine.pushSample (ch, s[(size_t) ch]);
        const auto wet = delayLine.popSample (ch, v.delay) * v.polarity;
        const auto output = crossfade (dry[(size_t) ch], wet, v.wetFactor);
        channels[ch][index] = output;
        Peaks::take (peaks.output[(size_t) ch], output);
    }
}
