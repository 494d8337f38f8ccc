#include "BinaryData.h"
#include "BravikPorviscoAudioProcessor.h"
#include "HostStateChunk.h"
#include "BusLayoutCases.h"
#include "ChainTestSignals.h"
#include "SlotStateBlock.h"
#include "dsp/ChainLaws.h"
#include "dsp/MeterCurve.h"

#include <gtest/gtest.h>

#include <future>
#include <limits>
#include <thread>

using namespace ChainTestSignals;

namespace
{
struct ParameterRow
{
    const char* id;
    const char* name;
    const char* group;
    float minimum, maximum, interval, defaultValue;
};

// Plain ranges and defaults; choices and bools are checked by their index range.
const ParameterRow parameterTable[] = {
    { "bypassOn", "Bypass", "general", 0, 1, 1, 0 },
    { "inputGain", "Input", "general", -30, 30, 0.01f, 0 },
    { "outputGain", "Output", "general", -30, 30, 0.01f, 0 },
    { "ts9DriveKnob", "Drive", "pedal", 0, 10, 0.01f, 5 },
    { "ts9ToneKnob", "Tone", "pedal", 0, 10, 0.01f, 5 },
    { "ts9BiteKnob", "Bite", "pedal", 0, 10, 0.01f, 0 },
    { "ts9LevelKnob", "Level", "pedal", -24, 24, 0.01f, 0 },
    { "limiterButton", "Limiter Mode", "advanced", 0, 2, 1, 0 },
    { "channelMode", "Channel Mode (ignored in mono)", "advanced", 0, 1, 1, 0 },
    { "hpfHz", "HPF", "advanced", 10, 20000, 0, 10 },
    { "lpfHz", "LPF", "advanced", 10, 20000, 0, 20000 },
    { "filterButton", "Filters Placement", "advanced", 0, 1, 1, 0 },
    { "wetPolarity", "Phase Flip", "advanced", 0, 1, 1, 0 },
    { "msDelayForPhase", "Delay (ms)", "advanced", 0, 6, 0.01f, 0 },
    { "globalMix", "Global Mix", "advanced", 0, 100, 0.01f, 100 },
};

class BravikPorviscoAudioProcessorTest : public ::testing::Test
{
protected:
    BravikPorviscoAudioProcessor processor;
};

class ChangeCounter : public juce::ChangeListener
{
public:
    void changeListenerCallback (juce::ChangeBroadcaster*) override { ++count; }
    int count = 0;
};

void pumpMessages (int milliseconds)
{
    juce::MessageManager::getInstance()->runDispatchLoopUntil (milliseconds);
}

/** Pumps until the counter reaches the count (a loaded machine may be slow to deliver), then a
    little longer, so that a message too many would show as well. */
int countAfterDelivery (const ChangeCounter& counter, int expected)
{
    for (int waited = 0; counter.count < expected && waited < 2000; waited += 20)
        pumpMessages (20);

    pumpMessages (60);
    return counter.count;
}

constexpr auto notANumber = std::numeric_limits<float>::quiet_NaN();
constexpr auto infinity = std::numeric_limits<float>::infinity();

void setParameter (BravikPorviscoAudioProcessor& processor, const char* id, float value)
{
    auto* parameter = processor.parameterState.getParameter (id);
    parameter->setValueNotifyingHost (parameter->convertTo0to1 (value));
}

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

TEST_F (BravikPorviscoAudioProcessorTest, PublishesItsIdentity)
{
    EXPECT_EQ (processor.getName(), "PORVISCO");
    EXPECT_EQ (processor.getNumPrograms(), 1);
    EXPECT_EQ (processor.getCurrentProgram(), 0);
    EXPECT_TRUE (processor.getProgramName (0).isNotEmpty());
    EXPECT_FALSE (processor.acceptsMidi());
    EXPECT_FALSE (processor.producesMidi());
    EXPECT_EQ (processor.getTailLengthSeconds(), 0.0);
    EXPECT_EQ (processor.getBypassParameter(), nullptr);
    EXPECT_EQ (juce::String (JucePlugin_Manufacturer), "kamVOX");
    EXPECT_EQ (juce::String (JucePlugin_VersionString), "1.2.0");
    const auto fourCharCode = [] (const char* code)
    { return (int) juce::ByteOrder::bigEndianInt (code); };
    EXPECT_EQ (JucePlugin_ManufacturerCode, fourCharCode ("KMVX"));
    EXPECT_EQ (JucePlugin_PluginCode, fourCharCode ("QDX2"));
}

TEST_F (BravikPorviscoAudioProcessorTest, DeclaresTheFifteenParametersInTheirGroups)
{
    const auto& parameters = processor.getParameters();
    ASSERT_EQ (parameters.size(), (int) std::size (parameterTable));

    for (int i = 0; i < parameters.size(); ++i)
    {
        const auto& row = parameterTable[i];
        SCOPED_TRACE (row.id);

        auto* parameter = dynamic_cast<juce::RangedAudioParameter*> (parameters[i]);
        ASSERT_NE (parameter, nullptr);
        EXPECT_EQ (parameter->getParameterID(), row.id);
        EXPECT_EQ (parameter->getName (100), row.name);
        EXPECT_EQ (parameter->getVersionHint(), 0);
        EXPECT_TRUE (parameter->isAutomatable());
        EXPECT_FALSE (parameter->isMetaParameter());
        EXPECT_EQ (parameter->getLabel(), "");

        const auto& range = parameter->getNormalisableRange();
        EXPECT_FLOAT_EQ (range.start, row.minimum);
        EXPECT_FLOAT_EQ (range.end, row.maximum);
        EXPECT_FLOAT_EQ (range.interval, row.interval);
        EXPECT_FLOAT_EQ (range.convertFrom0to1 (parameter->getDefaultValue()), row.defaultValue);
        EXPECT_FLOAT_EQ (processor.parameterState.getRawParameterValue (row.id)->load(), row.defaultValue);

        const auto* group = processor.getParameterTree().getGroupsForParameter (parameter).getFirst();
        ASSERT_NE (group, nullptr);
        EXPECT_EQ (group->getID(), row.group);
        EXPECT_EQ (group->getSeparator(), "/");
    }
}

TEST_F (BravikPorviscoAudioProcessorTest, FilterFrequenciesPutOneKilohertzAtMidTravel)
{
    for (auto* id : { ParameterIds::hpfHz, ParameterIds::lpfHz })
    {
        const auto& range = processor.parameterState.getParameter (id)->getNormalisableRange();
        EXPECT_NEAR (range.convertFrom0to1 (0.5f), 1000.0f, 0.05f) << id;
        EXPECT_NEAR (range.skew, 0.23064294f, 1.0e-7f) << id;
    }
}

TEST_F (BravikPorviscoAudioProcessorTest, ChoiceTextsAreTheModesNames)
{
    const auto choicesOf = [this] (const char* id)
    { return dynamic_cast<juce::AudioParameterChoice*> (processor.parameterState.getParameter (id))->choices; };

    EXPECT_EQ (choicesOf (ParameterIds::limiterButton), juce::StringArray ("Off", "Safe", "Aggro"));
    EXPECT_EQ (choicesOf (ParameterIds::channelMode), juce::StringArray ("Stereo", "Dual Mono"));
    EXPECT_EQ (choicesOf (ParameterIds::filterButton), juce::StringArray ("Pre Pedal", "Post Pedal"));
}

TEST_F (BravikPorviscoAudioProcessorTest, RawValueCacheFollowsTheParameters)
{
    for (size_t i = 0; i < ParameterIds::rawOrder.size(); ++i)
    {
        auto* parameter = processor.parameterState.getParameter (ParameterIds::rawOrder[i]);
        parameter->setValueNotifyingHost (0.75f);
        EXPECT_FLOAT_EQ (processor.rawParamValues[i]->load(), parameter->convertFrom0to1 (0.75f)) << ParameterIds::rawOrder[i];
    }
}

TEST_F (BravikPorviscoAudioProcessorTest, AcceptsOnlyMatchingMonoOrStereoBuses)
{
    for (const auto& c : busLayoutCases)
        EXPECT_EQ (processor.checkBusesLayoutSupported (c.layout()), c.accepted) << c.describe();
}

TEST_F (BravikPorviscoAudioProcessorTest, UiUpdateRequestsFromManyThreadsCoalesceIntoOneMessage)
{
    ChangeCounter counter;
    processor.addChangeListener (&counter);

    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back ([this]
                              {
                                  for (int i = 0; i < 1000; ++i)
                                      processor.requestUiUpdate(); });
    for (auto& thread : threads)
        thread.join();

    processor.requestUiUpdate(); // and once from the message thread itself

    EXPECT_EQ (countAfterDelivery (counter, 1), 1);

    processor.requestUiUpdate();
    EXPECT_EQ (countAfterDelivery (counter, 2), 2);

    std::thread ([this]
                 { processor.requestUiUpdate(); })
        .join();
    EXPECT_EQ (countAfterDelivery (counter, 3), 3);

    processor.removeChangeListener (&counter);
}

TEST (BravikPorviscoAudioProcessorLifetimeTest, DeletingWithAnUpdatePendingSendsNothing)
{
    ChangeCounter counter;

    {
        BravikPorviscoAudioProcessor processor;
        processor.addChangeListener (&counter);
        processor.requestUiUpdate();
        std::thread ([&processor]
                     { processor.requestUiUpdate(); })
            .join();
    }

    pumpMessages (100);
    EXPECT_EQ (counter.count, 0);
}

TEST_F (BravikPorviscoAudioProcessorTest, FreshProcessorHoldsTheDefaultPreset)
{
    ASSERT_NE (processor.presetManager, nullptr);

    int numBytes = 0;
    const auto* data = BinaryData::getNamedResource ("Default_kam", numBytes);
    const auto xml = juce::parseXML (juce::String::createStringFromData (data, numBytes));
    ASSERT_NE (xml, nullptr);

    int numValues = 0;

    for (const auto* param : xml->getChildWithTagNameIterator ("PARAM"))
    {
        const auto id = param->getStringAttribute ("id");
        ASSERT_NE (processor.parameterState.getRawParameterValue (id), nullptr) << id;
        EXPECT_EQ (processor.parameterState.getRawParameterValue (id)->load(), (float) param->getDoubleAttribute ("value")) << id;
        ++numValues;
    }

    EXPECT_EQ (numValues, 15);
}

TEST_F (BravikPorviscoAudioProcessorTest, PresetLoadsRaiseTheProcessorsStateFlags)
{
    struct FlagRecorder : juce::AudioProcessorValueTreeState::Listener
    {
        explicit FlagRecorder (BravikPorviscoAudioProcessor& p) : processor (p) {}

        void parameterChanged (const juce::String&, float) override
        {
            ++changes;
            changesWithBothFlags += (processor.applyingState > 0 && processor.ignoreParamChanges > 0) ? 1 : 0;
        }

        BravikPorviscoAudioProcessor& processor;
        int changes = 0, changesWithBothFlags = 0;
    } recorder (processor);

    const auto presetFile = processor.presetManager->getUserPresetFile ("Flags");
    ASSERT_TRUE (presetFile.replaceWithText ("<PORVISCOParamsV3_RESET><PARAM id=\"ts9DriveKnob\" value=\"1.5\"/></PORVISCOParamsV3_RESET>"));

    processor.parameterState.addParameterListener ("ts9DriveKnob", &recorder);
    processor.presetManager->loadPresetFile (presetFile);
    processor.parameterState.removeParameterListener ("ts9DriveKnob", &recorder);

    EXPECT_EQ (recorder.changes, 1);
    EXPECT_EQ (recorder.changesWithBothFlags, 1);
    EXPECT_EQ (processor.parameterState.getRawParameterValue ("ts9DriveKnob")->load(), 1.5f);
    EXPECT_EQ (processor.applyingState, 0);
    EXPECT_EQ (processor.ignoreParamChanges, 0);
}

//==============================================================================
TEST_F (BravikPorviscoAudioProcessorTest, PrepareBuildsTheChainForTheGuardedRate)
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
        { 8000.0, 8000.0, 48, 3920.0f, { 160, 159, 400, 184 } },
        { 44100.0, 44100.0, 265, 11000.0f, { 882, 881, 2205, 1014 } },
        { 48000.0, 48000.0, 288, 11000.0f, { 960, 959, 2400, 1104 } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.givenRate);
        BravikPorviscoAudioProcessor instance;
        setParameter (instance, ParameterIds::limiterButton, 2.0f);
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

TEST_F (BravikPorviscoAudioProcessorTest, EachSmootherRampsOverItsLength)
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
        setParameter (instance, c.id, c.value);
        auto& smoother = instance.*c.smoother;

