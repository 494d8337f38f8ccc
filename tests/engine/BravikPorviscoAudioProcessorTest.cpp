#include "BravikPorviscoAudioProcessor.h"
#include "SlotStateBlock.h"

#include <gtest/gtest.h>

TEST (BravikPorviscoAudioProcessorTest, Builds)
{
    BravikPorviscoAudioProcessor processor;
    EXPECT_EQ (processor.getName(), "PORVISCO");
}

//==============================================================================
namespace
{
/** A processor with its compare slots filled, and the means to set parameters and count UI updates. */
struct SlotTestbed : private juce::ChangeListener
{
    SlotTestbed()
    {
        processor.addChangeListener (this);
        processor.prepareToPlay (48000.0, 512);
        drainUpdates();
    }

    ~SlotTestbed() override { processor.removeChangeListener (this); }

    juce::RangedAudioParameter& parameter (const char* id) { return *processor.parameterState.getParameter (id); }

    /** Sets a plain value as the window or a host does: through the normalised value, unsnapped. */
    void set (const char* id, float plainValue)
    {
        auto& p = parameter (id);
        p.setValueNotifyingHost (p.getNormalisableRange().convertTo0to1 (plainValue));
    }

    float get (const char* id) { return processor.parameterState.getRawParameterValue (id)->load(); }

