/*
 * Runs the whole processor on generated signals and judges its output three ways: against a
 * SignalChain prepared directly with matching settings, against a second instance fed in a
 * different way, or against bounds such as the limiter's ceiling. The tests cover rate guarding,
 * block splitting, bypass and mix fades, wet-only delay and polarity, mono buses, non-finite input
 * and parameters, blocks before preparing, meters, the running flag, denormal flushing, factory
 * presets and the SIMD paths. Most tests set parameters with setPlainValue, prepare, and then
 * process through render. Many comparisons are bit-exact, so any change in the order of operations
 * or in rounding shows up.
 */
#include "BravikPorviscoAudioProcessor.h"
#include "EngineTestHelpers.h"
#include "ChainTestSignals.h"
#include "FactoryPresetStates.h"
#include "ScopedSimdChoice.h"
#include "dsp/ChainKernel.h"
#include "dsp/ChainLaws.h"
#include "dsp/MeterCurve.h"

#include <gtest/gtest.h>

#include <limits>

using namespace ChainTestSignals;

namespace
{
// The processor is default-constructed and prepared only in tests that call prepareToPlay on it.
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
    // The copy is processed in place, which leaves the caller's input intact for comparisons.
    auto buffer = input;
    juce::MidiBuffer midi;

    // The last block takes whatever is left: 1000 samples in blocks of 512 become 512 and 488.
    for (int start = 0; start < buffer.getNumSamples(); start += blockSize)
    {
        // This constructor makes the block refer to the copy's channel data from start onward, so
        // the processor writes straight into buffer.
        juce::AudioBuffer<float> block (buffer.getArrayOfWritePointers(), buffer.getNumChannels(), start,
                                        std::min (blockSize, buffer.getNumSamples() - start));
        processor.processBlock (block, midi);
    }

    return buffer;
}

// start skips an opening stretch, for example the first 4096 samples while the chain recovers.
float peakOf (const juce::AudioBuffer<float>& buffer, int start = 0)
{
    auto peak = 0.0f;

    for (int ch = 0; ch < buffer.getNumChannels(); ++ch)
        for (int i = start; i < buffer.getNumSamples(); ++i)
            peak = std::max (peak, std::abs (buffer.getSample (ch, i)));

    return peak;
}

// The play head reports a transport that is neither playing nor recording; isAudioRunning follows
// that report.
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

TEST_F (BravikPorviscoAudioProcessorChainTest, PrepareRunsTheChainAtTheGuardedRate)
{
    // Rates below 8000 Hz, NaN and absurdly high rates all fall back to 44100 Hz, while 8000 Hz
    // and above are kept as given.
    const std::pair<double, double> cases[] {
        // given rate, rate the chain runs at
        { 0.0, 44100.0 },
        { (double) notANumber, 44100.0 },
        { 7999.0, 44100.0 },
        { 1.0e12, 44100.0 }, // absurd: ramp lengths would overflow
        { 8000.0, 8000.0 },
        { 48000.0, 48000.0 },
    };

    const auto input = makeSweep (2, 4096, 44100.0, 0.8f);

    for (const auto& [givenRate, rate] : cases)
    {
        SCOPED_TRACE (givenRate);
        BravikPorviscoAudioProcessor instance;
        setPlainValue (instance, ParameterIds::limiterButton, 2.0f);
        setPlainValue (instance, ParameterIds::msDelayForPhase, 6.0f);
        setPlainValue (instance, ParameterIds::globalMix, 50.0f);
        instance.prepareToPlay (givenRate, 256);

        // These settings mirror the three parameters set on the instance, so the only difference
        // left is the rate the chain was prepared at.
        ChainSettings settings;
        settings.limiterMode = 2;
        settings.delayMs = 6.0f;
        settings.mixPercent = 50.0f;
        SignalChain chain;
        chain.prepare (rate, settings);

        auto expected = input;
        chain.process (expected.getArrayOfWritePointers(), 2, expected.getNumSamples(), settings);

        // The whole input goes in one 4096-sample block, although prepareToPlay was told 256.
        EXPECT_TRUE (isBitIdentical (render (instance, input, 4096), expected));
    }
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

    ChainSettings settings;
    settings.lowPassHz = 20000.0f;
    settings.delayMs = 6.0f;
    SignalChain chain;
    chain.prepare (8000.0, settings);
    // 3920 Hz is 0.49 of 8000 Hz, below its 4000 Hz Nyquist frequency, although 20000 Hz was asked
    // for.
    EXPECT_EQ (chain.controls.lpfSmoother.getTargetValue(), 3920.0f);
    // The delay target is in samples: 6 ms at 8000 Hz is 48 samples.
    EXPECT_EQ (chain.controls.delaySmoother.getTargetValue(), 48.0f);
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

    // 256 + 256 + 256 + 232 = 1000. The whole instance must split its oversize block so that it
    // gives the same bits as these pieces.
    for (const auto length : { 256, 256, 256, 232 })
    {
        juce::AudioBuffer<float> block (piecesOutput.getArrayOfWritePointers(), 2, start, length);
        pieces.processBlock (block, midi);
        start += length;
    }

    EXPECT_TRUE (isBitIdentical (wholeOutput, piecesOutput));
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
        // The dry-making parameter is set after preparing, so the change happens during playback
        // and has to fade.
        setPlainValue (instance, c.id, c.value);

        const auto input = makeSweep (2, 4096, 44100.0, 0.5f);
        const auto output = render (instance, input, 4096);

        // The processed signal fades out over ramp B (881 samples) instead of being cut.
        EXPECT_NE (output.getSample (0, 879), input.getSample (0, 879));

        // From sample 880 on, both channels must equal the input exactly, with no rounding left
        // over from the fade.
        for (int ch = 0; ch < 2; ++ch)
            for (int i = 880; i < output.getNumSamples(); ++i)
                ASSERT_EQ (output.getSample (ch, i), input.getSample (ch, i)) << "channel " << ch << " sample " << i;
    }
}

