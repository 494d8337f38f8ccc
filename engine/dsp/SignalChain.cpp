#include "SignalChain.h"

#include "ChainLaws.h"
#include "ChainTargets.h"
#include "lanes/LaneMath.h"

#if PORVISCO_SSE2_LANES
#include "lanes/Sse2Lanes.h"
#endif

namespace
{
// The movable filter pair is not run on a side of the pedal whose share of the crossfade is below this.
constexpr float activeAmount = 0.000001f;

// Far above any real signal (+120 dBFS), low enough that no filter state in front of the
// clipper can overflow to infinity when a host sends absurd (finite) sample values.
constexpr float wetInputLimit = 1.0e6f;

/** Raises each lane's peak to the lane's magnitude when that is larger and finite. */
void takePeaks (FloatLanes& peaks, FloatLanes values) noexcept
{
    peaks = FloatLanes::max (peaks, values.abs().finiteOrZero());
}

FloatLanes toLanes (float x) noexcept { return FloatLanes::broadcast (x); }
const StateVariableCoefficients& toLanes (const StateVariableCoefficients& c) noexcept { return c; }

/** A run of values read frame by frame, as a scalar or in lanes. While nothing moves the
    value and its lanes are made once, ahead of the loop, instead of at every frame. */
template<bool moving, typename Value>
class LaneRun
{
public:
    explicit LaneRun (const FrameRun<Value>& runToUse) noexcept : run (runToUse), settled (run[0]), settledLanes (toLanes (settled)) {}

    const Value& value (int frame) const noexcept
    {
        if constexpr (moving)
            return run[frame];
        else
            return settled;
    }

    auto operator[] (int frame) const noexcept
    {
        if constexpr (moving)
            return toLanes (run[frame]);
        else
            return settledLanes;
    }

private:
    const FrameRun<Value>& run;
    const Value settled;
    const std::decay_t<decltype (toLanes (settled))> settledLanes;
};
} // namespace

//==============================================================================
void SignalChain::prepare (double newSampleRate, const ChainSettings& settings)
{
    sampleRate = newSampleRate;
    maxDelaySamples = ChainLaws::maxDelaySamplesFor (sampleRate);
    pedalFilters.prepare (sampleRate);

    // As long as JUCE's delay line would hold, with room to spare for its interpolation.
    delayLine.prepare (maxDelaySamples + 8);

    reset (settings);
}

void SignalChain::reset (const ChainSettings& settings) noexcept
{
    const auto targets = ChainTargets::from (settings, (float) sampleRate, maxDelaySamples);

    controls.reset (targets, sampleRate);
    compressor.reset (sampleRate);
    limiter.reset (sampleRate, targets.limiterMode);
    dualMonoActive = targets.dualMono ? 1 : 0;

    pedalFilters.reset();
    preFilters.reset();
    postFilters.reset();
    delayLine.reset();
}

//==============================================================================
SignalChain::Peaks SignalChain::process (float* const* channels, int numChannels, int numSamples, const ChainSettings& settings) noexcept
{
    jassert (numChannels == 1 || numChannels == 2);
    const auto targets = ChainTargets::from (settings, (float) sampleRate, maxDelaySamples);

    controls.setTargets (targets);
    limiter.setMode (sampleRate, targets.limiterMode);

    const auto dualMono = numChannels == 2 && targets.dualMono;

    if (numChannels == 2 && (dualMono ? 1 : 0) != dualMonoActive)
    {
        compressor.gains.handOver (dualMono);
        limiter.gains.handOver (dualMono);
        dualMonoActive = dualMono ? 1 : 0;
    }

    compressor.setDrive (targets.driveUnit);

    // Taken from the drive the knob asks for, not the ramping one, and held for the whole block.
    const auto makeUp = ChainLaws::pedalMakeUpGain (targets.drive, targets.driveUnit);

    LanePeaks peaks;

    if (numChannels == 1)
    {
        // Filters of their own per channel would leave the right channel's memories alone.
        const auto pedalBefore = pedalFilters;
        const auto preBefore = preFilters;
        const auto postBefore = postFilters;

        processRuns (channels, numChannels, numSamples, makeUp, peaks);

        pedalFilters.keepRightChannelOf (pedalBefore);
        preFilters.keepRightChannelOf (preBefore);
        postFilters.keepRightChannelOf (postBefore);
    }
    else
    {
        processRuns (channels, numChannels, numSamples, makeUp, peaks);
    }

    Peaks result;
    result.input = std::max (peaks.input.first(), peaks.input.second());
    result.output[0] = peaks.output.first();
    result.output[1] = numChannels > 1 ? peaks.output.second() : 0.0f;
    return result;
}

