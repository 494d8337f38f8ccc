// A second, independent build of the whole signal chain from JUCE's own filters, delay line and
// smoothers, run beside the processor sample for sample. The two must agree to the bit, so this
// pins what no level or shape test can: every filter's type, frequency, Q and gain, the order of
// the stages and which mix amount drives which branch. Nothing here calls into engine/dsp, or the
// comparison would prove nothing, but for the chain's tanhf, cbrtf and powf (LaneMath), which the
// lane maths tests hold to the C library's.
#include "BravikPorviscoAudioProcessor.h"
#include "EngineTestHelpers.h"
#include "ChainTestSignals.h"
#include "ParameterIds.h"
#include "dsp/lanes/LaneMath.h"
#include "dsp/lanes/LaneMathPow.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>

namespace
{
using Coefficients = juce::dsp::IIR::Coefficients<float>;
using SvfType = juce::dsp::StateVariableTPTFilterType;

//==============================================================================
float clampOrFallback (float x, float fallback, float low, float high)
{
    if (! std::isfinite (x))
        x = fallback;

    return x < low ? low : std::min (high, x);
}

int choiceIndexOf (float x, int maximum)
{
    if (! std::isfinite (x))
        return 0;

    const long index = lroundf (x);
    return index < 0 ? 0 : (int) std::min ((long) maximum, index);
}

float decibelsToGain (float decibels) { return decibels > -100.0f ? LaneMath::pow (10.0f, decibels * 0.05f) : 0.0f; }

float cutoffOf (float x, float fallback, float rate)
{
    if (! std::isfinite (x))
        x = fallback;

    return x < 10.0f ? 10.0f : std::min (0.49f * rate, x);
}

/** Drive's taper: 0.6 at the bottom, 1 at noon, 1.5 at the top, linear between. */
float driveScaleOf (float unit)
{
    if (unit < 0.0f)
        return 0.6f;

    const float u = std::min (1.0f, unit);
    return u <= 0.5f ? 0.6f + u * (1.0f - 0.6f) * 2.0f : 1.0f + (u - 0.5f) * (1.5f - 1.0f) * 2.0f;
}

/** The clipper's input gain: 8 to 30 dB along a bent curve, then tapered, capped at 256. */
float driveGainOf (float knob)
{
    const float unit = std::clamp (knob / 10.0f, 0.0f, 1.0f);
    const float gain = decibelsToGain ((0.4f * unit * unit + 0.6f * unit) * 22.0f + 8.0f);
    return std::clamp (1.0f + (gain - 1.0f) * driveScaleOf (unit) * 1.15f, 1.0f, 256.0f);
}

float delaySamplesOf (float milliseconds, float rate, int maximum)
{
    const float samples = clampOrFallback (milliseconds, 0.0f, 0.0f, 6.0f) * 0.001f * rate;
    return ! std::isfinite (samples) || samples < 0.0f ? 0.0f : std::min ((float) maximum, samples);
}

/** Position of a level on the meters: two straight scales blended across -30..-18 dB. */
float meterPositionOf (float decibels)
{
    if (! (decibels > -80.0f))
        return 0.0f;

    const float db = std::min (decibels, 0.0f);
    const float lowScale = (db + 80.0f) / 56.0f * 0.5f;
    const float highScale = (db + 24.0f) / 24.0f * 0.5f + 0.5f;
    const float u = std::clamp ((db + 30.0f) / 12.0f, 0.0f, 1.0f);
    const float blend = u * u * (3.0f - 2.0f * u);
    float position = lowScale + blend * (highScale - lowScale);

    if (! std::isfinite (position) || position < 0.0f)
        return 0.0f;

    position = std::min (position, 1.0f);
    return position < 0.0005f ? 0.0f : position;
}

//==============================================================================
/** The raw parameter values, read once per block as the audio thread sees them. */
struct ParameterSnapshot
{
    float inputGain, outputGain, drive, tone, bite, level, limiter, channelMode, hpf, lpf, placement, polarity, delay, mix, bypass;

    static ParameterSnapshot readFrom (BravikPorviscoAudioProcessor& processor)
    {
        auto raw = [&] (const char* id) { return processor.parameterState.getRawParameterValue (id)->load(); };

        namespace id = ParameterIds;
        return { raw (id::inputGain), raw (id::outputGain), raw (id::ts9DriveKnob), raw (id::ts9ToneKnob), raw (id::ts9BiteKnob),
                 raw (id::ts9LevelKnob), raw (id::limiterButton), raw (id::channelMode), raw (id::hpfHz), raw (id::lpfHz),
                 raw (id::filterButton), raw (id::wetPolarity), raw (id::msDelayForPhase), raw (id::globalMix), raw (id::bypassOn) };
    }
};

/** One gain envelope per channel and one shared by linked stereo; switching the channel mode
    hands the state over so the gain does not jump. */
struct GainEnvelopes
{
    float left = 1.0f, right = 1.0f, linked = 1.0f;