    /** Delivers pending UI updates and returns how many change messages arrived. */
    int drainUpdates()
    {
        updates = 0;
        juce::MessageManager::getInstance()->runDispatchLoopUntil (60);
        return updates;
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
    int updates = 0;

private:
    void changeListenerCallback (juce::ChangeBroadcaster*) override { ++updates; }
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

TEST (BravikPorviscoAudioProcessorTest, SwitchRoundTripsRestoreParametersAndDirtyFlagsAndNeverBypass)
{
    SlotTestbed bed;
    auto& p = bed.processor;

    p.captureSlotBaseline (0);
    bed.set ("ts9DriveKnob", 2.0f);
    ASSERT_TRUE (p.slotDirty[0]);

    p.switchToB();
    EXPECT_EQ (p.getActiveSlot(), 1);
    EXPECT_FLOAT_EQ (bed.get ("ts9DriveKnob"), 5.0f);
    EXPECT_TRUE (p.slotHasBaseline[1]); // switched to without a baseline: takes one
    EXPECT_FALSE (p.slotDirty[1]);
    EXPECT_TRUE (p.slotDirty[0]);

    bed.set ("ts9DriveKnob", 8.0f);
    bed.set ("bypassOn", 1.0f);
    EXPECT_TRUE (p.slotDirty[1]);

    p.switchToA();
    EXPECT_FLOAT_EQ (bed.get ("ts9DriveKnob"), 2.0f);
    EXPECT_FLOAT_EQ (bed.get ("bypassOn"), 1.0f);
    EXPECT_TRUE (p.slotDirty[0]);
    EXPECT_TRUE (p.slotDirty[1]);

    bed.set ("bypassOn", 0.0f);
    p.switchToB();
    EXPECT_FLOAT_EQ (bed.get ("ts9DriveKnob"), 8.0f);
    EXPECT_FLOAT_EQ (bed.get ("bypassOn"), 0.0f);
    EXPECT_TRUE (p.slotDirty[1]);

    bed.set ("ts9DriveKnob", 5.0f);
    EXPECT_FALSE (p.slotDirty[1]); // back at its baseline
}

TEST (BravikPorviscoAudioProcessorTest, SwitchingKeepsBypassWhenTheStoredBlockCarriesAnother)
{
    SlotTestbed bed;
    auto& p = bed.processor;

    // A block restored by a host may still hold a bypassOn child.
    auto tree = p.parameterState.copyState();
    tree.getChildWithProperty ("id", "bypassOn").setProperty ("value", 1.0f, nullptr);
    {
        const juce::SpinLock::ScopedLockType lock (p.slotBlockLock);
        p.slotStateBlock[1] = blockOf (tree);
    }

    p.switchToB();
    EXPECT_EQ (p.getActiveSlot(), 1);
    EXPECT_FLOAT_EQ (bed.get ("bypassOn"), 0.0f);

    bed.set ("bypassOn", 1.0f);
    p.switchToA();
    EXPECT_FLOAT_EQ (bed.get ("bypassOn"), 1.0f);
}

TEST (BravikPorviscoAudioProcessorTest, SwitchingToTheActiveSlotDoesNothing)
{
    SlotTestbed bed;
    auto& p = bed.processor;
    p.switchToB();
    bed.set ("ts9ToneKnob", 7.0f);
    bed.drainUpdates();

    p.switchToB();
    EXPECT_EQ (p.getActiveSlot(), 1);
    EXPECT_FLOAT_EQ (bed.get ("ts9ToneKnob"), 7.0f);
    EXPECT_EQ (bed.drainUpdates(), 0);
}

TEST (BravikPorviscoAudioProcessorTest, BeforeTheFirstPrepareASwitchRecapturesAAndFails)
{
    BravikPorviscoAudioProcessor p;
    juce::MemoryBlock block;

    p.switchToB();
    EXPECT_EQ (p.getActiveSlot(), 0);
    EXPECT_FALSE (p.getSlotBlock (1, block));
    EXPECT_TRUE (BravikPorviscoAudioProcessor::isValidStateBlock (p.slotStateBlock[0]));
    EXPECT_EQ (p.applyingState, 0);
    EXPECT_EQ (p.ignoreParamChanges, 0);
}

TEST (BravikPorviscoAudioProcessorTest, FirstPrepareFillsOnlyEmptySlots)
{
    BravikPorviscoAudioProcessor p;
    ASSERT_TRUE (p.storeSlotBlock (1, blockOf (stateOf ({ { "ts9DriveKnob", 9.0 } })))); // as a host restore would

    p.prepareToPlay (44100.0, 256);
    p.parameterState.getParameter ("ts9DriveKnob")->setValueNotifyingHost (0.1f);
    p.prepareToPlay (44100.0, 256); // only the first prepare fills

    juce::ValueTree a, b;
    ASSERT_TRUE (p.getSlotStateTree (1, b));
    EXPECT_FLOAT_EQ ((float) b.getChildWithProperty ("id", "ts9DriveKnob")["value"], 9.0f);

    const juce::SpinLock::ScopedLockType lock (p.slotBlockLock);
    const auto stored = SlotStateBlock::decode (p.slotStateBlock[0], BravikPorviscoAudioProcessor::stateType);
    EXPECT_FLOAT_EQ ((float) stored.getChildWithProperty ("id", "ts9DriveKnob")["value"], 5.0f);
    EXPECT_FALSE (stored.getChildWithProperty ("id", "bypassOn").isValid());
}

TEST (BravikPorviscoAudioProcessorTest, SlotArgumentsAreClamped)
{
    SlotTestbed bed;
    auto& p = bed.processor;

    p.setSlotPresetName (-3, "User/Low");
    p.setSlotPresetName (9, "User/High");
    EXPECT_EQ (bed.nameOf (0), "User/Low");
    EXPECT_EQ (bed.nameOf (1), "User/High");

    bed.set ("ts9DriveKnob", 3.0f);
    EXPECT_TRUE (p.copySlot (1, 5)); // both mean B: nothing happens
    EXPECT_FLOAT_EQ (bed.valueInSlot (1, "ts9DriveKnob"), 5.0f);

    EXPECT_TRUE (p.resetSlotToDefault (-3)); // A, the active slot
    EXPECT_FLOAT_EQ (bed.get ("ts9DriveKnob"), 5.0f);
}

TEST (BravikPorviscoAudioProcessorTest, CopyCarriesBlockNameDirtyFlagAndBaseline)
{
    SlotTestbed bed;
    auto& p = bed.processor;
    p.setSlotPresetName (0, "User/Crunch");
    p.captureSlotBaseline (0);

    // Copying the active slot right after a change carries the new value.
    bed.set ("ts9DriveKnob", 7.25f);
    ASSERT_TRUE (p.copySlot (0, 1));

    EXPECT_FLOAT_EQ (bed.valueInSlot (1, "ts9DriveKnob"), 7.25f);
    EXPECT_EQ (bed.nameOf (1), "User/Crunch");
    EXPECT_TRUE (p.slotDirty[1]);
    EXPECT_TRUE (p.slotHasBaseline[1]);

    for (size_t i = 0; i < ParameterIds::numTracked; ++i)
        EXPECT_EQ (p.slotBaseline[1][i].load(), p.slotBaseline[0][i].load()) << i;

    // Into the active slot: applied at once, bypass kept.
    p.switchToB();
    bed.set ("ts9DriveKnob", 1.0f);
    bed.set ("bypassOn", 1.0f);
    p.setSlotMeta (0, "User/Clean", false, false, {});
    ASSERT_TRUE (p.copySlot (0, 1));
    EXPECT_FLOAT_EQ (bed.get ("ts9DriveKnob"), 5.0f);
    EXPECT_FLOAT_EQ (bed.get ("bypassOn"), 1.0f);
    EXPECT_EQ (bed.nameOf (1), "User/Clean");
    EXPECT_FALSE (p.slotHasBaseline[1]);
}

TEST (BravikPorviscoAudioProcessorTest, ACopyFromAnEmptySlotFailsAndLeavesTheDestination)
{
    BravikPorviscoAudioProcessor p; // not prepared: B is empty
    p.setSlotPresetName (0, "User/Keep");

    EXPECT_FALSE (p.copySlot (1, 0));
    juce::String a, b;
    p.getSlotPresetNames (a, b);
    EXPECT_EQ (a, "User/Keep");
}

TEST (BravikPorviscoAudioProcessorTest, ResetGivesDefaultsUnderTheDefaultNameAndKeepsBypass)
{
    SlotTestbed bed;
    auto& p = bed.processor;
    bed.set ("ts9DriveKnob", 9.0f);
    bed.set ("hpfHz", 300.0f);
    bed.set ("limiterButton", 2.0f);
    bed.set ("bypassOn", 1.0f);
    p.setSlotPresetName (1, "User/Other");

    // The inactive slot: nothing live changes.
    ASSERT_TRUE (p.resetSlotToDefault (1));
    EXPECT_FLOAT_EQ (bed.get ("ts9DriveKnob"), 9.0f);
    EXPECT_FLOAT_EQ (bed.valueInSlot (1, "ts9DriveKnob"), 5.0f);
    EXPECT_EQ (bed.nameOf (1), "Factory/Default");

    // The active slot.
    p.setSlotPresetName (0, "User/Mine");
    p.setSlotMeta (0, "User/Mine", true, true, std::vector<float> (14, 0.9f));
    ASSERT_TRUE (p.resetSlotToDefault (0));
    EXPECT_FLOAT_EQ (bed.get ("ts9DriveKnob"), 5.0f);
    EXPECT_FLOAT_EQ (bed.get ("hpfHz"), 10.0f);
    EXPECT_FLOAT_EQ (bed.get ("limiterButton"), 0.0f);
    EXPECT_FLOAT_EQ (bed.get ("globalMix"), 100.0f);
    EXPECT_FLOAT_EQ (bed.get ("bypassOn"), 1.0f);
    EXPECT_EQ (bed.nameOf (0), "Factory/Default");
    EXPECT_TRUE (p.slotHasBaseline[0]);
    EXPECT_FALSE (p.slotDirty[0]);
    EXPECT_FLOAT_EQ (p.slotBaseline[0][2], 0.5f); // Drive 5 of 0..10
}

TEST (BravikPorviscoAudioProcessorTest, StoringRefusesBadBlocksAndChangesNothing)
{
    SlotTestbed bed;
    auto& p = bed.processor;
    bed.set ("ts9DriveKnob", 3.0f);

    auto oversize = blockOf (stateOf ({ { "ts9DriveKnob", 9.0 } }));
    oversize.setSize (1048577, true);
    auto exact = blockOf (stateOf ({ { "ts9DriveKnob", 9.0 } }));
    exact.setSize (1048576, true);

    juce::ValueTree otherCase ("porviscoParamsV3_RESET");
    otherCase.appendChild (stateOf ({ { "ts9DriveKnob", 9.0 } }).getChild (0).createCopy(), nullptr);

    for (const auto& bad : { juce::MemoryBlock(), oversize, blockOf (otherCase), juce::MemoryBlock ("junk", 4) })
    {
        EXPECT_FALSE (BravikPorviscoAudioProcessor::isValidStateBlock (bad));
        EXPECT_FALSE (p.storeSlotBlock (0, bad));
        EXPECT_FALSE (p.storeSlotBlock (1, bad));
        EXPECT_FALSE (p.applyStateBlock (bad));
        EXPECT_EQ (p.applyingState, 0);
    }

    EXPECT_FLOAT_EQ (bed.get ("ts9DriveKnob"), 3.0f);
    EXPECT_FLOAT_EQ (bed.valueInSlot (1, "ts9DriveKnob"), 5.0f);

    EXPECT_TRUE (p.storeSlotBlock (0, exact));
    EXPECT_FLOAT_EQ (bed.get ("ts9DriveKnob"), 9.0f);
}

TEST (BravikPorviscoAudioProcessorTest, ABlockWithoutSomeParametersLeavesThoseAsTheyAre)
{
    SlotTestbed bed;
    auto& p = bed.processor;
    bed.set ("ts9ToneKnob", 2.0f);

    ASSERT_TRUE (p.storeSlotBlock (0, blockOf (stateOf ({ { "ts9DriveKnob", 9.0 }, { "globalMix", 25.0 } }))));
    EXPECT_FLOAT_EQ (bed.get ("ts9DriveKnob"), 9.0f);
    EXPECT_FLOAT_EQ (bed.get ("globalMix"), 25.0f);
    EXPECT_FLOAT_EQ (bed.get ("ts9ToneKnob"), 2.0f);

    // The slot reads back complete.
    juce::ValueTree tree;
    ASSERT_TRUE (p.getSlotStateTree (0, tree));
    EXPECT_EQ (tree.getNumChildren(), ParameterIds::numParameters - 1);
}

TEST (BravikPorviscoAudioProcessorTest, NonFiniteValuesInABlockTakeTheDefaults)
{
    SlotTestbed bed;
    auto& p = bed.processor;
    bed.set ("ts9DriveKnob", 9.0f);
    bed.set ("ts9ToneKnob", 9.0f);
    const auto block = blockOf (stateOf ({ { "ts9DriveKnob", "nan" }, { "ts9ToneKnob", "inf" }, { "globalMix", 30.0 } }));

    ASSERT_TRUE (p.storeSlotBlock (1, block));
    EXPECT_FLOAT_EQ (bed.valueInSlot (1, "ts9DriveKnob"), 5.0f);

    ASSERT_TRUE (p.applyStateBlock (block));
    EXPECT_FLOAT_EQ (bed.get ("ts9DriveKnob"), 5.0f);
    EXPECT_FLOAT_EQ (bed.get ("ts9ToneKnob"), 5.0f);
    EXPECT_FLOAT_EQ (bed.get ("globalMix"), 30.0f);
}

TEST (BravikPorviscoAudioProcessorTest, SlotMetadataAndNames)
{
    SlotTestbed bed;
    auto& p = bed.processor;

    p.setSlotMeta (1, "  User/Short  ", true, true, { 0.25f, 2.0f, -1.0f });
    EXPECT_EQ (bed.nameOf (1), "User/Short");
    EXPECT_TRUE (p.slotDirty[1]);
    EXPECT_FLOAT_EQ (p.slotBaseline[1][0], 0.25f);
    EXPECT_FLOAT_EQ (p.slotBaseline[1][1], 1.0f);
    EXPECT_FLOAT_EQ (p.slotBaseline[1][2], 0.0f);

    for (size_t i = 3; i < ParameterIds::numTracked; ++i)
        EXPECT_EQ (p.slotBaseline[1][i].load(), 0.0f) << i;

    EXPECT_GE (bed.drainUpdates(), 1);

    p.setSlotMeta (1, "", true, false, {});
    EXPECT_FALSE (p.slotDirty[1]);
    EXPECT_EQ (bed.nameOf (1), "Factory/Default");

    p.setSlotPresetName (0, "   ");
    EXPECT_EQ (bed.nameOf (0), "Factory/Default");

    p.setSlotPresetNames (" User/A ", "");
    EXPECT_EQ (bed.nameOf (0), "User/A");
    EXPECT_EQ (bed.nameOf (1), "Factory/Default");
}

TEST (BravikPorviscoAudioProcessorTest, ALoadedPresetNamesTheActiveSlotAndTakesItsBaseline)
{
    SlotTestbed bed;
    auto& p = bed.processor;
    p.switchToB();
    bed.set ("ts9DriveKnob", 6.5f);
    p.setSlotMeta (1, "User/Old", true, true, std::vector<float> (14, 0.0f));

    p.onPresetLoaded ("User/Fuzz");

    EXPECT_EQ (bed.nameOf (1), "User/Fuzz");
    EXPECT_EQ (bed.nameOf (0), "Factory/Default");
    EXPECT_FALSE (p.slotDirty[1]);
    EXPECT_FLOAT_EQ (p.slotBaseline[1][2], 0.65f);
    EXPECT_FALSE (p.slotHasBaseline[0]);
}

//==============================================================================
TEST (BravikPorviscoAudioProcessorTest, WithoutABaselineASlotIsNeverDirty)
{
    SlotTestbed bed;
    bed.set ("ts9DriveKnob", 9.0f);
    bed.set ("hpfHz", 900.0f);

    EXPECT_FALSE (bed.processor.slotDirty[0]);
    EXPECT_EQ (bed.drainUpdates(), 0);
}

TEST (BravikPorviscoAudioProcessorTest, DirtyFlagFollowsTheReadableResolutionWithOneUpdatePerChange)
{
    SlotTestbed bed;
    auto& p = bed.processor;
    bed.set ("hpfHz", 100.0f);
    p.captureSlotBaseline (0);
    bed.drainUpdates();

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
        bed.set (step.id, step.plainValue);
        EXPECT_EQ (p.slotDirty[0].load(), step.dirtyAfter) << step.id << " " << step.plainValue;
        EXPECT_EQ (bed.drainUpdates(), step.dirtyAfter != wasDirty ? 1 : 0) << step.id << " " << step.plainValue;
        wasDirty = step.dirtyAfter;
    }

    EXPECT_TRUE (p.paramValuesEquivalent ("ts9DriveKnob", 0.5f, 0.5004f));
    EXPECT_FALSE (p.paramValuesEquivalent ("ts9DriveKnob", 0.5f, 0.5006f));
}

TEST (BravikPorviscoAudioProcessorTest, StateReplacementsDoNotMarkTheSlotDirty)
{
    SlotTestbed bed;
    auto& p = bed.processor;
    p.captureSlotBaseline (0);

    ASSERT_TRUE (p.storeSlotBlock (1, blockOf (stateOf ({ { "ts9DriveKnob", 9.0 } }))));
    ASSERT_TRUE (p.applyStateBlock (blockOf (stateOf ({ { "ts9DriveKnob", 9.0 } }))));
    EXPECT_FALSE (p.slotDirty[0]);

    p.updateSlotDirty (0);
    EXPECT_TRUE (p.slotDirty[0]); // the explicit re-evaluation sees it
}
