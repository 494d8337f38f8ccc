#include "BinaryData.h"
#include "BravikPorviscoAudioProcessor.h"
#include "EngineTestHelpers.h"
#include "ChainTestSignals.h"
#include "dsp/ChainLaws.h"
#include "dsp/MeterCurve.h"

#include <gtest/gtest.h>

#include <limits>

using namespace ChainTestSignals;

namespace
{
class BravikPorviscoAudioProcessorChainTest : public ::testing::Test
{
protected:
    BravikPorviscoAudioProcessor processor;
};

constexpr auto notANumber = std::numeric_limits<float>::quiet_NaN();
constexpr auto infinity = std::numeric_limits<float>::infinity();

/** Runs a copy of the input through the processor in blocks of the given size. */
juce::AudioBuffer<float> render (BravikPorviscoAudioProcessor& processor, const juce::AudioBuffer<float>& input, int blockSize)
{
    auto buffer = input;
    juce::MidiBuffer midi;

    for (int start = 0; start < buffer.getNumSamples(); start += blockSize)
    {
        juce::AudioBuffer<float> block (buffer.getArrayOfWritePointers(), buffer.getNumChannels(), start,
                                        std::min (blockSize, buffer.getNumSamples() - start));
        processor.processBlock (block, midi);
    }

    return buffer;
}

float peakOf (const juce::AudioBuffer<float>& buffer, int start = 0)
{
    auto peak = 0.0f;

    for (int ch = 0; ch < buffer.getNumChannels(); ++ch)
        for (int i = start; i < buffer.getNumSamples(); ++i)
            peak = std::max (peak, std::abs (buffer.getSample (ch, i)));

    return peak;
}

struct StoppedTransport : juce::AudioPlayHead
{
    juce::Optional<PositionInfo> getPosition() const override
    {
        PositionInfo info;
        info.setIsPlaying (false);
        info.setIsRecording (false);
        return info;
    }
};
} // namespace

TEST_F (BravikPorviscoAudioProcessorChainTest, PrepareBuildsTheChainForTheGuardedRate)
{
    struct Case
    {
        double givenRate;
        double rate;
        int maxDelaySamples;
        float outputLowPassHz;
        ChainLaws::RampLengths ramps;
    };

    const Case cases[] {
        { 0.0, 44100.0, 265, 11000.0f, { 882, 881, 2205, 1014 } },
        { (double) notANumber, 44100.0, 265, 11000.0f, { 882, 881, 2205, 1014 } },
        { 7999.0, 44100.0, 265, 11000.0f, { 882, 881, 2205, 1014 } },
        { 1.0e12, 44100.0, 265, 11000.0f, { 882, 881, 2205, 1014 } }, // absurd: ramp lengths would overflow
        { 8000.0, 8000.0, 48, 3920.0f, { 160, 159, 400, 184 } },
        { 44100.0, 44100.0, 265, 11000.0f, { 882, 881, 2205, 1014 } },
        { 48000.0, 48000.0, 288, 11000.0f, { 960, 959, 2400, 1104 } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.givenRate);
        BravikPorviscoAudioProcessor instance;
        setPlainValue (instance, ParameterIds::limiterButton, 2.0f);
        instance.prepareToPlay (c.givenRate, 256);

        EXPECT_EQ (instance.preparedSampleRate, c.rate);
        EXPECT_EQ (instance.maxDelaySamples, c.maxDelaySamples);

        const auto ramps = ChainLaws::rampLengthsFor (instance.preparedSampleRate);
        EXPECT_EQ (ramps.a, c.ramps.a);
        EXPECT_EQ (ramps.b, c.ramps.b);
        EXPECT_EQ (ramps.p, c.ramps.p);
        EXPECT_EQ (ramps.d, c.ramps.d);

        EXPECT_FLOAT_EQ (PedalFilterBank::outputLowPassFrequency (c.rate), c.outputLowPassHz);
        const auto expectedLowPass = juce::dsp::IIR::Coefficients<float>::makeLowPass (c.rate, c.outputLowPassHz, 0.7f);
        EXPECT_EQ (instance.filterPairs[PedalFilterBank::outputLowPass][0].getCoefficients()->coefficients, expectedLowPass->coefficients);
        EXPECT_EQ (instance.lpfSmoother.getTargetValue(), std::min (20000.0f, 0.49f * (float) c.rate));

        EXPECT_FLOAT_EQ (instance.compressor.compAttack, (float) std::exp (-1.0 / (c.rate * 0.005)));
        EXPECT_FLOAT_EQ (instance.compressor.compRelease, (float) std::exp (-1.0 / (c.rate * 0.2)));
        EXPECT_FLOAT_EQ (instance.limiter.limiterRelease, std::exp (-1.0f / ((float) c.rate * 0.01f)));
        EXPECT_EQ (instance.limiter.limiterMode, 2);
    }
}