        render (instance, makeNoise (2, c.rampLength - 1, 0.1f), 4096);
        EXPECT_TRUE (smoother.isSmoothing());

        render (instance, makeNoise (2, 1, 0.1f), 4096);
        EXPECT_FALSE (smoother.isSmoothing());
    }
}

TEST_F (BravikPorviscoAudioProcessorTest, PrepareAt44100GivesTheKnownCoefficients)
{
    processor.prepareToPlay (44100.0, 0);

    EXPECT_EQ (processor.preparedBlockSize, 64);
    EXPECT_NEAR (processor.compressor.compAttack, 0.995475f, 1.0e-6f);
    EXPECT_NEAR (processor.compressor.compRelease, 0.999887f, 1.0e-6f);
    EXPECT_NEAR (processor.limiter.limiterRelease, 0.999849f, 1.0e-6f);

    setParameter (processor, ParameterIds::limiterButton, 2.0f);
    processor.prepareToPlay (44100.0, -5);
    EXPECT_EQ (processor.preparedBlockSize, 64);
    EXPECT_NEAR (processor.limiter.limiterRelease, 0.997735f, 1.0e-6f);
}

TEST_F (BravikPorviscoAudioProcessorTest, BlockRateIsThePreparedRateEvenAt8000Hz)
{
    // The host's own rate is never set here: the chain must still run at the prepared 8000 Hz,
    // with its movable low-pass held below that rate's Nyquist frequency.
    processor.prepareToPlay (8000.0, 512);
    setParameter (processor, ParameterIds::lpfHz, 20000.0f);
    setParameter (processor, ParameterIds::msDelayForPhase, 6.0f);

    const auto output = render (processor, makeNoise (2, 8000, 0.5f), 512);

    EXPECT_TRUE (isAllFinite (output));
    EXPECT_EQ (processor.lpfSmoother.getTargetValue(), 3920.0f);
    EXPECT_EQ (processor.delaySmoother.getTargetValue(), 48.0f);
}