    void handOver (bool toDualMono)
    {
        for (float* gain : { &left, &right, &linked })
            if (! std::isfinite (*gain))
                *gain = 1.0f;

        if (toDualMono)
        {
            left = right = linked;
        }
        else
        {
            // The deeper reduction wins, so linking never lets a peak through.
            linked = std::min (left, right);
        }
    }
};

//==============================================================================
/** The chain built again from JUCE parts: call prepare with the processor's rate and block size,
    then process each block with the parameter values the processor saw for it. */
class ReferenceChain
{
public:
    ReferenceChain() = default;

    void prepare (double newRate, int newBlockSize, const ParameterSnapshot& p)
    {
        rate = (std::isfinite (newRate) && newRate >= 8000.0) ? newRate : 44100.0;
        blockSize = newBlockSize < 1 ? 64 : newBlockSize;
        const juce::dsp::ProcessSpec spec { rate, (juce::uint32) blockSize, 2 };

        compressor = {};
        limiter = {};
        compressorAttack = (float) std::exp (-1.0 / (rate * 0.005));
        compressorRelease = (float) std::exp (-1.0 / (rate * 0.2));
        dualMonoActive = choiceIndexOf (p.channelMode, 1) != 0;

        prepareFilterTable();

        const float hpfHz = cutoffOf (p.hpf, 10.0f, (float) rate);
        const float lpfHz = cutoffOf (p.lpf, 20000.0f, (float) rate);

        for (auto [filter, type, cutoff] : { std::tuple (&preHighPass, SvfType::highpass, hpfHz),
                                             std::tuple (&postHighPass, SvfType::highpass, hpfHz),
                                             std::tuple (&preLowPass, SvfType::lowpass, lpfHz),
                                             std::tuple (&postLowPass, SvfType::lowpass, lpfHz) })
        {
            filter->prepare (spec);
            filter->setType (type);
            filter->setResonance (1.0f / sqrtf (2.0f));
            filter->setCutoffFrequency (cutoff);
            filter->reset();
        }

        // The filter ramps last 20 ms in double; the other times are float constants, and their
        // rounding decides the step count at some rates.
        const int filterRamp = rampSteps (0.02);
        const int gainRamp = rampSteps ((double) 0.02f);
        const int polarityRamp = rampSteps ((double) 0.05f);
        const int delayRamp = rampSteps ((double) 0.023f);

        startAt (hpfSmoother, filterRamp, hpfHz);
        startAt (lpfSmoother, filterRamp, lpfHz);
        startAt (placementSmoother, filterRamp, placementOf (p));
        startAt (driveSmoother, gainRamp, driveGainOf (driveKnobOf (p)));
        startAt (toneSmoother, gainRamp, toneOf (p));
        startAt (biteSmoother, gainRamp, biteOf (p));
        startAt (levelSmoother, gainRamp, levelGainOf (p));
        startAt (inputSmoother, gainRamp, inputGainOf (p));
        startAt (outputSmoother, gainRamp, outputGainOf (p));
        startAt (mixSmoother, gainRamp, mixOf (p));
        startAt (wetSmoother, gainRamp, wetOf (p));
        startAt (polaritySmoother, polarityRamp, polarityOf (p));

        limiterMode = choiceIndexOf (p.limiter, 2);
        limiterRelease = limiterReleaseFor (limiterMode);

        const float longestDelay = ceilf ((float) rate * 0.006f);
        maxDelaySamples = longestDelay < 0.0f ? 0 : (int) std::min (8192.0f, longestDelay);
        delayLine.setMaximumDelayInSamples (maxDelaySamples + 8);
        delayLine.prepare (spec);
        delayLine.reset();
        startAt (delaySmoother, delayRamp, delaySamplesOf (p.delay, (float) rate, maxDelaySamples));

        meterPeaks = {};
        meterPositions = {};
    }