TEST_F (BravikPorviscoAudioProcessorChainTest, EachSmootherRampsOverItsLength)
{
    using Smoother = juce::SmoothedValue<float>;

    struct Case
    {
        const char* id;
        float value;
        Smoother BravikPorviscoAudioProcessor::*smoother;
        int rampLength; // at 44100 Hz
    };

    const Case cases[] {
        { ParameterIds::hpfHz, 500.0f, &BravikPorviscoAudioProcessor::hpfSmoother, 882 },
        { ParameterIds::lpfHz, 5000.0f, &BravikPorviscoAudioProcessor::lpfSmoother, 882 },
        { ParameterIds::filterButton, 1.0f, &BravikPorviscoAudioProcessor::placementSmoother, 882 },
        { ParameterIds::ts9DriveKnob, 9.0f, &BravikPorviscoAudioProcessor::driveSmoother, 881 },
        { ParameterIds::ts9ToneKnob, 1.0f, &BravikPorviscoAudioProcessor::toneSmoother, 881 },
        { ParameterIds::ts9BiteKnob, 7.0f, &BravikPorviscoAudioProcessor::biteSmoother, 881 },
        { ParameterIds::ts9LevelKnob, -6.0f, &BravikPorviscoAudioProcessor::levelSmoother, 881 },
        { ParameterIds::inputGain, 6.0f, &BravikPorviscoAudioProcessor::inputGainSmoother, 881 },
        { ParameterIds::outputGain, -6.0f, &BravikPorviscoAudioProcessor::outputGainSmoother, 881 },
        { ParameterIds::globalMix, 30.0f, &BravikPorviscoAudioProcessor::mixSmoother, 881 },
        { ParameterIds::bypassOn, 1.0f, &BravikPorviscoAudioProcessor::wetEnableSmoother, 881 },
        { ParameterIds::wetPolarity, 1.0f, &BravikPorviscoAudioProcessor::polaritySmoother, 2205 },
        { ParameterIds::msDelayForPhase, 3.0f, &BravikPorviscoAudioProcessor::delaySmoother, 1014 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.id);
        BravikPorviscoAudioProcessor instance;
        instance.prepareToPlay (44100.0, 4096);
        setPlainValue (instance, c.id, c.value);
        auto& smoother = instance.*c.smoother;

        render (instance, makeNoise (2, c.rampLength - 1, 0.1f), 4096);
        EXPECT_TRUE (smoother.isSmoothing());

        render (instance, makeNoise (2, 1, 0.1f), 4096);
        EXPECT_FALSE (smoother.isSmoothing());
    }
}

TEST_F (BravikPorviscoAudioProcessorChainTest, PrepareAt44100GivesTheKnownCoefficients)
{
    processor.prepareToPlay (44100.0, 0);

    EXPECT_EQ (processor.preparedBlockSize, 64);
    EXPECT_NEAR (processor.compressor.compAttack, 0.995475f, 1.0e-6f);
    EXPECT_NEAR (processor.compressor.compRelease, 0.999887f, 1.0e-6f);
    EXPECT_NEAR (processor.limiter.limiterRelease, 0.999849f, 1.0e-6f);

    setPlainValue (processor, ParameterIds::limiterButton, 2.0f);
    processor.prepareToPlay (44100.0, -5);
    EXPECT_EQ (processor.preparedBlockSize, 64);
    EXPECT_NEAR (processor.limiter.limiterRelease, 0.997735f, 1.0e-6f);
}