//==============================================================================
TEST_F (BravikPorviscoAudioProcessorTest, OversizeBlockEqualsItsPieces)
{
    const auto input = makeSweep (2, 1000, 44100.0, 0.8f);

    BravikPorviscoAudioProcessor whole, pieces;

    for (auto* each : { &whole, &pieces })
    {
        each->prepareToPlay (44100.0, 256);
        setParameter (*each, ParameterIds::ts9DriveKnob, 9.0f);
        setParameter (*each, ParameterIds::hpfHz, 300.0f);
        setParameter (*each, ParameterIds::limiterButton, 1.0f);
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

TEST_F (BravikPorviscoAudioProcessorTest, SettledRampingPathEqualsConstantPath)
{
    // One long block keeps the per-sample path running after its ramps end; short blocks switch
    // to the per-block path as soon as the ramps are done. Both must give the same samples.
    const auto input = makeSweep (2, 8192, 48000.0, 0.7f);

    BravikPorviscoAudioProcessor longBlocks, shortBlocks;

    for (auto* each : { &longBlocks, &shortBlocks })
    {
        setParameter (*each, ParameterIds::msDelayForPhase, 2.5f);
        setParameter (*each, ParameterIds::globalMix, 70.0f);
        setParameter (*each, ParameterIds::ts9BiteKnob, 4.0f);
        setParameter (*each, ParameterIds::limiterButton, 1.0f);
        each->prepareToPlay (48000.0, 8192);

        setParameter (*each, ParameterIds::hpfHz, 250.0f);
        setParameter (*each, ParameterIds::ts9DriveKnob, 8.0f);
        setParameter (*each, ParameterIds::ts9ToneKnob, 2.0f);
    }

    const auto longOutput = render (longBlocks, input, 8192);
    const auto shortOutput = render (shortBlocks, input, 64);

    EXPECT_FALSE (longBlocks.hpfSmoother.isSmoothing());
    EXPECT_TRUE (isBitIdentical (longOutput, shortOutput));
}

//==============================================================================
TEST_F (BravikPorviscoAudioProcessorTest, BypassAndZeroMixFadeToTheExactDryInput)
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
        setParameter (instance, ParameterIds::ts9DriveKnob, 10.0f);
        instance.prepareToPlay (44100.0, 4096);
        setParameter (instance, c.id, c.value);

        const auto input = makeSweep (2, 4096, 44100.0, 0.5f);
        const auto output = render (instance, input, 4096);

        // The processed signal fades out over ramp B (881 samples) instead of being cut.
        EXPECT_NE (output.getSample (0, 879), input.getSample (0, 879));

        for (int ch = 0; ch < 2; ++ch)
            for (int i = 880; i < output.getNumSamples(); ++i)
                ASSERT_EQ (output.getSample (ch, i), input.getSample (ch, i)) << "channel " << ch << " sample " << i;
    }
}