    void process (juce::AudioBuffer<float>& buffer, const ParameterSnapshot& p)
    {
        juce::ScopedNoDenormals noDenormals;
        const int numSamples = buffer.getNumSamples();

        // A host block longer than promised runs as pieces of the prepared size.
        if (numSamples > blockSize)
        {
            for (int start = 0; start < numSamples; start += blockSize)
            {
                juce::AudioBuffer<float> piece (buffer.getArrayOfWritePointers(), buffer.getNumChannels(), start,
                                                std::min (blockSize, numSamples - start));
                process (piece, p);
            }

            return;
        }

        numChannels = std::min (buffer.getNumChannels(), 2);

        if (numSamples < 1 || numChannels < 1)
            return;

        updateTargets (p);

        float inputPeak = 0.0f;
        float outputPeaks[2] {};

        for (int i = 0; i < numSamples; ++i)
        {
            const auto frame = nextFrame();
            float dry[2] {}, wet[2] {};

            for (int ch = 0; ch < numChannels; ++ch)
            {
                const float x = buffer.getSample (ch, i);
                dry[ch] = std::isfinite (x) ? x : 0.0f;
                trackPeak (inputPeak, frame.inputGain * dry[ch]);
            }

            for (int ch = 0; ch < numChannels; ++ch)
                wet[ch] = beforeClipper (ch, frame.inputGain * dry[ch], frame);

            compress (wet[0], wet[1]);

            for (int ch = 0; ch < numChannels; ++ch)
                wet[ch] = afterClipper (ch, wet[ch], frame) * frame.outputGain;

            limit (wet[0], wet[1]);

            for (int ch = 0; ch < numChannels; ++ch)
            {
                delayLine.pushSample (ch, wet[ch]);
                const float delayed = delayLine.popSample (ch, frame.delaySamples) * frame.polarity;
                const float out = dry[ch] + (delayed - dry[ch]) * frame.wetAmount;
                buffer.setSample (ch, i, out);
                trackPeak (outputPeaks[ch], out);
            }
        }

        followMeter (0, inputPeak, numSamples);
        followMeter (1, std::max (outputPeaks[0], outputPeaks[1]), numSamples);
    }

    float meterPosition (int index) const { return meterPositions[(size_t) index]; }

private:
    /** The pedal's fixed filters, in the order the signal meets them. Bite fades from a flat
        pair to a +5 dB presence pair at 2.5 kHz, one of each on either side of the clipper; Tone
        fades from a flat pair of shelves to a bright (-8 dB lows, +8 dB highs) or a dark one. */
    enum Stage
    {
        inputHighPass, // 80 Hz into the clipper stage
        biteFlatBefore,
        biteBoostBefore,
        clipperHighPass, // blocks DC after the clipper
        bodyLowShelf,    // +1.5 dB at 220 Hz
        midHump,         // +3.8 dB at 850 Hz, the pedal's voice
        biteFlatAfter,
        biteBoostAfter,
        toneFlatLow,
        toneFlatHigh,
        toneBrightLow,
        toneBrightHigh,
        toneDarkLow,
        toneDarkHigh,
        outputLowPass, // takes the fizz off at 11 kHz
        numStages
    };

    /** What the smoothers say for one sample. */
    struct Frame
    {
        float inputGain, outputGain, wetAmount, preAmount, postAmount, delaySamples, levelGain, polarity, drive, bright, dark, bite;
    };

    static constexpr float branchThreshold = 0.000001f;

    //==============================================================================
    /** Above 192 kHz the fixed filters are JUCE's double-precision designs, run in double on the
        signal in single precision; up to it, JUCE's single-precision ones. */
    void prepareFilterTable()
    {
        inDoublePrecision = rate > 192000.0;

        if (inDoublePrecision)
            prepareFilterTable (preciseFilters);
        else
            prepareFilterTable (filters);
    }

    template<typename Value>
    void prepareFilterTable (std::array<std::array<juce::dsp::IIR::Filter<Value>, 2>, numStages>& table)
    {
        using Made = juce::dsp::IIR::Coefficients<Value>;
        const auto v = [] (float x) { return (Value) x; };
        const float outputLowPassHz = std::min (0.49f * (float) rate, 11000.0f);
        const float presence = LaneMath::pow (10.0f, 0.25f); // 5 dB
        const float tilt = LaneMath::pow (10.0f, 0.4f);      // 8 dB
        const float cut = LaneMath::pow (10.0f, -0.4f);

        std::array<typename Made::Ptr, numStages> made;
        made[inputHighPass] = Made::makeHighPass (rate, v (80.0f), v (0.7f));
        made[biteFlatBefore] = made[biteFlatAfter] = Made::makePeakFilter (rate, v (2500.0f), v (0.5f), v (1.0f));
        made[biteBoostBefore] = made[biteBoostAfter] = Made::makePeakFilter (rate, v (2500.0f), v (0.5f), v (presence));
        made[clipperHighPass] = Made::makeHighPass (rate, v (12.0f), v (0.707f));
        made[bodyLowShelf] = Made::makeLowShelf (rate, v (220.0f), v (0.707f), v (LaneMath::pow (10.0f, 0.075f)));
        made[midHump] = Made::makePeakFilter (rate, v (850.0f), v (0.65f), v (LaneMath::pow (10.0f, 0.19f)));
        made[toneFlatLow] = Made::makeLowShelf (rate, v (300.0f), v (0.707f), v (1.0f));
        made[toneFlatHigh] = Made::makeHighShelf (rate, v (900.0f), v (0.707f), v (1.0f));
        made[toneBrightLow] = Made::makeLowShelf (rate, v (300.0f), v (0.707f), v (cut));
        made[toneBrightHigh] = Made::makeHighShelf (rate, v (900.0f), v (0.707f), v (tilt));
        made[toneDarkLow] = Made::makeLowShelf (rate, v (300.0f), v (0.707f), v (tilt));
        made[toneDarkHigh] = Made::makeHighShelf (rate, v (900.0f), v (0.707f), v (cut));
        made[outputLowPass] = Made::makeLowPass (rate, v (outputLowPassHz), v (0.7f));

        for (size_t stage = 0; stage < made.size(); ++stage)
            for (auto& filter : table[stage])
            {
                filter.coefficients = made[stage];
                filter.reset();
            }
    }