TEST_F (BravikPorviscoAudioProcessorChainTest, BlockRateIsThePreparedRateEvenAt8000Hz)
{
    // The host's own rate is never set here: the chain must still run at the prepared 8000 Hz,
    // with its movable low-pass held below that rate's Nyquist frequency.
    processor.prepareToPlay (8000.0, 512);
    setPlainValue (processor, ParameterIds::lpfHz, 20000.0f);
    setPlainValue (processor, ParameterIds::msDelayForPhase, 6.0f);

    const auto output = render (processor, makeNoise (2, 8000, 0.5f), 512);

    EXPECT_TRUE (isAllFinite (output));
    EXPECT_EQ (processor.lpfSmoother.getTargetValue(), 3920.0f);
    EXPECT_EQ (processor.delaySmoother.getTargetValue(), 48.0f);
}

//==============================================================================
TEST_F (BravikPorviscoAudioProcessorChainTest, OversizeBlockEqualsItsPieces)
{
    const auto input = makeSweep (2, 1000, 44100.0, 0.8f);

    BravikPorviscoAudioProcessor whole, pieces;

    for (auto* each : { &whole, &pieces })
    {
        each->prepareToPlay (44100.0, 256);
        setPlainValue (*each, ParameterIds::ts9DriveKnob, 9.0f);
        setPlainValue (*each, ParameterIds::hpfHz, 300.0f);
        setPlainValue (*each, ParameterIds::limiterButton, 1.0f);
    }

    const auto wholeOutput = render (whole, input, 1000);

    auto piecesOutput = input;
    juce::MidiBuffer midi;
    int start = 0;

    for (const auto length : { 256, 256, 256, 232 })
    {
        juce::AudioBuffer<float> block (piecesOutput.getArrayOfWritePointers(), 2, start, length);
        pieces.processBlock (block, midi);
        start += length;
    }

    EXPECT_TRUE (isBitIdentical (wholeOutput, piecesOutput));
}

TEST_F (BravikPorviscoAudioProcessorChainTest, SettledRampingPathEqualsConstantPath)
{
    // One long block keeps the per-sample path running after its ramps end; short blocks switch
    // to the per-block path as soon as the ramps are done. Both must give the same samples.
    const auto input = makeSweep (2, 8192, 48000.0, 0.7f);

    BravikPorviscoAudioProcessor longBlocks, shortBlocks;

    for (auto* each : { &longBlocks, &shortBlocks })
    {
        setPlainValue (*each, ParameterIds::msDelayForPhase, 2.5f);
        setPlainValue (*each, ParameterIds::globalMix, 70.0f);
        setPlainValue (*each, ParameterIds::ts9BiteKnob, 4.0f);
        setPlainValue (*each, ParameterIds::limiterButton, 1.0f);
        each->prepareToPlay (48000.0, 8192);

        setPlainValue (*each, ParameterIds::hpfHz, 250.0f);
        setPlainValue (*each, ParameterIds::ts9DriveKnob, 8.0f);
        setPlainValue (*each, ParameterIds::ts9ToneKnob, 2.0f);
    }

    const auto longOutput = render (longBlocks, input, 8192);
    const auto shortOutput = render (shortBlocks, input, 64);

    EXPECT_FALSE (longBlocks.hpfSmoother.isSmoothing());
    EXPECT_TRUE (isBitIdentical (longOutput, shortOutput));
}

//==============================================================================
TEST_F (BravikPorviscoAudioProcessorChainTest, BypassAndZeroMixFadeToTheExactDryInput)
{
    struct Case
    {
        const char* id;
        float value;
    };

    for (const auto c : { Case { ParameterIds::bypassOn, 1.0f }, Case { ParameterIds::globalMix, 0.0f } })
    {
        SCOPED_TRACE (c.id);
        BravikPorviscoAudioProcessor instance;
        setPlainValue (instance, ParameterIds::ts9DriveKnob, 10.0f);
        instance.prepareToPlay (44100.0, 4096);
        setPlainValue (instance, c.id, c.value);

        const auto input = makeSweep (2, 4096, 44100.0, 0.5f);
        const auto output = render (instance, input, 4096);

        // The processed signal fades out over ramp B (881 samples) instead of being cut.
        EXPECT_NE (output.getSample (0, 879), input.getSample (0, 879));

        for (int ch = 0; ch < 2; ++ch)
            for (int i = 880; i < output.getNumSamples(); ++i)
                ASSERT_EQ (output.getSample (ch, i), input.getSample (ch, i)) << "channel " << ch << " sample " << i;
    }
}