TEST_F (BravikPorviscoAudioProcessorTest, DelayAndPhaseFlipActOnTheWetSignalOnly)
{
    constexpr double rate = 48000.0;
    constexpr int delaySamples = 96; // 2 ms at 48 kHz
    const auto input = makeSweep (2, 4096, rate, 0.5f);

    const auto renderWith = [&] (float delayMs, bool flipped)
    {
        BravikPorviscoAudioProcessor instance;
        setParameter (instance, ParameterIds::globalMix, 50.0f);
        setParameter (instance, ParameterIds::msDelayForPhase, delayMs);
        setParameter (instance, ParameterIds::wetPolarity, flipped ? 1.0f : 0.0f);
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
TEST_F (BravikPorviscoAudioProcessorTest, ChannelModeHandsTheGainStatesOver)
{
    setParameter (processor, ParameterIds::limiterButton, 1.0f);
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
    setParameter (processor, ParameterIds::channelMode, 1.0f);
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
    setParameter (processor, ParameterIds::channelMode, 0.0f);
    oneSilentFrame();

    EXPECT_EQ (processor.dualMonoActive, 0);
    EXPECT_FLOAT_EQ (processor.compressor.compGainLinked, afterOneSilentSample (0.5f, compRelease));
    EXPECT_FLOAT_EQ (processor.limiter.limiterGainLinked, afterOneSilentSample (0.9f, limiterRelease));
}

TEST_F (BravikPorviscoAudioProcessorTest, MonoBusLeavesTheRightAndLinkedStatesAlone)
{
    setParameter (processor, ParameterIds::limiterButton, 1.0f);
    setParameter (processor, ParameterIds::outputGain, 12.0f);
    processor.prepareToPlay (44100.0, 512);
    setParameter (processor, ParameterIds::channelMode, 1.0f);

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
TEST_F (BravikPorviscoAudioProcessorTest, NonFiniteInputCountsAsZeroOnBothSides)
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
        setParameter (*each, ParameterIds::globalMix, 60.0f);
        setParameter (*each, ParameterIds::limiterButton, 1.0f);
        each->prepareToPlay (44100.0, 512);
    }

    EXPECT_TRUE (isBitIdentical (render (a, withNonFinite, 512), render (b, withZeros, 512)));
}

TEST_F (BravikPorviscoAudioProcessorTest, NonFiniteValuesNeverLatchIntoTheChain)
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
TEST_F (BravikPorviscoAudioProcessorTest, BlockBeforePrepareOnlyPassesAudioThrough)
{
    setParameter (processor, ParameterIds::inputGain, 6.0f);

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

TEST_F (BravikPorviscoAudioProcessorTest, ApplyingStatePassesAudioThroughAndFreezesTheChain)
{
    processor.prepareToPlay (44100.0, 512);
    setParameter (processor, ParameterIds::ts9DriveKnob, 10.0f);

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

TEST_F (BravikPorviscoAudioProcessorTest, EmptyBlockOnlyStampsTheTime)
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

TEST_F (BravikPorviscoAudioProcessorTest, AudioRunningFollowsTheHostTransport)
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

TEST_F (BravikPorviscoAudioProcessorTest, DenormalsAreFlushedOnlyDuringTheCall)
{
    juce::FloatVectorOperations::disableDenormalisedNumberSupport (false);
    ASSERT_FALSE (juce::FloatVectorOperations::areDenormalsDisabled());

    setParameter (processor, ParameterIds::globalMix, 0.0f);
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
TEST_F (BravikPorviscoAudioProcessorTest, MetersDecayOnlyWhileNoBlocksArrive)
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

TEST_F (BravikPorviscoAudioProcessorTest, MetersFollowTheBlocks)
{
    setParameter (processor, ParameterIds::globalMix, 0.0f);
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
TEST_F (BravikPorviscoAudioProcessorTest, EveryFactoryPresetStaysFiniteAndUnderTheCeiling)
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

//==============================================================================
namespace
{
/** A prepared processor (both slots filled), and the means to set parameters and count UI updates. */
class BravikPorviscoAudioProcessorSlotTest : public ::testing::Test
{
protected:
    BravikPorviscoAudioProcessorSlotTest()
    {
        processor.addChangeListener (&updates);
        processor.prepareToPlay (48000.0, 512);
        drainUpdates();
    }

    ~BravikPorviscoAudioProcessorSlotTest() override { processor.removeChangeListener (&updates); }

    /** Sets a plain value as the window or a host does: through the normalised value, unsnapped. */
    void set (const char* id, float plainValue)
    {
        auto& parameter = *processor.parameterState.getParameter (id);
        parameter.setValueNotifyingHost (parameter.getNormalisableRange().convertTo0to1 (plainValue));
    }

    float get (const char* id) { return processor.parameterState.getRawParameterValue (id)->load(); }

    /** Delivers pending UI updates and returns how many change messages arrived. */
    int drainUpdates()
    {
        updates.count = 0;
        pumpMessages (60);
        return updates.count;
    }

    juce::String nameOf (int slot)
    {
        juce::String names[2];
        processor.getSlotPresetNames (names[0], names[1]);
        return names[slot];
    }

    float valueInSlot (int slot, const char* id)
    {
        juce::ValueTree tree;
        EXPECT_TRUE (processor.getSlotStateTree (slot, tree));
        return (float) tree.getChildWithProperty ("id", id)["value"];
    }

    BravikPorviscoAudioProcessor processor;
    ChangeCounter updates;
};

juce::MemoryBlock blockOf (const juce::ValueTree& tree)
{
    juce::MemoryBlock block;

    if (const auto xml = tree.createXml())
        juce::AudioProcessor::copyXmlToBinary (*xml, block);

    return block;
}

juce::ValueTree stateOf (std::initializer_list<std::pair<const char*, juce::var>> values)
{
    juce::ValueTree tree (BravikPorviscoAudioProcessor::stateType);

    for (const auto& [id, value] : values)
    {
        juce::ValueTree child ("PARAM");
        child.setProperty ("id", id, nullptr);
        child.setProperty ("value", value, nullptr);
        tree.appendChild (child, nullptr);
    }

    return tree;
}
} // namespace

TEST_F (BravikPorviscoAudioProcessorSlotTest, SwitchRoundTripsRestoreParametersAndDirtyFlagsAndNeverBypass)
{

    processor.captureSlotBaseline (0);
    set ("ts9DriveKnob", 2.0f);
    ASSERT_TRUE (processor.slotDirty[0]);

    processor.switchToB();
    EXPECT_EQ (processor.getActiveSlot(), 1);
    EXPECT_FLOAT_EQ (get ("ts9DriveKnob"), 5.0f);
    EXPECT_TRUE (processor.slotHasBaseline[1]); // switched to without a baseline: takes one
    EXPECT_FALSE (processor.slotDirty[1]);
    EXPECT_TRUE (processor.slotDirty[0]);

    set ("ts9DriveKnob", 8.0f);
    set ("bypassOn", 1.0f);
    EXPECT_TRUE (processor.slotDirty[1]);

    processor.switchToA();
    EXPECT_FLOAT_EQ (get ("ts9DriveKnob"), 2.0f);
    EXPECT_FLOAT_EQ (get ("bypassOn"), 1.0f);
    EXPECT_TRUE (processor.slotDirty[0]);
    EXPECT_TRUE (processor.slotDirty[1]);

    set ("bypassOn", 0.0f);
    processor.switchToB();
    EXPECT_FLOAT_EQ (get ("ts9DriveKnob"), 8.0f);
    EXPECT_FLOAT_EQ (get ("bypassOn"), 0.0f);
    EXPECT_TRUE (processor.slotDirty[1]);

    set ("ts9DriveKnob", 5.0f);
    EXPECT_FALSE (processor.slotDirty[1]); // back at its baseline
}

TEST_F (BravikPorviscoAudioProcessorSlotTest, SwitchingKeepsBypassWhenTheStoredBlockCarriesAnother)
{

    // A block restored by a host may still hold a bypassOn child.
    auto tree = processor.parameterState.copyState();
    tree.getChildWithProperty ("id", "bypassOn").setProperty ("value", 1.0f, nullptr);
    {
        const juce::SpinLock::ScopedLockType lock (processor.slotBlockLock);
        processor.slotStateBlock[1] = blockOf (tree);
    }

    processor.switchToB();
    EXPECT_EQ (processor.getActiveSlot(), 1);
    EXPECT_FLOAT_EQ (get ("bypassOn"), 0.0f);

    set ("bypassOn", 1.0f);
    processor.switchToA();
    EXPECT_FLOAT_EQ (get ("bypassOn"), 1.0f);
}

TEST_F (BravikPorviscoAudioProcessorSlotTest, SwitchingToTheActiveSlotDoesNothing)
{
    processor.switchToB();
    set ("ts9ToneKnob", 7.0f);
    drainUpdates();

    processor.switchToB();
    EXPECT_EQ (processor.getActiveSlot(), 1);
    EXPECT_FLOAT_EQ (get ("ts9ToneKnob"), 7.0f);
    EXPECT_EQ (drainUpdates(), 0);
}

TEST (BravikPorviscoAudioProcessorSlotLifetimeTest, BeforeTheFirstPrepareASwitchRecapturesAAndFails)
{
    BravikPorviscoAudioProcessor processor;
    juce::MemoryBlock block;

    processor.switchToB();
    EXPECT_EQ (processor.getActiveSlot(), 0);
    EXPECT_FALSE (processor.getSlotBlock (1, block));
    EXPECT_TRUE (BravikPorviscoAudioProcessor::isValidStateBlock (processor.slotStateBlock[0]));
    EXPECT_EQ (processor.applyingState, 0);
    EXPECT_EQ (processor.ignoreParamChanges, 0);
}

TEST (BravikPorviscoAudioProcessorSlotLifetimeTest, FirstPrepareFillsOnlyEmptySlots)
{
    BravikPorviscoAudioProcessor processor;
    ASSERT_TRUE (processor.storeSlotBlock (1, blockOf (stateOf ({ { "ts9DriveKnob", 9.0 } })))); // as a host restore would

    processor.prepareToPlay (44100.0, 256);
    processor.parameterState.getParameter ("ts9DriveKnob")->setValueNotifyingHost (0.1f);
    processor.prepareToPlay (44100.0, 256); // only the first prepare fills

    juce::ValueTree a, b;
    ASSERT_TRUE (processor.getSlotStateTree (1, b));
    EXPECT_FLOAT_EQ ((float) b.getChildWithProperty ("id", "ts9DriveKnob")["value"], 9.0f);

    const juce::SpinLock::ScopedLockType lock (processor.slotBlockLock);
    const auto stored = SlotStateBlock::decode (processor.slotStateBlock[0], BravikPorviscoAudioProcessor::stateType);
    EXPECT_FLOAT_EQ ((float) stored.getChildWithProperty ("id", "ts9DriveKnob")["value"], 5.0f);
    EXPECT_FALSE (stored.getChildWithProperty ("id", "bypassOn").isValid());
}

TEST_F (BravikPorviscoAudioProcessorSlotTest, SlotArgumentsAreClamped)
{

    processor.setSlotPresetName (-3, "User/Low");
    processor.setSlotPresetName (9, "User/High");
    EXPECT_EQ (nameOf (0), "User/Low");
    EXPECT_EQ (nameOf (1), "User/High");

    set ("ts9DriveKnob", 3.0f);
    EXPECT_TRUE (processor.copySlot (1, 5)); // both mean B: nothing happens
    EXPECT_FLOAT_EQ (valueInSlot (1, "ts9DriveKnob"), 5.0f);

    EXPECT_TRUE (processor.resetSlotToDefault (-3)); // A, the active slot
    EXPECT_FLOAT_EQ (get ("ts9DriveKnob"), 5.0f);
}

TEST_F (BravikPorviscoAudioProcessorSlotTest, CopyCarriesBlockNameDirtyFlagAndBaseline)
{
    processor.setSlotPresetName (0, "User/Crunch");
    processor.captureSlotBaseline (0);

    // Copying the active slot right after a change carries the new value.
    set ("ts9DriveKnob", 7.25f);
    ASSERT_TRUE (processor.copySlot (0, 1));

    EXPECT_FLOAT_EQ (valueInSlot (1, "ts9DriveKnob"), 7.25f);
    EXPECT_EQ (nameOf (1), "User/Crunch");
    EXPECT_TRUE (processor.slotDirty[1]);
    EXPECT_TRUE (processor.slotHasBaseline[1]);

    for (size_t i = 0; i < ParameterIds::numTracked; ++i)
        EXPECT_EQ (processor.slotBaseline[1][i].load(), processor.slotBaseline[0][i].load()) << i;

    // Into the active slot: applied at once, bypass kept.
    processor.switchToB();
    set ("ts9DriveKnob", 1.0f);
    set ("bypassOn", 1.0f);
    processor.setSlotMeta (0, "User/Clean", false, false, {});
    ASSERT_TRUE (processor.copySlot (0, 1));
    EXPECT_FLOAT_EQ (get ("ts9DriveKnob"), 7.25f);
    EXPECT_FLOAT_EQ (get ("bypassOn"), 1.0f);
    EXPECT_EQ (nameOf (1), "User/Clean");
    EXPECT_FALSE (processor.slotHasBaseline[1]);
}

TEST (BravikPorviscoAudioProcessorSlotLifetimeTest, ACopyFromAnEmptySlotFailsAndLeavesTheDestination)
{
    BravikPorviscoAudioProcessor processor; // not prepared: B is empty
    processor.setSlotPresetName (0, "User/Keep");

    EXPECT_FALSE (processor.copySlot (1, 0));
    juce::String a, b;
    processor.getSlotPresetNames (a, b);
    EXPECT_EQ (a, "User/Keep");
}

TEST_F (BravikPorviscoAudioProcessorSlotTest, ResetGivesDefaultsUnderTheDefaultNameAndKeepsBypass)
{
    set ("ts9DriveKnob", 9.0f);
    set ("hpfHz", 300.0f);
    set ("limiterButton", 2.0f);
    set ("bypassOn", 1.0f);
    processor.setSlotPresetName (1, "User/Other");

    // The inactive slot: nothing live changes.
    ASSERT_TRUE (processor.resetSlotToDefault (1));
    EXPECT_FLOAT_EQ (get ("ts9DriveKnob"), 9.0f);
    EXPECT_FLOAT_EQ (valueInSlot (1, "ts9DriveKnob"), 5.0f);
    EXPECT_EQ (nameOf (1), "Factory/Default");

    // The active slot.
    processor.setSlotPresetName (0, "User/Mine");
    processor.setSlotMeta (0, "User/Mine", true, true, std::vector<float> (14, 0.9f));
    ASSERT_TRUE (processor.resetSlotToDefault (0));
    EXPECT_FLOAT_EQ (get ("ts9DriveKnob"), 5.0f);
    EXPECT_FLOAT_EQ (get ("hpfHz"), 10.0f);
    EXPECT_FLOAT_EQ (get ("limiterButton"), 0.0f);
    EXPECT_FLOAT_EQ (get ("globalMix"), 100.0f);
    EXPECT_FLOAT_EQ (get ("bypassOn"), 1.0f);
    EXPECT_EQ (nameOf (0), "Factory/Default");
    EXPECT_TRUE (processor.slotHasBaseline[0]);
    EXPECT_FALSE (processor.slotDirty[0]);
    EXPECT_FLOAT_EQ (processor.slotBaseline[0][2], 0.5f); // Drive 5 of 0..10
}

TEST_F (BravikPorviscoAudioProcessorSlotTest, StoringRefusesBadBlocksAndChangesNothing)
{
    set ("ts9DriveKnob", 3.0f);

    auto oversize = blockOf (stateOf ({ { "ts9DriveKnob", 9.0 } }));
    oversize.setSize (1048577, true);
    auto exact = blockOf (stateOf ({ { "ts9DriveKnob", 9.0 } }));
    exact.setSize (1048576, true);

    juce::ValueTree otherCase ("porviscoParamsV3_RESET");
    otherCase.appendChild (stateOf ({ { "ts9DriveKnob", 9.0 } }).getChild (0).createCopy(), nullptr);

    for (const auto& bad : { juce::MemoryBlock(), oversize, blockOf (otherCase), juce::MemoryBlock ("junk", 4) })
    {
        EXPECT_FALSE (BravikPorviscoAudioProcessor::isValidStateBlock (bad));
        EXPECT_FALSE (processor.storeSlotBlock (0, bad));
        EXPECT_FALSE (processor.storeSlotBlock (1, bad));
        EXPECT_FALSE (processor.applyStateBlock (bad));
        EXPECT_EQ (processor.applyingState, 0);
    }

    EXPECT_FLOAT_EQ (get ("ts9DriveKnob"), 3.0f);
    EXPECT_FLOAT_EQ (valueInSlot (1, "ts9DriveKnob"), 5.0f);

    EXPECT_TRUE (processor.storeSlotBlock (0, exact));
    EXPECT_FLOAT_EQ (get ("ts9DriveKnob"), 9.0f);
}

TEST_F (BravikPorviscoAudioProcessorSlotTest, ABlockWithoutSomeParametersGivesThoseTheirDefaults)
{
    set ("ts9ToneKnob", 2.0f);
    set ("bypassOn", 1.0f);

    ASSERT_TRUE (processor.storeSlotBlock (0, blockOf (stateOf ({ { "ts9DriveKnob", 9.0 }, { "globalMix", 25.0 } }))));
    EXPECT_FLOAT_EQ (get ("ts9DriveKnob"), 9.0f);
    EXPECT_FLOAT_EQ (get ("globalMix"), 25.0f);
    EXPECT_FLOAT_EQ (get ("ts9ToneKnob"), 5.0f);
    EXPECT_FLOAT_EQ (get ("bypassOn"), 1.0f);

    // The slot reads back complete.
    juce::ValueTree tree;
    ASSERT_TRUE (processor.getSlotStateTree (0, tree));
    EXPECT_EQ (tree.getNumChildren(), ParameterIds::numParameters - 1);
}

TEST_F (BravikPorviscoAudioProcessorSlotTest, NonFiniteValuesInABlockTakeTheDefaults)
{
    set ("ts9DriveKnob", 9.0f);
    set ("ts9ToneKnob", 9.0f);
    const auto block = blockOf (stateOf ({ { "ts9DriveKnob", "nan" }, { "ts9ToneKnob", "inf" }, { "globalMix", 30.0 } }));

    ASSERT_TRUE (processor.storeSlotBlock (1, block));
    EXPECT_FLOAT_EQ (valueInSlot (1, "ts9DriveKnob"), 5.0f);

    ASSERT_TRUE (processor.applyStateBlock (block));
    EXPECT_FLOAT_EQ (get ("ts9DriveKnob"), 5.0f);
    EXPECT_FLOAT_EQ (get ("ts9ToneKnob"), 5.0f);
    EXPECT_FLOAT_EQ (get ("globalMix"), 30.0f);
}

TEST_F (BravikPorviscoAudioProcessorSlotTest, SlotMetadataAndNames)
{

    processor.setSlotMeta (1, "  User/Short  ", true, true, { 0.25f, 2.0f, -1.0f });
    EXPECT_EQ (nameOf (1), "User/Short");
    EXPECT_TRUE (processor.slotDirty[1]);
    EXPECT_FLOAT_EQ (processor.slotBaseline[1][0], 0.25f);
    EXPECT_FLOAT_EQ (processor.slotBaseline[1][1], 1.0f);
    EXPECT_FLOAT_EQ (processor.slotBaseline[1][2], 0.0f);

    for (size_t i = 3; i < ParameterIds::numTracked; ++i)
        EXPECT_EQ (processor.slotBaseline[1][i].load(), 0.0f) << i;

    EXPECT_GE (drainUpdates(), 1);

    processor.setSlotMeta (1, "", true, false, {});
    EXPECT_FALSE (processor.slotDirty[1]);
    EXPECT_EQ (nameOf (1), "Factory/Default");

    processor.setSlotPresetName (0, "   ");
    EXPECT_EQ (nameOf (0), "Factory/Default");

    processor.setSlotPresetNames (" User/A ", "");
    EXPECT_EQ (nameOf (0), "User/A");
    EXPECT_EQ (nameOf (1), "Factory/Default");
}

TEST_F (BravikPorviscoAudioProcessorSlotTest, ALoadedPresetNamesTheActiveSlotAndTakesItsBaseline)
{
    processor.switchToB();
    set ("ts9DriveKnob", 6.5f);
    processor.setSlotMeta (1, "User/Old", true, true, std::vector<float> (14, 0.0f));

    processor.onPresetLoaded ("User/Fuzz");

    EXPECT_EQ (nameOf (1), "User/Fuzz");
    EXPECT_EQ (nameOf (0), "Factory/Default");
    EXPECT_FALSE (processor.slotDirty[1]);
    EXPECT_FLOAT_EQ (processor.slotBaseline[1][2], 0.65f);
    EXPECT_FALSE (processor.slotHasBaseline[0]);
}

//==============================================================================
TEST_F (BravikPorviscoAudioProcessorSlotTest, WithoutABaselineASlotIsNeverDirty)
{
    set ("ts9DriveKnob", 9.0f);
    set ("hpfHz", 900.0f);

    EXPECT_FALSE (processor.slotDirty[0]);
    EXPECT_EQ (drainUpdates(), 0);
}

TEST_F (BravikPorviscoAudioProcessorSlotTest, DirtyFlagFollowsTheReadableResolutionWithOneUpdatePerChange)
{
    set ("hpfHz", 100.0f);
    processor.captureSlotBaseline (0);
    drainUpdates();

    struct Step
    {
        const char* id;
        float plainValue;
        bool dirtyAfter;
    };

    const Step steps[] = {
        { "ts9DriveKnob", 5.004f, false }, // the knob keeps 0.01 steps: 5.00
        { "ts9DriveKnob", 5.006f, true },  // 5.01
        { "ts9DriveKnob", 5.0f, false },
        { "hpfHz", 100.4f, false },
        { "hpfHz", 100.6f, true }, // rounds to 101
        { "hpfHz", 100.3f, false },
        { "bypassOn", 1.0f, false }, // not tracked
        { "globalMix", 99.6f, false },
        { "globalMix", 99.4f, true },
        { "limiterButton", 1.0f, true },
    };

    auto wasDirty = false;

    for (const auto& step : steps)
    {
        set (step.id, step.plainValue);
        EXPECT_EQ (processor.slotDirty[0].load(), step.dirtyAfter) << step.id << " " << step.plainValue;
        EXPECT_EQ (drainUpdates(), step.dirtyAfter != wasDirty ? 1 : 0) << step.id << " " << step.plainValue;
        wasDirty = step.dirtyAfter;
    }

    EXPECT_TRUE (processor.paramValuesEquivalent ("ts9DriveKnob", 0.5f, 0.5004f));
    EXPECT_FALSE (processor.paramValuesEquivalent ("ts9DriveKnob", 0.5f, 0.5006f));
}

TEST_F (BravikPorviscoAudioProcessorSlotTest, StateReplacementsDoNotMarkTheSlotDirty)
{
    processor.captureSlotBaseline (0);

    ASSERT_TRUE (processor.storeSlotBlock (1, blockOf (stateOf ({ { "ts9DriveKnob", 9.0 } }))));
    ASSERT_TRUE (processor.applyStateBlock (blockOf (stateOf ({ { "ts9DriveKnob", 9.0 } }))));
    EXPECT_FALSE (processor.slotDirty[0]);

    processor.updateSlotDirty (0);
    EXPECT_TRUE (processor.slotDirty[0]); // the explicit re-evaluation sees it
}

//==============================================================================
namespace
{
/** Slot A holds Drive 2 with Tone 3 and slot B Drive 8 with Tone 7, so a block or state with any
    other pair, or with the other slot's pair, shows that slots were mixed up. */
class BravikPorviscoAudioProcessorConcurrencyTest : public ::testing::Test
{
protected:
    BravikPorviscoAudioProcessorConcurrencyTest()
    {
        processor.prepareToPlay (48000.0, 512);
        setPair (0);
        processor.captureSlotBaseline (0);
        processor.switchToB();
        setPair (1);
        processor.captureSlotBaseline (1);
        processor.switchToA();
    }

    /** 0 or 1 for the pair of slot A or B, -1 for anything else. */
    static int pairOf (const juce::ValueTree& tree)
    {
        const auto drive = (float) tree.getChildWithProperty ("id", "ts9DriveKnob")["value"];
        const auto tone = (float) tree.getChildWithProperty ("id", "ts9ToneKnob")["value"];

        for (int slot = 0; slot < 2; ++slot)
            if (drive == pairs[slot].drive && tone == pairs[slot].tone)
                return slot;

        return -1;
    }

    int pairInSlot (int slot)
    {
        juce::MemoryBlock block;

        if (! processor.getSlotBlock (slot, block))
            return -2;

        return pairOf (SlotStateBlock::decode (block, BravikPorviscoAudioProcessor::stateType));
    }

    /** Whether a host save stores each slot's own parameters as that slot's block. */
    bool hostChunkKeepsTheSlotsApart()
    {
        juce::MemoryBlock chunk;
        processor.getStateInformation (chunk);
        const auto xml = juce::AudioProcessor::getXmlFromBinary (chunk.getData(), (int) chunk.getSize());

        if (xml == nullptr)
            return false;

        for (int slot = 0; slot < 2; ++slot)
        {
            const auto block = HostStateChunk::decodeStateBlock (xml->getChildByName (HostStateChunk::slotTags[slot])->getAllSubText());

            if (pairOf (SlotStateBlock::decode (block, BravikPorviscoAudioProcessor::stateType)) != slot)
                return false;
        }

        return true;
    }

    /** The host's audio thread: renders blocks and automates a tracked parameter and bypass. */
    void renderAndAutomate()
    {
        juce::AudioBuffer<float> buffer (2, 512);
        juce::MidiBuffer midi;
        auto& outputGain = *processor.parameterState.getParameter ("outputGain");
        auto& bypass = *processor.parameterState.getParameter ("bypassOn");

        for (int i = 0; ! finished; ++i)
        {
            buffer.clear();
            processor.processBlock (buffer, midi);
            outputGain.setValueNotifyingHost ((float) (i % 100) / 100.0f);
            bypass.setValueNotifyingHost ((float) (i % 2));
        }
    }

    /** Runs the driver and, until it returns, the other jobs, each on its own thread. */
    void runWhile (std::function<void()> driver, std::vector<std::function<void()>> jobs)
    {
        std::vector<std::thread> threads;

        for (auto& job : jobs)
            threads.emplace_back (job);

        auto driving = std::async (std::launch::async, std::move (driver));

        if (driving.wait_for (std::chrono::seconds (120)) != std::future_status::ready)
        {
            std::cerr << "Slot operations still running after two minutes: deadlock" << std::endl;
            std::_Exit (1);
        }

        finished = true;

        for (auto& thread : threads)
            thread.join();

        driving.get();
        pumpMessages (50); // lets the processor deliver what the other threads requested
    }

    struct Pair
    {
        float drive, tone;
    };

    static constexpr Pair pairs[2] = { { 2.0f, 3.0f }, { 8.0f, 7.0f } };
    static constexpr int rounds = 500;

    BravikPorviscoAudioProcessor processor;
    std::atomic<bool> finished { false };
    std::atomic<int> mixedUp { 0 }, checks { 0 };

private:
    void setPair (int slot)
    {
        for (const auto& [id, value] : { std::pair { "ts9DriveKnob", pairs[slot].drive }, std::pair { "ts9ToneKnob", pairs[slot].tone } })
        {
            auto& parameter = *processor.parameterState.getParameter (id);
            parameter.setValueNotifyingHost (parameter.convertTo0to1 (value));
        }
    }
};
} // namespace

TEST_F (BravikPorviscoAudioProcessorConcurrencyTest, ReadersNeverSeeOneSlotsParametersAsTheOthers)
{
    runWhile ([this]
              {
                  for (int i = 0; i < rounds; ++i)
                  {
                      processor.switchToB();
                      processor.switchToA();
                  } },
              { [this]
                {
                    while (! finished)
                    {
                        const auto a = pairInSlot (0), b = pairInSlot (1);
                        mixedUp += (a != 0) + (b != 1) + (hostChunkKeepsTheSlotsApart() ? 0 : 1);
                        ++checks;
                    }
                },
                [this]
                { renderAndAutomate(); } });

    EXPECT_EQ (mixedUp, 0) << "of " << checks << " checks";
    EXPECT_GT (checks, 10);
    EXPECT_EQ (processor.getActiveSlot(), 0);
    EXPECT_EQ (pairInSlot (0), 0);
    EXPECT_EQ (pairInSlot (1), 1);
}

TEST_F (BravikPorviscoAudioProcessorConcurrencyTest, SwitchCopyStoreSaveAndRestoreNeverLoseOrTearASlot)
{
    juce::MemoryBlock blockOfB;
    ASSERT_TRUE (processor.getSlotBlock (1, blockOfB));

    runWhile ([this, &blockOfB]
              {
                  for (int i = 0; i < rounds; ++i)
                  {
                      processor.switchToB();
                      processor.copySlot (1, 0);
                      processor.switchToA();
                      processor.storeSlotBlock (i % 2, blockOfB);
                  } },
              { [this]
                {
                    while (! finished)
                    {
                        // The interim host chunk carries only the live parameters: restore what was saved.
                        juce::MemoryBlock chunk;
                        processor.getStateInformation (chunk);
                        processor.setStateInformation (chunk.getData(), (int) chunk.getSize());

                        mixedUp += (pairInSlot (0) < 0) + (pairInSlot (1) < 0);
                        ++checks;
                    }
                },
                [this]
                { renderAndAutomate(); } });

    EXPECT_EQ (mixedUp, 0) << "of " << checks << " checks";
    EXPECT_GT (checks, 10);
    EXPECT_EQ (processor.applyingState, 0);
    EXPECT_EQ (processor.ignoreParamChanges, 0);

    // Both slots still work: a round trip brings the live pair back.
    const auto live = pairInSlot (processor.getActiveSlot());
    processor.switchToB();
    processor.switchToA();
    EXPECT_EQ (pairInSlot (0), live);
    EXPECT_GE (pairInSlot (1), 0);
}