    float run (Stage stage, int ch, float x)
    {
        if (inDoublePrecision)
            return (float) preciseFilters[(size_t) stage][(size_t) ch].processSample ((double) x);

        return filters[(size_t) stage][(size_t) ch].processSample (x);
    }

    int rampSteps (double seconds) const { return (int) std::floor (rate * seconds); }

    static void startAt (juce::SmoothedValue<float>& smoother, int steps, float value)
    {
        smoother.reset (steps);
        smoother.setCurrentAndTargetValue (value);
    }

    //==============================================================================
    static float driveKnobOf (const ParameterSnapshot& p) { return clampOrFallback (p.drive, 5.0f, 0.0f, 10.0f); }
    static float toneOf (const ParameterSnapshot& p) { return clampOrFallback (p.tone, 5.0f, 0.0f, 10.0f); }
    static float biteOf (const ParameterSnapshot& p) { return clampOrFallback (p.bite, 0.0f, 0.0f, 10.0f); }
    static float levelGainOf (const ParameterSnapshot& p) { return decibelsToGain (clampOrFallback (p.level, 0.0f, -24.0f, 24.0f)); }
    static float inputGainOf (const ParameterSnapshot& p) { return decibelsToGain (clampOrFallback (p.inputGain, 0.0f, -30.0f, 30.0f)); }
    static float outputGainOf (const ParameterSnapshot& p) { return decibelsToGain (clampOrFallback (p.outputGain, 0.0f, -30.0f, 30.0f)); }
    static float mixOf (const ParameterSnapshot& p) { return clampOrFallback (p.mix, 100.0f, 0.0f, 100.0f) / 100.0f; }
    static float wetOf (const ParameterSnapshot& p) { return p.bypass > 0.5f ? 0.0f : 1.0f; }
    static float polarityOf (const ParameterSnapshot& p) { return p.polarity > 0.5f ? -1.0f : 1.0f; }
    static float placementOf (const ParameterSnapshot& p) { return choiceIndexOf (p.placement, 1) >= 1 ? 1.0f : 0.0f; }

    float limiterReleaseFor (int mode) const { return expf (-1.0f / ((float) rate * (mode == 2 ? 0.01f : 0.15f))); }

    /** Sets every smoother's target and the laws that hold for the whole block. */
    void updateTargets (const ParameterSnapshot& p)
    {
        const float fRate = (float) rate;
        const bool dualMono = numChannels == 2 && choiceIndexOf (p.channelMode, 1) == 1;
        linked = numChannels == 2 && ! dualMono;

        wetSmoother.setTargetValue (wetOf (p));
        inputSmoother.setTargetValue (inputGainOf (p));
        outputSmoother.setTargetValue (outputGainOf (p));
        mixSmoother.setTargetValue (mixOf (p));

        if (const int mode = choiceIndexOf (p.limiter, 2); mode != limiterMode)
        {
            limiterRelease = limiterReleaseFor (mode);
            limiterMode = mode;
        }

        // A mono bus keeps whatever mode it had; only a stereo bus can switch.
        if (numChannels == 2 && dualMono != dualMonoActive)
        {
            compressor.handOver (dualMono);
            limiter.handOver (dualMono);
            dualMonoActive = dualMono;
        }

        toneSmoother.setTargetValue (toneOf (p));
        biteSmoother.setTargetValue (biteOf (p));
        levelSmoother.setTargetValue (levelGainOf (p));
        placementSmoother.setTargetValue (placementOf (p));
        polaritySmoother.setTargetValue (polarityOf (p));
        hpfSmoother.setTargetValue (cutoffOf (p.hpf, 10.0f, fRate));
        lpfSmoother.setTargetValue (cutoffOf (p.lpf, 20000.0f, fRate));
        delaySmoother.setTargetValue (delaySamplesOf (p.delay, fRate, maxDelaySamples));

        // The compressor and the level make-up follow the knob itself, not the ramping gain.
        const float unit = std::clamp (driveKnobOf (p) / 10.0f, 0.0f, 1.0f);
        const float driveTarget = driveGainOf (driveKnobOf (p));
        driveSmoother.setTargetValue (driveTarget);
        makeUp = std::clamp (1.08f * LaneMath::pow (driveTarget, -0.45f), 0.08f, 1.0f) * decibelsToGain (5.0f * unit);
        compressorThreshold = decibelsToGain (-3.0f - 5.0f * unit);
        compressorSlope = 1.0f / std::max (0.000000000001f, compressorThreshold);
        compressorMakeUp = decibelsToGain (5.0f * unit);
    }