TEST_F (BravikPorviscoAudioProcessorChainTest, DelayAndPhaseFlipActOnTheWetSignalOnly)
{
    constexpr double rate = 48000.0;
    constexpr int delaySamples = 96; // 2 ms at 48 kHz
    const auto input = makeSweep (2, 4096, rate, 0.5f);

    const auto renderWith = [&] (float delayMs, bool flipped)
    {
        BravikPorviscoAudioProcessor instance;
        setPlainValue (instance, ParameterIds::globalMix, 50.0f);
        setPlainValue (instance, ParameterIds::msDelayForPhase, delayMs);
        setPlainValue (instance, ParameterIds::wetPolarity, flipped ? 1.0f : 0.0f);
        instance.prepareToPlay (rate, 512);
        return render (instance, input, 512);
    };

    const auto plain = renderWith (0.0f, false);
    const auto flipped = renderWith (0.0f, true);
    const auto delayed = renderWith (2.0f, false);

    for (int ch = 0; ch < 2; ++ch)
    {
        for (int i = delaySamples; i < input.getNumSamples(); ++i)
        {
            const auto dry = input.getSample (ch, i);

            // Half dry plus half wet: flipping the wet leaves the sum of both renders at the dry signal.
            ASSERT_NEAR (plain.getSample (ch, i) + flipped.getSample (ch, i), dry, 1.0e-6f);

            // The delayed render's wet half is the plain render's wet half, 96 samples later.
            const auto wetDelayed = delayed.getSample (ch, i) - 0.5f * dry;
            const auto wetPlain = plain.getSample (ch, i - delaySamples) - 0.5f * input.getSample (ch, i - delaySamples);
            ASSERT_NEAR (wetDelayed, wetPlain, 2.0e-5f); // 2 ms is 96 samples plus a float rounding
        }
    }
}

//==============================================================================
TEST_F (BravikPorviscoAudioProcessorChainTest, ChannelModeHandsTheGainStatesOver)
{
    setPlainValue (processor, ParameterIds::limiterButton, 1.0f);
    processor.prepareToPlay (44100.0, 512);

    const auto compRelease = processor.compressor.compRelease;
    const auto limiterRelease = processor.limiter.limiterRelease;
    const auto afterOneSilentSample = [] (float gain, float release)
    { return gain * release + (1.0f - release) * 1.0f; };
    const auto oneSilentFrame = [this]
    {
        juce::AudioBuffer<float> silence (2, 1);
        silence.clear();
        juce::MidiBuffer midi;
        processor.processBlock (silence, midi);
    };

    // Stereo to dual mono: both channels continue from the linked states.
    processor.compressor.compGainLinked = 0.6f;
    processor.limiter.limiterGainLinked = 0.7f;
    setPlainValue (processor, ParameterIds::channelMode, 1.0f);
    oneSilentFrame();

    EXPECT_EQ (processor.dualMonoActive, 1);
    EXPECT_FLOAT_EQ (processor.compressor.compGainL, afterOneSilentSample (0.6f, compRelease));
    EXPECT_FLOAT_EQ (processor.compressor.compGainR, afterOneSilentSample (0.6f, compRelease));
    EXPECT_FLOAT_EQ (processor.limiter.limiterGainL, afterOneSilentSample (0.7f, limiterRelease));
    EXPECT_FLOAT_EQ (processor.limiter.limiterGainR, afterOneSilentSample (0.7f, limiterRelease));

    // Back to stereo: the linked states continue from the smaller per-channel state; a broken
    // (non-finite) state starts again from 1.
    processor.compressor.compGainL = 0.8f;
    processor.compressor.compGainR = 0.5f;
    processor.limiter.limiterGainL = notANumber;
    processor.limiter.limiterGainR = 0.9f;
    setPlainValue (processor, ParameterIds::channelMode, 0.0f);
    oneSilentFrame();

    EXPECT_EQ (processor.dualMonoActive, 0);
    EXPECT_FLOAT_EQ (processor.compressor.compGainLinked, afterOneSilentSample (0.5f, compRelease));
    EXPECT_FLOAT_EQ (processor.limiter.limiterGainLinked, afterOneSilentSample (0.9f, limiterRelease));
}