void SignalChain::processRuns (float* const* channels, int numChannels, int numSamples, float makeUp, LanePeaks& peaks) noexcept
{
    const auto linked = dualMonoActive == 0 && numChannels == 2;

    for (int start = 0; start < numSamples; start += FrameRun<float>::maxLength)
    {
        const auto length = std::min (FrameRun<float>::maxLength, numSamples - start);
        const auto values = controls.nextRun (length, makeUp, maxDelaySamples);

        const RunChannels run { channels[0] + start, numChannels > 1 ? channels[1] + start : silence.data(),
                                channels[0] + start, numChannels > 1 ? channels[1] + start : unusedOutput.data() };

        // Values that stand still through a run are made into lanes once, ahead of its loops.
        using Stages = void (SignalChain::*) (const RunChannels&, int, const FrameValues&, int, bool, LanePeaks&) noexcept;
        static constexpr Stages stages[2][2] { { &SignalChain::runStages<false, false>, &SignalChain::runStages<false, true> },
                                               { &SignalChain::runStages<true, false>, &SignalChain::runStages<true, true> } };

        (this->*stages[values.amountsMove][values.cutoffsMove]) (run, length, values, numChannels, linked, peaks);
    }
}

template<bool amountsMove, bool cutoffsMove>
void SignalChain::runStages (const RunChannels& run, int length, const FrameValues& values, int numChannels, bool linked, LanePeaks& peaks) noexcept
{
    runInputStage<amountsMove, cutoffsMove> (run, length, values, peaks.input);
    runClipper (length, values, numChannels, linked);
    runOutputStage<amountsMove, cutoffsMove> (run, length, values, numChannels, linked, peaks.output);
}

//==============================================================================
template<bool amountsMove, bool cutoffsMove>
void SignalChain::runInputStage (const RunChannels& run, int length, const FrameValues& values, FloatLanes& inputPeak) noexcept
{
    const auto low = FloatLanes::broadcast (-wetInputLimit), high = FloatLanes::broadcast (wetInputLimit);
    const LaneRun<amountsMove, float> inputGain (values.inputGain), placement (values.placement), biteAmount (values.biteAmount);
    const LaneRun<cutoffsMove, StateVariableCoefficients> highPass (values.highPass), lowPass (values.lowPass);

    // Copies that nothing the loop writes can reach, so their states may stay in registers.
    auto filters = preFilters;
    auto pedal = pedalFilters.beforeClipper;
    auto peak = inputPeak;

    for (int i = 0; i < length; ++i)
    {
        const auto dry = FloatLanes::pair (run.leftIn[i], run.rightIn[i]).finiteOrZero();
        dry.storePair (dryFrames.data() + 2 * i);
        auto x = inputGain[i] * dry;
        takePeaks (peak, x);
        x = FloatLanes::clamp (x, low, high);

        if (const auto preAmount = 1.0f - placement.value (i); preAmount > activeAmount)
            x = crossfade (x, filters.process (x, highPass[i], lowPass[i]), FloatLanes::broadcast (preAmount));

        pedal.process (x, biteAmount[i]).storePair (pedalFrames.data() + 2 * i);
    }

    preFilters = filters;
    pedalFilters.beforeClipper = pedal;
    inputPeak = peak;
}