    /** Advances every smoother by one sample. Once a ramp ends each returns its target, so this
        also serves the blocks where nothing moves. */
    Frame nextFrame()
    {
        Frame f;
        f.inputGain = inputSmoother.getNextValue();
        f.outputGain = outputSmoother.getNextValue();
        f.wetAmount = wetSmoother.getNextValue() * mixSmoother.getNextValue();
        f.postAmount = placementSmoother.getNextValue();
        f.preAmount = 1.0f - f.postAmount;
        f.polarity = polaritySmoother.getNextValue();
        const float delay = delaySmoother.getNextValue();
        f.delaySamples = ! std::isfinite (delay) || delay < 0.0f ? 0.0f : std::min ((float) maxDelaySamples, delay);
        f.levelGain = levelSmoother.getNextValue() * makeUp;
        f.drive = std::max (driveSmoother.getNextValue(), 1.0f);

        // Tone's 0..10 is +-8 dB of tilt around noon: above it fades in the bright pair, below it the dark one.
        const float tone = toneSmoother.getNextValue();
        const float tilt = (std::isfinite (tone) ? std::clamp (tone, 0.0f, 10.0f) - 5.0f : 0.0f) * 1.6f;
        f.bright = std::clamp (tilt * 0.125f, 0.0f, 1.0f);
        f.dark = std::clamp (-tilt * 0.125f, 0.0f, 1.0f);
        f.bite = std::clamp (biteSmoother.getNextValue() * 0.1f, 0.0f, 1.0f);

        const float hpfHz = hpfSmoother.getNextValue();
        const float lpfHz = lpfSmoother.getNextValue();
        preHighPass.setCutoffFrequency (hpfHz);
        postHighPass.setCutoffFrequency (hpfHz);
        preLowPass.setCutoffFrequency (lpfHz);
        postLowPass.setCutoffFrequency (lpfHz);
        return f;
    }

    //==============================================================================
    /** Input gain has been applied; the HPF/LPF pair may sit here, then the clipper's input filters. */
    float beforeClipper (int ch, float x, const Frame& f)
    {
        if (f.preAmount > branchThreshold)
        {
            const float filtered = preLowPass.processSample (ch, preHighPass.processSample (ch, x));
            x = x + (filtered - x) * f.preAmount;
        }

        x = run (inputHighPass, ch, x);
        const float flat = run (biteFlatBefore, ch, x);
        const float boosted = run (biteBoostBefore, ch, x);
        return flat + (boosted - flat) * f.bite;
    }

    /** The clipper, the pedal's voicing, Tone, Level, and the HPF/LPF pair when it sits after. */
    float afterClipper (int ch, float x, const Frame& f)
    {
        x = LaneMath::tanh (f.drive * x);
        x = run (clipperHighPass, ch, x);
        x = run (bodyLowShelf, ch, x);
        x = run (midHump, ch, x);

        const float flat = run (biteFlatAfter, ch, x);
        const float boosted = run (biteBoostAfter, ch, x);
        x = flat + (boosted - flat) * f.bite;

        const float toneFlat = run (toneFlatHigh, ch, run (toneFlatLow, ch, x));
        const float bright = run (toneBrightHigh, ch, run (toneBrightLow, ch, x));
        const float dark = run (toneDarkHigh, ch, run (toneDarkLow, ch, x));
        x = toneFlat + (bright - toneFlat) * f.bright + (dark - toneFlat) * f.dark;

        x = run (outputLowPass, ch, x) * f.levelGain;

        if (f.postAmount > branchThreshold)
        {
            const float filtered = postLowPass.processSample (ch, postHighPass.processSample (ch, x));
            x = x + (filtered - x) * f.postAmount;
        }

        return x;
    }