TEST_F (BravikPorviscoAudioProcessorChainTest, MonoBusLeavesTheRightAndLinkedStatesAlone)
{
    setPlainValue (processor, ParameterIds::limiterButton, 1.0f);
    setPlainValue (processor, ParameterIds::outputGain, 12.0f);
    processor.prepareToPlay (44100.0, 512);
    setPlainValue (processor, ParameterIds::channelMode, 1.0f);

    const auto output = render (processor, makeNoise (1, 4096, 0.9f), 512);

    EXPECT_LT (processor.compressor.compGainL, 1.0f);
    EXPECT_LT (processor.limiter.limiterGainL, 1.0f);
    EXPECT_EQ (processor.compressor.compGainR, 1.0f);
    EXPECT_EQ (processor.compressor.compGainLinked, 1.0f);
    EXPECT_EQ (processor.limiter.limiterGainR, 1.0f);
    EXPECT_EQ (processor.limiter.limiterGainLinked, 1.0f);
    EXPECT_EQ (processor.dualMonoActive, 0);
    EXPECT_GT (processor.meterPosition[1].load(), 0.9f);
    EXPECT_LE (peakOf (output), CeilingLimiter::clipLevel);
}

//==============================================================================
TEST_F (BravikPorviscoAudioProcessorChainTest, NonFiniteInputCountsAsZeroOnBothSides)
{
    auto withNonFinite = makeSweep (2, 2048, 44100.0, 0.6f);
    auto withZeros = withNonFinite;

    for (const auto& [ch, i, value] : { std::tuple (0, 100, notANumber), std::tuple (1, 700, infinity), std::tuple (0, 1500, -infinity) })
    {
        withNonFinite.setSample (ch, i, value);
        withZeros.setSample (ch, i, 0.0f);
    }

    BravikPorviscoAudioProcessor a, b;

    for (auto* each : { &a, &b })
    {
        setPlainValue (*each, ParameterIds::globalMix, 60.0f);
        setPlainValue (*each, ParameterIds::limiterButton, 1.0f);
        each->prepareToPlay (44100.0, 512);
    }

    EXPECT_TRUE (isBitIdentical (render (a, withNonFinite, 512), render (b, withZeros, 512)));
}

TEST_F (BravikPorviscoAudioProcessorChainTest, NonFiniteValuesNeverLatchIntoTheChain)
{
    processor.prepareToPlay (48000.0, 512);

    // Absurd samples, and every raw parameter value broken, for a while.
    auto hostile = makeNoise (2, 4096, 1.0f);

    for (int i = 0; i < hostile.getNumSamples(); i += 7)
        hostile.setSample (i % 2, i, (i / 7) % 3 == 0 ? notANumber : (i / 7) % 3 == 1 ? std::numeric_limits<float>::max()
                                                                                      : -infinity);

    for (auto* raw : processor.rawParamValues)
        raw->store (notANumber);

    EXPECT_TRUE (isAllFinite (render (processor, hostile, 512)));

    for (auto* raw : processor.rawParamValues)
        raw->store (infinity);

    EXPECT_TRUE (isAllFinite (render (processor, hostile, 512)));

    for (auto* parameter : processor.getParameters())
        parameter->setValueNotifyingHost (parameter->getDefaultValue());

    const auto recovered = render (processor, makeSweep (2, 8192, 48000.0, 0.5f), 512);

    EXPECT_TRUE (isAllFinite (recovered));
    EXPECT_GT (peakOf (recovered, 4096), 0.1f);

    for (const auto state : { processor.compressor.compGainL, processor.compressor.compGainR, processor.compressor.compGainLinked,
                              processor.limiter.limiterGainL, processor.limiter.limiterGainR, processor.limiter.limiterGainLinked })
        EXPECT_TRUE (std::isfinite (state));

    for (const auto* smoother : { &processor.hpfSmoother, &processor.lpfSmoother, &processor.placementSmoother, &processor.driveSmoother,
                                  &processor.toneSmoother, &processor.biteSmoother, &processor.levelSmoother, &processor.inputGainSmoother,
                                  &processor.outputGainSmoother, &processor.mixSmoother, &processor.wetEnableSmoother,
                                  &processor.polaritySmoother, &processor.delaySmoother })
        EXPECT_TRUE (std::isfinite (smoother->getCurrentValue()));
}

