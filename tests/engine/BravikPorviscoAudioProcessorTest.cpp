#include "BinaryData.h"
#include "BravikPorviscoAudioProcessor.h"
#include "HostStateChunk.h"
#include "BusLayoutCases.h"
#include "SlotStateBlock.h"

#include <gtest/gtest.h>

#include <future>
#include <thread>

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
                                      processor.requestUiUpdate();
                              });
    for (auto& thread : threads)
        thread.join();

    processor.requestUiUpdate(); // and once from the message thread itself

    pumpMessages (100);
    EXPECT_EQ (counter.count, 1);

    processor.requestUiUpdate();
    pumpMessages (100);
    EXPECT_EQ (counter.count, 2);

    std::thread ([this] { processor.requestUiUpdate(); }).join();
    pumpMessages (100);
    EXPECT_EQ (counter.count, 3);

    processor.removeChangeListener (&counter);
}

TEST (BravikPorviscoAudioProcessorLifetimeTest, DeletingWithAnUpdatePendingSendsNothing)
{
    ChangeCounter counter;

    {
        BravikPorviscoAudioProcessor processor;
        processor.addChangeListener (&counter);
        processor.requestUiUpdate();
        std::thread ([&processor] { processor.requestUiUpdate(); }).join();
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
                  }
              },
              { [this]
                {
                    while (! finished)
                    {
                        const auto a = pairInSlot (0), b = pairInSlot (1);
                        mixedUp += (a != 0) + (b != 1) + (hostChunkKeepsTheSlotsApart() ? 0 : 1);
                        ++checks;
                    }
                },
                [this] { renderAndAutomate(); } });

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
                  }
              },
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
                [this] { renderAndAutomate(); } });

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