    /** A 3:1 soft compressor ahead of the clipper: fast attack, slow release. */
    float compressorGain (float& envelope, float level) const
    {
        float target = 1.0f;

        if (level > compressorThreshold)
            target = std::clamp (1.0f / LaneMath::cbrt ((level * compressorSlope) * (level * compressorSlope)), 0.0f, 1.0f);

        envelope = envelope > target ? envelope * compressorAttack + (1.0f - compressorAttack) * target
                                     : envelope * compressorRelease + (1.0f - compressorRelease) * target;
        return envelope * compressorMakeUp;
    }

    void compress (float& left, float& right)
    {
        constexpr float levelFloor = 1e-12f;

        if (linked)
        {
            const float gain = compressorGain (compressor.linked, std::max ({ std::abs (left), std::abs (right), levelFloor }));
            left *= gain;
            right *= gain;
            return;
        }

        left *= compressorGain (compressor.left, std::max (std::abs (left), levelFloor));

        if (numChannels == 2)
            right *= compressorGain (compressor.right, std::max (std::abs (right), levelFloor));
    }

    /** Brick-wall at -0.01 dB with an instant attack, then a hard clip just above it. */
    float limiterGain (float& envelope, float peak) const
    {
        const float target = peak > limiterCeiling ? limiterCeiling / peak : 1.0f;
        envelope = envelope > target ? target : limiterRelease * envelope + (1.0f - limiterRelease) * target;
        return envelope;
    }

    void limit (float& left, float& right)
    {
        if (limiterMode == 0)
            return;

        auto clip = [] (float x) { return std::clamp (x, -clipLevel, clipLevel); };

        if (linked)
        {
            const float gain = limiterGain (limiter.linked, std::max (std::abs (left), std::abs (right)));
            left = clip (left * gain);
            right = clip (right * gain);
            return;
        }

        left = clip (left * limiterGain (limiter.left, std::abs (left)));

        if (numChannels == 2)
            right = clip (right * limiterGain (limiter.right, std::abs (right)));
    }

    //==============================================================================
    static void trackPeak (float& peak, float x)
    {
        const float magnitude = std::abs (x);

        if (std::isfinite (magnitude) && magnitude > peak)
            peak = magnitude;
    }

    /** Peaks jump up at once and fall back over 100 ms, whatever the block size. */
    void followMeter (int index, float blockPeak, int numSamples)
    {
        const float peak = std::isfinite (blockPeak) && blockPeak >= 0.0f ? blockPeak : 0.0f;
        const double seconds = numSamples / rate;
        const float hold = (float) std::exp (-seconds / (double) 0.1f);
        auto& held = meterPeaks[(size_t) index];

        held = peak >= held ? peak : (1.0f - hold) * peak + hold * held;
        meterPositions[(size_t) index] = meterPositionOf (20.0f * log10f (std::max (held, 0.0000001f)));
    }

    //==============================================================================
    inline static const float limiterCeiling = LaneMath::pow (10.0f, -0.0005f); // -0.01 dB
    inline static const float clipLevel = LaneMath::pow (10.0f, -0.00015f);     // -0.003 dB

    double rate = 0.0;
    int blockSize = 0, numChannels = 0, maxDelaySamples = 0, limiterMode = 0;
    bool linked = true, dualMonoActive = false;

    std::array<std::array<juce::dsp::IIR::Filter<float>, 2>, numStages> filters;
    std::array<std::array<juce::dsp::IIR::Filter<double>, 2>, numStages> preciseFilters;
    bool inDoublePrecision = false;
    juce::dsp::StateVariableTPTFilter<float> preHighPass, preLowPass, postHighPass, postLowPass;
    juce::dsp::DelayLine<float, juce::dsp::DelayLineInterpolationTypes::Linear> delayLine;
    juce::SmoothedValue<float> hpfSmoother, lpfSmoother, placementSmoother, driveSmoother, toneSmoother, biteSmoother,
        levelSmoother, inputSmoother, outputSmoother, mixSmoother, wetSmoother, polaritySmoother, delaySmoother;

    GainEnvelopes compressor, limiter;
    float compressorAttack = 0.0f, compressorRelease = 0.0f, limiterRelease = 0.0f;
    float compressorThreshold = 1.0f, compressorSlope = 1.0f, compressorMakeUp = 1.0f, makeUp = 1.0f;

    std::array<float, 2> meterPeaks {}, meterPositions {};

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ReferenceChain)
};

//==============================================================================
struct ParameterChange
{
    int block;
    const char* id;
    float value;
};

/** Moves every control at least once, including channel mode, all limiter modes, bypass and
    back, placement both ways and drive from top to bottom, each while earlier ramps still run. */