//==============================================================================
TEST_F (BravikPorviscoAudioProcessorChainTest, BlockBeforePrepareOnlyPassesAudioThrough)
{
    setPlainValue (processor, ParameterIds::inputGain, 6.0f);

    auto input = makeNoise (2, 300, 0.5f);
    input.setSample (0, 10, notANumber);
    input.setSample (1, 20, infinity);

    auto expected = input;
    expected.setSample (0, 10, 0.0f);
    expected.setSample (1, 20, 0.0f);

    const auto output = render (processor, input, 300);

    EXPECT_TRUE (isBitIdentical (output, expected));
    EXPECT_GT (processor.meterPosition[0].load(), processor.meterPosition[1].load()); // input gain counts at the input meter
    EXPECT_GT (processor.meterPosition[1].load(), 0.8f);
    EXPECT_EQ (processor.preparedSampleRate, 0.0);
    EXPECT_EQ (processor.compressor.compGainLinked, 1.0f);
    EXPECT_EQ (processor.limiter.limiterMode, -1);
}

TEST_F (BravikPorviscoAudioProcessorChainTest, ApplyingStatePassesAudioThroughAndFreezesTheChain)
{
    processor.prepareToPlay (44100.0, 512);
    setPlainValue (processor, ParameterIds::ts9DriveKnob, 10.0f);

    const auto input = makeNoise (2, 1024, 0.9f);
    juce::AudioBuffer<float> output;

    {
        const ScopedStateChange change (&processor.applyingState, nullptr);
        output = render (processor, input, 512);
    }

    EXPECT_TRUE (isBitIdentical (output, input));
    EXPECT_GT (processor.meterPosition[1].load(), 0.9f);
    EXPECT_FALSE (processor.driveSmoother.isSmoothing());
    EXPECT_EQ (processor.compressor.compGainLinked, 1.0f);

    render (processor, makeNoise (2, 512, 0.9f), 512);
    EXPECT_TRUE (processor.driveSmoother.isSmoothing());
    EXPECT_LT (processor.compressor.compGainLinked, 1.0f);
}

TEST_F (BravikPorviscoAudioProcessorChainTest, EmptyBlockOnlyStampsTheTime)
{
    processor.prepareToPlay (44100.0, 512);
    render (processor, makeNoise (2, 512, 0.5f), 512);

    const auto position = processor.meterPosition[1].load();
    processor.lastBlockTime = 0.0;
    processor.audioRunning = false;

    juce::AudioBuffer<float> empty (2, 0);
    juce::MidiBuffer midi;
    processor.processBlock (empty, midi);

    EXPECT_GT (processor.lastBlockTime.load(), 0.0);
    EXPECT_EQ (processor.meterPosition[1].load(), position);
    EXPECT_FALSE (processor.audioRunning.load());
}

TEST_F (BravikPorviscoAudioProcessorChainTest, AudioRunningFollowsTheHostTransport)
{
    processor.prepareToPlay (44100.0, 512);
    const auto input = makeNoise (2, 512, 0.1f);

    render (processor, input, 512);
    EXPECT_TRUE (processor.audioRunning.load());

    StoppedTransport stopped;
    processor.setPlayHead (&stopped);
    render (processor, input, 512);
    EXPECT_FALSE (processor.audioRunning.load());

    processor.setPlayHead (nullptr);
    render (processor, input, 512);
    EXPECT_TRUE (processor.audioRunning.load());
}

TEST_F (BravikPorviscoAudioProcessorChainTest, DenormalsAreFlushedOnlyDuringTheCall)
{
    juce::FloatVectorOperations::disableDenormalisedNumberSupport (false);
    ASSERT_FALSE (juce::FloatVectorOperations::areDenormalsDisabled());

    setPlainValue (processor, ParameterIds::globalMix, 0.0f);
    processor.prepareToPlay (44100.0, 64);

    // With the mix at 0 the output is the dry input; a denormal one reads as zero while flushing.
    juce::AudioBuffer<float> buffer (2, 64);
    buffer.clear();
    buffer.setSample (0, 5, std::numeric_limits<float>::denorm_min() * 1000.0f);
    juce::MidiBuffer midi;
    processor.processBlock (buffer, midi);

    EXPECT_EQ (buffer.getSample (0, 5), 0.0f);
    EXPECT_FALSE (juce::FloatVectorOperations::areDenormalsDisabled());
}