TEST_F (BravikPorviscoAudioProcessorChainTest, DelayAndPhaseFlipActOnTheWetSignalOnly)
{
    constexpr double rate = 48000.0;
    // 2 ms × 48000 Hz / 1000 = 96 samples.
    constexpr int delaySamples = 96; // 2 ms at 48 kHz
    const auto input = makeSweep (2, 4096, rate, 0.5f);

    const auto renderWith = [&] (float delayMs, bool flipped) {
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
        // Starting at delaySamples keeps i - delaySamples from going below 0.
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
TEST_F (BravikPorviscoAudioProcessorChainTest, MonoBusIgnoresTheChannelModeAndStaysUnderTheCeiling)
{
    setPlainValue (processor, ParameterIds::limiterButton, 1.0f);
    setPlainValue (processor, ParameterIds::outputGain, 12.0f);
    processor.prepareToPlay (44100.0, 512);
    // The channel mode is set only here; the stereoMode instance below never sets it, and both
    // must render the same bits.
    setPlainValue (processor, ParameterIds::channelMode, 1.0f);

    const auto output = render (processor, makeNoise (1, 4096, 0.9f), 512);

    // A meter position above 0.9 shows the output is driven hard, so staying under the ceiling is
    // not met trivially.
    EXPECT_GT (processor.getMeterPosition (LevelMeters::output), 0.9f);
    EXPECT_LE (peakOf (output), OutputLimiter::clipLevel);

    // The channel mode has no effect on a mono bus.
    BravikPorviscoAudioProcessor stereoMode;
    setPlainValue (stereoMode, ParameterIds::limiterButton, 1.0f);
    setPlainValue (stereoMode, ParameterIds::outputGain, 12.0f);
    stereoMode.prepareToPlay (44100.0, 512);
    EXPECT_TRUE (isBitIdentical (render (stereoMode, makeNoise (1, 4096, 0.9f), 512), output));
}

//==============================================================================
TEST_F (BravikPorviscoAudioProcessorChainTest, NonFiniteInputCountsAsZeroOnBothSides)
{
    auto withNonFinite = makeSweep (2, 2048, 44100.0, 0.6f);
    auto withZeros = withNonFinite;

    // Three broken samples, placed on both channels and spread over the 2048, each matched by a 0
    // in the other copy.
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

    // Every seventh sample is broken, alternating channel with i % 2 and cycling through NaN,
    // float max and -infinity: i = 0 gives NaN on channel 0, i = 7 float max on channel 1, i = 14
    // -infinity on channel 0.
    for (int i = 0; i < hostile.getNumSamples(); i += 7)
        hostile.setSample (i % 2, i, (i / 7) % 3 == 0 ? notANumber : (i / 7) % 3 == 1 ? std::numeric_limits<float>::max()
                                                                                      : -infinity);

    // Storing into the raw atomics skips the parameters' own range handling, so the chain reads
    // the broken values as they are.
    const auto storeInEveryParameter = [this] (float value) {
        for (const auto* id : ParameterIds::rawOrder)
            processor.parameterState.getRawParameterValue (id)->store (value);
    };

    storeInEveryParameter (notANumber);
    EXPECT_TRUE (isAllFinite (render (processor, hostile, 512)));

    storeInEveryParameter (infinity);

    EXPECT_TRUE (isAllFinite (render (processor, hostile, 512)));

    // setValueNotifyingHost goes through the normal path and brings every parameter back to its
    // default.
    for (auto* parameter : processor.getParameters())
        parameter->setValueNotifyingHost (parameter->getDefaultValue());

    const auto recovered = render (processor, makeSweep (2, 8192, 48000.0, 0.5f), 512);

    EXPECT_TRUE (isAllFinite (recovered));
    // A peak above 0.1 in the second half shows the chain is producing sound again and is not
    // stuck at silence.
    EXPECT_GT (peakOf (recovered, 4096), 0.1f);
}

//==============================================================================
TEST_F (BravikPorviscoAudioProcessorChainTest, BlockBeforePrepareOnlyPassesAudioThrough)
{
    setPlainValue (processor, ParameterIds::inputGain, 6.0f);

    auto input = makeNoise (2, 300, 0.5f);
    input.setSample (0, 10, notANumber);
    input.setSample (1, 20, infinity);

    // Before preparing, the output is the input with non-finite samples zeroed; the 6 dB input
    // gain does not reach the audio.
    auto expected = input;
    expected.setSample (0, 10, 0.0f);
    expected.setSample (1, 20, 0.0f);

    const auto output = render (processor, input, 300);

    EXPECT_TRUE (isBitIdentical (output, expected));
    EXPECT_GT (processor.getMeterPosition (LevelMeters::input), processor.getMeterPosition (LevelMeters::output)); // input gain counts at the input meter
    EXPECT_GT (processor.getMeterPosition (LevelMeters::output), 0.8f);

    // The chain was not touched: once prepared it runs as one that never saw those blocks.
    BravikPorviscoAudioProcessor twin;
    setPlainValue (twin, ParameterIds::inputGain, 6.0f);

    // Both are prepared only now, so any state the unprepared blocks had touched would make the
    // two renders differ.
    for (auto* each : { &processor, &twin })
        each->prepareToPlay (44100.0, 512);

    const auto sweep = makeSweep (2, 2048, 44100.0, 0.5f);
    EXPECT_TRUE (isBitIdentical (render (processor, sweep, 512), render (twin, sweep, 512)));
}

TEST_F (BravikPorviscoAudioProcessorChainTest, EmptyBlockLeavesTheMetersAndTheRunningFlag)
{
    processor.prepareToPlay (44100.0, 512);
    StoppedTransport stopped;
    processor.setPlayHead (&stopped);
    // The stopped play head clears the running flag first, so the empty block can be seen to leave
    // it cleared.
    render (processor, makeNoise (2, 512, 0.5f), 512);
    processor.setPlayHead (nullptr);

    const auto position = processor.getMeterPosition (LevelMeters::output);
    juce::AudioBuffer<float> empty (2, 0);
    juce::MidiBuffer midi;
    processor.processBlock (empty, midi);

    // A block of 0 samples must not decay or reset the meters.
    EXPECT_EQ (processor.getMeterPosition (LevelMeters::output), position);
    EXPECT_FALSE (processor.isAudioRunning());
}

TEST_F (BravikPorviscoAudioProcessorChainTest, AudioRunningFollowsTheHostTransport)
{
    processor.prepareToPlay (44100.0, 512);
    const auto input = makeNoise (2, 512, 0.1f);

    render (processor, input, 512);
    EXPECT_TRUE (processor.isAudioRunning());

    StoppedTransport stopped;
    processor.setPlayHead (&stopped);
    render (processor, input, 512);
    EXPECT_FALSE (processor.isAudioRunning());

    // With no play head the processor counts itself running again while it processes audio.
    processor.setPlayHead (nullptr);
    render (processor, input, 512);
    EXPECT_TRUE (processor.isAudioRunning());
}

TEST_F (BravikPorviscoAudioProcessorChainTest, DenormalsAreFlushedOnlyDuringTheCall)
{
    // Flushing is turned off beforehand so the test can see that the processor turns it on for the
    // call and then restores it.
    juce::FloatVectorOperations::disableDenormalisedNumberSupport (false);
    ASSERT_FALSE (juce::FloatVectorOperations::areDenormalsDisabled());

    setPlainValue (processor, ParameterIds::globalMix, 0.0f);
    processor.prepareToPlay (44100.0, 64);

    // With the mix at 0 the output is the dry input; a denormal one reads as zero while flushing.
    juce::AudioBuffer<float> buffer (2, 64);
    buffer.clear();
    // denorm_min × 1000 is still far below the smallest normal float, so the sample stays
    // denormal.
    buffer.setSample (0, 5, std::numeric_limits<float>::denorm_min() * 1000.0f);
    juce::MidiBuffer midi;
    processor.processBlock (buffer, midi);

    EXPECT_EQ (buffer.getSample (0, 5), 0.0f);
    EXPECT_FALSE (juce::FloatVectorOperations::areDenormalsDisabled());
}

//==============================================================================
TEST_F (BravikPorviscoAudioProcessorChainTest, MetersFollowTheBlocks)
{
    setPlainValue (processor, ParameterIds::globalMix, 0.0f);
    processor.prepareToPlay (44100.0, 512);

    juce::AudioBuffer<float> block (2, 512);
    block.clear();
    block.setSample (1, 100, 0.5f);
    juce::MidiBuffer midi;
    processor.processBlock (block, midi);

    // With the mix at 0 the output equals the input, so a single 0.5 sample puts both meters at
    // the same position.
    EXPECT_NEAR (processor.getMeterPosition (LevelMeters::input), 0.8746f, 1.0e-4f);
    EXPECT_NEAR (processor.getMeterPosition (LevelMeters::output), 0.8746f, 1.0e-4f);

    block.clear();
    processor.processBlock (block, midi);
    // After a silent 512-sample block the input meter's level has fallen to 0.8904 of the 0.5
    // peak.
    EXPECT_NEAR (processor.getMeterPosition (LevelMeters::input), MeterCurve::gainToMeterPosition (0.5f * 0.8904f), 1.0e-4f);
}

//==============================================================================
namespace
{
/** A sweep with a loud noise burst in its middle, which drives every stage of the chain. */
juce::AudioBuffer<float> sweepWithBurst (int numChannels, double rate)
{
    // A full-scale sweep of 48000 samples, with noise of amplitude 2 added over samples 24000 to
    // 33599.
    auto input = makeSweep (numChannels, 48000, rate, 1.0f);
    const auto burst = makeNoise (numChannels, 9600, 2.0f);

    for (int ch = 0; ch < numChannels; ++ch)
        input.addFrom (ch, 24000, burst, ch, 0, burst.getNumSamples());

    return input;
}
} // namespace

TEST_F (BravikPorviscoAudioProcessorChainTest, EveryFactoryPresetStaysFiniteAndUnderTheCeiling)
{
    constexpr double rate = 48000.0;
    const auto input = sweepWithBurst (2, rate);

    const auto presetsTried = forEachFactoryPreset ([&] (const juce::String&, const juce::ValueTree& state) {
        BravikPorviscoAudioProcessor instance;
        instance.parameterState.replaceState (state);
        instance.prepareToPlay (rate, 512);

        const auto output = render (instance, input, 512);

        EXPECT_TRUE (isAllFinite (output));
        // A peak above 0.05 shows that no preset mutes the signal.
        EXPECT_GT (peakOf (output), 0.05f);

        // The ceiling holds only while the limiter is on, so presets with it off are checked for
        // finiteness alone.
        if (plainValue (instance, ParameterIds::limiterButton) >= 0.5f)
        {
            EXPECT_LE (peakOf (output), OutputLimiter::clipLevel);
        }
    });

    // forEachFactoryPreset returns how many presets it ran, so a preset that failed to load would
    // lower this count.
    EXPECT_EQ (presetsTried, 10);
}

TEST_F (BravikPorviscoAudioProcessorChainTest, EveryFactoryPresetRendersTheSameBitsOnTheBaselinePathAsOnTheWidest)
{
    if (ChainKernel::avx2() == nullptr)
        GTEST_SKIP() << "this processor runs the baseline path only";

    constexpr double rate = 48000.0;

    for (const int numChannels : { 1, 2 })
    {
        SCOPED_TRACE (numChannels);
        const auto input = sweepWithBurst (numChannels, rate);

        forEachFactoryPreset ([&] (const juce::String&, const juce::ValueTree& state) {
            const auto renderOnPath = [&] (const char* choice) {
                // nullptr leaves the widest path, expected to be "avx2", and "sse2" forces the
                // baseline; each instance is made inside the scope of its choice.
                const ScopedSimdChoice path (choice);
                BravikPorviscoAudioProcessor instance;
                // createCopy gives each of the two instances its own tree rather than one shared
                // state.
                instance.parameterState.replaceState (state.createCopy());
                instance.prepareToPlay (rate, 300);
                EXPECT_STREQ (instance.getChainKernelName(), choice == nullptr ? "avx2" : "sse2");
                return render (instance, input, 300);
            };

            EXPECT_TRUE (isBitIdentical (renderOnPath (nullptr), renderOnPath ("sse2")));
        });
    }
}