const std::vector<ParameterChange> automation {
    { 2, ParameterIds::ts9DriveKnob, 10.0f },
    { 3, ParameterIds::ts9ToneKnob, 1.5f },
    { 5, ParameterIds::ts9BiteKnob, 7.0f },
    { 6, ParameterIds::hpfHz, 300.0f },
    { 7, ParameterIds::lpfHz, 3000.0f },
    { 9, ParameterIds::filterButton, 1.0f },
    { 10, ParameterIds::limiterButton, 1.0f },
    { 11, ParameterIds::inputGain, 12.0f },
    { 12, ParameterIds::outputGain, 9.0f },
    { 14, ParameterIds::channelMode, 1.0f },
    { 16, ParameterIds::limiterButton, 2.0f },
    { 18, ParameterIds::wetPolarity, 1.0f },
    { 19, ParameterIds::msDelayForPhase, 3.3f },
    { 21, ParameterIds::globalMix, 60.0f },
    { 23, ParameterIds::channelMode, 0.0f },
    { 25, ParameterIds::ts9LevelKnob, 7.0f },
    { 27, ParameterIds::filterButton, 0.0f },
    { 28, ParameterIds::ts9ToneKnob, 9.0f },
    { 30, ParameterIds::bypassOn, 1.0f },
    { 34, ParameterIds::bypassOn, 0.0f },
    { 36, ParameterIds::ts9DriveKnob, 0.0f },
    { 40, ParameterIds::limiterButton, 0.0f },
};

struct Scenario
{
    const char* name;
    int numChannels;
    double rate;
    int preparedBlockSize, hostBlockSize, numBlocks;
    bool withNonFiniteSamples;
};

/** A sweep under noise, quieter on the right so linked and dual-mono stereo differ. */
juce::AudioBuffer<float> makeInput (const Scenario& s)
{
    const int numSamples = s.hostBlockSize * s.numBlocks;
    auto input = ChainTestSignals::makeSweep (s.numChannels, numSamples, s.rate, 0.9f);
    const auto noise = ChainTestSignals::makeNoise (s.numChannels, numSamples, 0.6f, 7);

    for (int ch = 0; ch < s.numChannels; ++ch)
        input.addFrom (ch, 0, noise, ch, 0, numSamples, ch == 1 ? 0.3f : 1.0f);

    if (s.withNonFiniteSamples)
    {
        input.setSample (0, 1000, std::numeric_limits<float>::quiet_NaN());
        input.setSample (s.numChannels - 1, 5000, std::numeric_limits<float>::infinity());
    }

    return input;
}

/** The processor and the model, prepared alike and fed the same host blocks. */
struct SideBySide
{
    SideBySide (double rate, int preparedBlockSize)
    {
        processor.prepareToPlay (rate, preparedBlockSize);
        model.prepare (rate, preparedBlockSize, ParameterSnapshot::readFrom (processor));
    }

    /** Runs numSamples of the source's first numChannels channels from start through both as
        one host block; returns how many output samples differ in any bit. A meter that differs
        fails on its own. */
    int processBlock (const juce::AudioBuffer<float>& source, int numChannels, int start, int numSamples, int block)
    {
        const auto parameters = ParameterSnapshot::readFrom (processor);
        juce::AudioBuffer<float> fromProcessor (numChannels, numSamples), fromModel (numChannels, numSamples);

        for (int ch = 0; ch < numChannels; ++ch)
        {
            fromProcessor.copyFrom (ch, 0, source, ch, start, numSamples);
            fromModel.copyFrom (ch, 0, source, ch, start, numSamples);
        }

        processor.processBlock (fromProcessor, midi);
        model.process (fromModel, parameters);

        int mismatches = 0;

        for (int ch = 0; ch < numChannels; ++ch)
            for (int i = 0; i < numSamples; ++i)
                if (std::memcmp (fromProcessor.getReadPointer (ch, i), fromModel.getReadPointer (ch, i), sizeof (float)) != 0)
                {
                    if (mismatches < 5)
                        ADD_FAILURE() << "block " << block << ", channel " << ch << ", sample " << i << ": processor "
                                      << fromProcessor.getSample (ch, i) << ", model " << fromModel.getSample (ch, i);
                    ++mismatches;
                }

        EXPECT_EQ (processor.getMeterPosition (LevelMeters::input), model.meterPosition (0)) << "input meter, block " << block;
        EXPECT_EQ (processor.getMeterPosition (LevelMeters::output), model.meterPosition (1)) << "output meter, block " << block;
        return mismatches;
    }

    BravikPorviscoAudioProcessor processor;
    ReferenceChain model;
    juce::MidiBuffer midi;
};

/** Runs both chains block by block; returns how many samples differ in any bit. */
int countMismatches (const Scenario& s)
{
    SideBySide chains (s.rate, s.preparedBlockSize);
    const auto input = makeInput (s);
    int mismatches = 0;

    for (int block = 0; block < s.numBlocks && mismatches < 50; ++block)
    {
        for (const auto& change : automation)
            if (change.block == block)
                setPlainValue (chains.processor, change.id, change.value);

        mismatches += chains.processBlock (input, s.numChannels, block * s.hostBlockSize, s.hostBlockSize, block);
    }

    return mismatches;
}