//==============================================================================
TEST_F (BravikPorviscoAudioProcessorChainTest, MetersDecayOnlyWhileNoBlocksArrive)
{
    const auto start = 1000.0;
    processor.lastBlockTime = start;
    processor.lastTimerTime = start;
    processor.audioRunning = true;

    for (auto& peak : processor.meterPeak)
        peak = 1.0f;

    processor.decayMetersIfIdle (start + 0.04); // blocks still arriving
    EXPECT_EQ (processor.meterPeak[0].load(), 1.0f);
    EXPECT_EQ (processor.lastTimerTime.load(), start + 0.04);

    processor.decayMetersIfIdle (start + 0.056); // one 16 ms tick past the idle limit
    EXPECT_NEAR (processor.meterPeak[0].load(), 0.8988f, 1.0e-4f);
    EXPECT_NEAR (processor.meterPeak[1].load(), 0.8988f, 1.0e-4f);
    EXPECT_EQ (processor.meterPosition[0].load(), MeterCurve::gainToMeterPosition (processor.meterPeak[0].load()));
    EXPECT_TRUE (processor.audioRunning.load());

    processor.decayMetersIfIdle (start + 0.199);
    EXPECT_TRUE (processor.audioRunning.load());

    const auto before = processor.meterPeak[0].load();
    processor.decayMetersIfIdle (start + 10.0); // a long gap decays by at most 0.15 s
    EXPECT_NEAR (processor.meterPeak[0].load(), before * 0.3679f, 1.0e-4f);
    EXPECT_FALSE (processor.audioRunning.load());

    for (int tick = 1; processor.meterPeak[0].load() > 0.0f && tick < 100; ++tick)
        processor.decayMetersIfIdle (start + 10.0 + tick * 0.016);

    EXPECT_EQ (processor.meterPeak[0].load(), 0.0f);
    EXPECT_EQ (processor.meterPosition[0].load(), 0.0f);
    EXPECT_EQ (processor.meterPosition[1].load(), 0.0f);
}

TEST_F (BravikPorviscoAudioProcessorChainTest, MetersFollowTheBlocks)
{
    setPlainValue (processor, ParameterIds::globalMix, 0.0f);
    processor.prepareToPlay (44100.0, 512);

    juce::AudioBuffer<float> block (2, 512);
    block.clear();
    block.setSample (1, 100, 0.5f);
    juce::MidiBuffer midi;
    processor.processBlock (block, midi);

    EXPECT_NEAR (processor.meterPosition[0].load(), 0.8746f, 1.0e-4f);
    EXPECT_NEAR (processor.meterPosition[1].load(), 0.8746f, 1.0e-4f);

    block.clear();
    processor.processBlock (block, midi);
    EXPECT_NEAR (processor.meterPeak[0].load(), 0.5f * 0.8904f, 1.0e-4f);
}

//==============================================================================
TEST_F (BravikPorviscoAudioProcessorChainTest, EveryFactoryPresetStaysFiniteAndUnderTheCeiling)
{
    constexpr double rate = 48000.0;
    auto input = makeSweep (2, 48000, rate, 1.0f);
    const auto burst = makeNoise (2, 9600, 2.0f);

    for (int ch = 0; ch < 2; ++ch)
        input.addFrom (ch, 24000, burst, ch, 0, burst.getNumSamples());

    int presetsTried = 0;

    for (int i = 0; i < BinaryData::namedResourceListSize; ++i)
    {
        const juce::String fileName (BinaryData::originalFilenames[i]);

        if (! fileName.endsWith (".kam"))
            continue;

        SCOPED_TRACE (fileName);
        int size = 0;
        const auto* data = BinaryData::getNamedResource (BinaryData::namedResourceList[i], size);
        const auto xml = juce::parseXML (juce::String::fromUTF8 (data, size));
        ASSERT_NE (xml, nullptr);

        BravikPorviscoAudioProcessor instance;
        instance.parameterState.replaceState (juce::ValueTree::fromXml (*xml));
        instance.prepareToPlay (rate, 512);

        const auto output = render (instance, input, 512);
        ++presetsTried;

        EXPECT_TRUE (isAllFinite (output));
        EXPECT_GT (peakOf (output), 0.05f);

        if (instance.rawParamValues[ParameterIds::rawLimiter]->load() >= 0.5f)
        {
            EXPECT_LE (peakOf (output), CeilingLimiter::clipLevel);
        }
    }

    EXPECT_EQ (presetsTried, 10);
}