void SignalChain::runClipper (int length, const FrameValues& values, int numChannels, bool linked) noexcept
{
    const auto rightPresent = numChannels > 1;
    const auto stage = compressor; // a copy that the frames written below cannot alias

    auto gains = stage.gains.lanes (linked);

    const auto compress = [&] (auto driveAt)
    {
        for (int i = 0; i < length; ++i)
        {
            auto* frame = pedalFrames.data() + 2 * i;
            const auto x = FloatLanes::loadPair (frame);
            const auto factor = stage.follow (gains, stage.targetGains (x, rightPresent, linked));
            (x * factor * driveAt (i)).storePair (frame);
        }
    };

    if (values.drive.isMoving())
        compress ([&values] (int i)
                  { return FloatLanes::broadcast (values.drive[i]); });
    else
        compress ([drive = FloatLanes::broadcast (values.drive[0])] (int)
                  { return drive; });

    compressor.gains.keep (gains, rightPresent, linked);

    // Apart from the compressor's gain, no frame here depends on the one before: the clipper
    // runs over the whole run, in lanes.
#if PORVISCO_SSE2_LANES
    using Lanes = Sse2Lanes<InstructionSets::Sse2>;
#else
    using Lanes = ArrayLanes<4>;
#endif

    for (int i = 0; i < 2 * length; i += Lanes::size)
        LaneMath::tanh (Lanes::load (pedalFrames.data() + i)).store (pedalFrames.data() + i);
}

template<bool amountsMove, bool cutoffsMove>
void SignalChain::runOutputStage (const RunChannels& run, int length, const FrameValues& values, int numChannels, bool linked,
                                  FloatLanes& outputPeak) noexcept
{
    const LaneRun<amountsMove, float> biteAmount (values.biteAmount), brightAmount (values.brightAmount), darkAmount (values.darkAmount),
        levelFactor (values.levelFactor), placement (values.placement), outputGain (values.outputGain),
        delay (values.delay), polarity (values.polarity), wetFactor (values.wetFactor);
    const LaneRun<cutoffsMove, StateVariableCoefficients> highPass (values.highPass), lowPass (values.lowPass);

    delayLine.setDelay (delay.value (0));
    const auto delayInStep = numChannels > 1 && delayLine.areChannelsInStep();

    // Copies that nothing the loop writes can reach, so their states may stay in registers.
    auto pedal = pedalFilters.afterClipper;
    auto filters = postFilters;
    auto peak = outputPeak;
    const auto outputLimiter = limiter;
    auto limiterGains = limiter.gains.lanes (linked);

    for (int i = 0; i < length; ++i)
    {
        auto x = pedal.process (FloatLanes::loadPair (pedalFrames.data() + 2 * i), numChannels > 1, biteAmount[i], brightAmount[i], darkAmount[i]);
        x = x * levelFactor[i];

        if (placement.value (i) > activeAmount)
            x = crossfade (x, filters.process (x, highPass[i], lowPass[i]), placement[i]);

        x = x * outputGain[i];

        x = outputLimiter.process (x, limiterGains, linked);

        if (amountsMove)
            delayLine.setDelay (delay.value (i));

        const auto wet = (delayInStep ? delayLine.processInStep (x) : delayLine.process (x, numChannels)) * polarity[i];
        const auto output = crossfade (FloatLanes::loadPair (dryFrames.data() + 2 * i), wet, wetFactor[i]);

        run.leftOut[i] = output.first();
        run.rightOut[i] = output.second();
        takePeaks (peak, output);
    }

    pedalFilters.afterClipper = pedal;
    postFilters = filters;
    outputPeak = peak;
    limiter.gains.keep (limiterGains, numChannels > 1, linked);
}