//==============================================================================
/** Stretches of silence, near-silence, programme and overload (compressor and limiter working
    hard), each of a random length, with the odd non-finite sample. */
juce::AudioBuffer<float> makeSoakSignal (int numChannels, int numSamples, double rate, juce::Random& random)
{
    const auto sweep = ChainTestSignals::makeSweep (numChannels, numSamples, rate, 1.0f);
    const auto noise = ChainTestSignals::makeNoise (numChannels, numSamples, 1.0f, random.nextInt64());
    juce::AudioBuffer<float> signal (numChannels, numSamples);
    const float levels[] { 0.0f, 0.001f, 0.3f, 4.0f };

    for (int start = 0; start < numSamples;)
    {
        const auto length = std::min (numSamples - start, 500 + random.nextInt (20000));
        const auto level = levels[random.nextInt ((int) std::size (levels))];

        for (int ch = 0; ch < numChannels; ++ch)
        {
            signal.copyFrom (ch, start, sweep.getReadPointer (ch, start), length, level);
            signal.addFrom (ch, start, noise, ch, start, length, level * (ch == 1 ? 0.2f : 0.5f));
        }

        start += length;
    }

    for (int i = 0; i < 6; ++i)
        signal.setSample (random.nextInt (numChannels), random.nextInt (numSamples),
                          i % 2 == 0 ? std::numeric_limits<float>::quiet_NaN() : -std::numeric_limits<float>::infinity());

    return signal;
}
} // namespace

TEST (ReferenceChainModelTest, ProcessorMatchesModelBitForBitThroughFullAutomation)
{
    const Scenario scenarios[] {
        { "stereo 48 kHz, 512, NaN and inf in the input", 2, 48000.0, 512, 512, 60, true },
        { "mono 44.1 kHz, 256, NaN and inf in the input", 1, 44100.0, 256, 256, 60, true },
        { "stereo 44.1 kHz, 1000-sample host blocks after preparing 256", 2, 44100.0, 256, 1000, 50, false },
        { "stereo 96 kHz, 64", 2, 96000.0, 64, 64, 200, false },
        { "stereo 8 kHz, 128: the output low-pass folds below 11 kHz", 2, 8000.0, 128, 128, 60, false },
        { "stereo 768 kHz, 512: the fixed filters in double precision", 2, 768000.0, 512, 512, 80, false },
        { "mono 192.0005 kHz, 256: just above 192 kHz", 1, 192000.5, 256, 256, 60, true },
    };

    for (const auto& scenario : scenarios)
    {
        SCOPED_TRACE (scenario.name);
        EXPECT_EQ (countMismatches (scenario), 0);
    }
}

TEST (ReferenceChainModelTest, ProcessorMatchesModelBitForBitUnderRandomAutomation)
{
    // Host blocks of random sizes (empty ones and ones longer than prepared included), random
    // parameter moves before about half of them, and now and then a block that carries only
    // the left channel of a stereo bus.
    for (const int seed : { 1, 2, 3, 4, 5, 6 })
    {
        juce::Random random (seed);
        const double rates[] { 44100.0, 48000.0, 96000.0, 8000.0 };
        const int preparedSizes[] { 32, 256, 512, 1024 };
        const auto rate = rates[random.nextInt ((int) std::size (rates))];
        const auto preparedSize = preparedSizes[random.nextInt ((int) std::size (preparedSizes))];
        const auto numChannels = seed % 3 == 0 ? 1 : 2;
        SCOPED_TRACE (testing::Message() << "seed " << seed << ", " << numChannels << " channels at " << rate << " Hz, prepared for " << preparedSize);

        SideBySide chains (rate, preparedSize);
        const auto& parameters = chains.processor.getParameters();
        const auto signal = makeSoakSignal (numChannels, (int) rate * 4, rate, random);
        int mismatches = 0;

        for (int start = 0, block = 0; mismatches < 50; ++block)
        {
            if (random.nextBool())
                for (auto moves = 1 + random.nextInt (3); --moves >= 0;)
                    parameters[random.nextInt (parameters.size())]->setValueNotifyingHost (random.nextFloat());

            const auto size = random.nextInt (10) == 0 ? random.nextInt (3) : random.nextInt (2 * preparedSize + 1);

            if (start + size > signal.getNumSamples())
                break;

            const auto blockChannels = numChannels == 2 && random.nextInt (25) == 0 ? 1 : numChannels;
            mismatches += chains.processBlock (signal, blockChannels, start, size, block);
            start += size;
        }

        EXPECT_EQ (mismatches, 0);
    }
}
