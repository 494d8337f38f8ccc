/*
 * Checks the processor's public face against fixed expectations: its name and codes, the fifteen
 * parameters row by row against a table, the filters' skew, the choice texts and the bus layouts
 * it accepts. Further tests drive it from several threads to show that UI update requests collapse
 * into single change messages, and that a message still pending when the processor is deleted is
 * never delivered. The last two check that a fresh processor holds the embedded default preset's
 * own values, and that a block run while a preset replaces the parameters passes through untouched
 * and leaves nothing behind.
 */
#include "BinaryData.h"
#include "BravikPorviscoAudioProcessor.h"
#include "BusLayoutCases.h"
#include "EngineTestHelpers.h"

#include <gtest/gtest.h>

#include <thread>

namespace
{
// One expected parameter; the table is matched by position, so its rows must follow the order of
// getParameters().
struct ParameterRow
{
    const char* id;
    const char* name;
    const char* group;
    // An interval of 0 marks a continuous range, as for the two filter frequencies; for bools and
    // choices the limits are the index range.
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

// Google Test builds a new fixture for every TEST_F, so each test starts from a freshly
// constructed processor with default values.
class BravikPorviscoAudioProcessorTest : public ::testing::Test
{
protected:
    BravikPorviscoAudioProcessor processor;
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
    // Packs four characters big-endian into an int, the form in which the plug-in's codes are
    // compared here.
    const auto fourCharCode = [] (const char* code) { return (int) juce::ByteOrder::bigEndianInt (code); };
    EXPECT_EQ (JucePlugin_ManufacturerCode, fourCharCode ("KMVX"));
    EXPECT_EQ (JucePlugin_PluginCode, fourCharCode ("QDX2"));
}

TEST_F (BravikPorviscoAudioProcessorTest, DeclaresTheFifteenParametersInTheirGroups)
{
    const auto& parameters = processor.getParameters();
    // Stops the test before the loop can index past the table's end if the parameter count
    // differs.
    ASSERT_EQ (parameters.size(), (int) std::size (parameterTable));

    for (int i = 0; i < parameters.size(); ++i)
    {
        const auto& row = parameterTable[i];
        SCOPED_TRACE (row.id);

        // Ranges and IDs live only on the ranged subclass; a parameter of any other kind fails
        // here rather than crashing below.
        auto* parameter = dynamic_cast<juce::RangedAudioParameter*> (parameters[i]);
        ASSERT_NE (parameter, nullptr);
        EXPECT_EQ (parameter->getParameterID(), row.id);
        // The limit of 100 characters is above every table name, including the longest at 30, so
        // no name is shortened.
        EXPECT_EQ (parameter->getName (100), row.name);
        EXPECT_EQ (parameter->getVersionHint(), 0);
        EXPECT_TRUE (parameter->isAutomatable());
        EXPECT_FALSE (parameter->isMetaParameter());
        EXPECT_EQ (parameter->getLabel(), "");

        const auto& range = parameter->getNormalisableRange();
        EXPECT_FLOAT_EQ (range.start, row.minimum);
        EXPECT_FLOAT_EQ (range.end, row.maximum);
        EXPECT_FLOAT_EQ (range.interval, row.interval);
        // The default is held normalised, so it is mapped back to the plain range before it is
        // compared with the table.
        EXPECT_FLOAT_EQ (range.convertFrom0to1 (parameter->getDefaultValue()), row.defaultValue);
        // Checks the live value as well, so the default must actually be in the state and not
        // merely declared.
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
        // JUCE's skew maps 0.5 to 10 + 19990 × 0.5^(1/skew); with this skew that power is about
        // 0.0495, giving about 1000 Hz.
        EXPECT_NEAR (range.convertFrom0to1 (0.5f), 1000.0f, 0.05f) << id;
        EXPECT_NEAR (range.skew, 0.23064294f, 1.0e-7f) << id;
    }
}

TEST_F (BravikPorviscoAudioProcessorTest, ChoiceTextsAreTheModesNames)
{
    const auto choicesOf = [this] (const char* id) { return dynamic_cast<juce::AudioParameterChoice*> (processor.parameterState.getParameter (id))->choices; };

    EXPECT_EQ (choicesOf (ParameterIds::limiterButton), juce::StringArray ("Off", "Safe", "Aggro"));
    EXPECT_EQ (choicesOf (ParameterIds::channelMode), juce::StringArray ("Stereo", "Dual Mono"));
    EXPECT_EQ (choicesOf (ParameterIds::filterButton), juce::StringArray ("Pre Pedal", "Post Pedal"));
}

TEST_F (BravikPorviscoAudioProcessorTest, AcceptsOnlyMatchingMonoOrStereoBuses)
{
    // Each case carries its own expected answer, and describe() names the layout in any failure
    // message.
    for (const auto& c : busLayoutCases)
        EXPECT_EQ (processor.checkBusesLayoutSupported (c.layout()), c.accepted) << c.describe();
}

TEST_F (BravikPorviscoAudioProcessorTest, UiUpdateRequestsFromManyThreadsCoalesceIntoOneMessage)
{
    ChangeCounter counter;
    processor.addChangeListener (&counter);

    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back ([this] {
            for (int i = 0; i < 1000; ++i)
                processor.requestUiUpdate();
        });
    for (auto& thread : threads)
        thread.join();

    processor.requestUiUpdate(); // and once from the message thread itself

    // Four thousand requests from worker threads plus one from the message thread must produce
    // exactly one message.
    EXPECT_EQ (countAfterDelivery (counter, 1), 1);

    processor.requestUiUpdate();
    // Once a message has been delivered, the next request must produce one more, so coalescing
    // starts afresh after each delivery.
    EXPECT_EQ (countAfterDelivery (counter, 2), 2);

    std::thread ([this] { processor.requestUiUpdate(); })
        .join();
    EXPECT_EQ (countAfterDelivery (counter, 3), 3);

    processor.removeChangeListener (&counter);
}

TEST (BravikPorviscoAudioProcessorLifetimeTest, DeletingWithAnUpdatePendingSendsNothing)
{
    // Declared outside the inner scope so that it outlives the processor and can see any message
    // that arrives late.
    ChangeCounter counter;

    {
        BravikPorviscoAudioProcessor processor;
        processor.addChangeListener (&counter);
        processor.requestUiUpdate();
        std::thread ([&processor] { processor.requestUiUpdate(); })
            .join();
    }

    // Gives any message already posted time to be delivered; none may reach the listener after the
    // processor is gone.
    pumpMessages (100);
    EXPECT_EQ (counter.count, 0);
}

TEST_F (BravikPorviscoAudioProcessorTest, FreshProcessorHoldsTheEmbeddedDefaultPreset)
{
    // "Default.kam" holds the layout's defaults, so its values alone cannot show that it was
    // loaded: the live tree must be the preset's own, with the values as the file writes them.
    int numBytes = 0;
    // JUCE's BinaryData names a resource by its file name with the dot replaced, and reports its
    // size through numBytes.
    const auto* data = BinaryData::getNamedResource ("Default_kam", numBytes);
    const auto xml = juce::parseXML (juce::String::createStringFromData (data, numBytes));
    ASSERT_NE (xml, nullptr);

    const auto live = processor.parameterState.copyState();
    int numValues = 0;

    for (const auto* param : xml->getChildWithTagNameIterator ("PARAM"))
    {
        const auto id = param->getStringAttribute ("id");
        const auto text = param->getStringAttribute ("value");
        // The var must equal the file's text and also be of the same type, so a value written from
        // the layout's defaults would fail even where the number agrees.
        EXPECT_TRUE (live.getChildWithProperty ("id", id)["value"].equalsWithSameType (text)) << id;
        EXPECT_EQ (plainValue (processor, id.toRawUTF8()), text.getFloatValue()) << id;
        ++numValues;
    }

    // One PARAM element per parameter is expected in the file.
    EXPECT_EQ (numValues, 15);
}

TEST_F (BravikPorviscoAudioProcessorTest, APresetLoadIsNeverHeardHalfway)
{
    // The twin gets the same setup and the same preset but runs no block during the load, giving
    // the reference output.
    BravikPorviscoAudioProcessor twin;

    for (auto* each : { &processor, &twin })
    {
        // Drive starts at 9 so that the preset's 1.5 is a real change and the listener fires.
        setPlainValue (*each, "ts9DriveKnob", 9.0f);
        each->prepareToPlay (48000.0, 64);
    }

    // Every block the audio thread runs while the load replaces the parameters passes unprocessed.
    struct BlockDuringLoad : juce::AudioProcessorValueTreeState::Listener
    {
        explicit BlockDuringLoad (BravikPorviscoAudioProcessor& p) : processor (p) {}

        // Runs on the loading thread while the preset is being applied; an output identical to its
        // input means the block passed unprocessed.
        void parameterChanged (const juce::String&, float) override
        {
            const auto input = ChainTestSignals::makeNoise (2, 64, 0.5f);
            auto output = input;
            juce::MidiBuffer midi;
            processor.processBlock (output, midi);
            passedUnprocessed += ChainTestSignals::isBitIdentical (output, input) ? 1 : 0;
            ++changes;
        }

        BravikPorviscoAudioProcessor& processor;
        int changes = 0, passedUnprocessed = 0;
    } listener (processor);

    auto& presets = processor.getPresetManager();
    const auto presetFile = presets.getUserPresetFile ("Halfway");
    ASSERT_TRUE (presetFile.replaceWithText ("<PORVISCOParamsV3_RESET><PARAM id=\"ts9DriveKnob\" value=\"1.5\"/></PORVISCOParamsV3_RESET>"));

    // Only drive is listened to, so the load must trigger exactly one call.
    processor.parameterState.addParameterListener ("ts9DriveKnob", &listener);
    presets.loadPresetFile (presetFile);
    processor.parameterState.removeParameterListener ("ts9DriveKnob", &listener);

    EXPECT_EQ (listener.changes, 1);
    EXPECT_EQ (listener.passedUnprocessed, 1);
    EXPECT_EQ (plainValue (processor, "ts9DriveKnob"), 1.5f);

    // Nothing of the chain moved meanwhile: it goes on as one that ran no block during the load.
    twin.getPresetManager().loadPresetFile (presetFile);
    // A 2048-sample sweep through both processors: any filter or smoothing state moved by the
    // mid-load block would make the outputs differ.
    const auto input = ChainTestSignals::makeSweep (2, 2048, 48000.0, 0.5f);
    auto fromProcessor = input, fromTwin = input;
    juce::MidiBuffer midi;
    processor.processBlock (fromProcessor, midi);
    twin.processBlock (fromTwin, midi);
    EXPECT_TRUE (ChainTestSignals::isBitIdentical (fromProcessor, fromTwin));

    expectNoStateChangeLeftOpen (processor);
}
