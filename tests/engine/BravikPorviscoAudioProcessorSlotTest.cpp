/*
 * Exercises the processor's two parameter slots, A and B: switching between them, copying,
 * resetting, storing and applying raw state blocks, slot names and metadata, dirty flags judged
 * against a captured baseline, and preset loads and saves. The fixture prepares the processor,
 * which fills both slots, and hangs a ChangeCounter on it, so a test can count the change messages
 * that reach the window once drainUpdates has pumped them. Values are set through the normalised
 * range as a host sets them, and read back either live or out of a slot's stored tree. blockOf and
 * stateOf build the raw blocks a host restore would hand over.
 */
#include "BravikPorviscoAudioProcessor.h"
#include "EngineTestHelpers.h"
#include "SlotStateBlock.h"

#include <gtest/gtest.h>

namespace
{
/** A prepared processor (both slots filled), and the means to set parameters and count UI updates. */
class BravikPorviscoAudioProcessorSlotTest : public ::testing::Test
{
protected:
    // The counter listens before the prepare, and the drain afterwards delivers the prepare's own
    // messages, so every test starts counting from zero.
    BravikPorviscoAudioProcessorSlotTest()
    {
        processor.addChangeListener (&updates);
        processor.prepareToPlay (48000.0, 512);
        drainUpdates();
    }

    // The body runs before the members are destroyed, and updates, declared after processor, is
    // destroyed first: removing it here keeps the processor from holding a pointer to a dead
    // listener.
    ~BravikPorviscoAudioProcessorSlotTest() override { processor.removeChangeListener (&updates); }

    /** Sets a plain value as the window or a host does: through the normalised value, unsnapped. */
    void set (const char* id, float plainValue)
    {
        auto& parameter = *processor.parameterState.getParameter (id);
        // No snapping to the parameter's steps happens here, so 5.004 reaches the processor as
        // 5.004; the dirty-flag test depends on that.
        parameter.setValueNotifyingHost (parameter.getNormalisableRange().convertTo0to1 (plainValue));
    }

    float get (const char* id) { return processor.parameterState.getRawParameterValue (id)->load(); }

    /** Delivers pending UI updates and returns how many change messages arrived. */
    int drainUpdates()
    {
        // Resetting before the pump means only messages delivered during this drain are counted.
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
        // EXPECT rather than ASSERT, since ASSERT cannot return a float: on failure the test is
        // marked failed and the lookup in the empty tree goes on.
        EXPECT_TRUE (processor.getSlotStateTree (slot, tree));
        return (float) tree.getChildWithProperty ("id", id)["value"];
    }

    BravikPorviscoAudioProcessor processor;
    ChangeCounter updates;
};

juce::MemoryBlock blockOf (const juce::ValueTree& tree)
{
    juce::MemoryBlock block;

    // If the tree gives no XML, the block stays empty, which storeSlotBlock refuses.
    if (const auto xml = tree.createXml())
        juce::AudioProcessor::copyXmlToBinary (*xml, block);

    return block;
}

juce::ValueTree stateOf (std::initializer_list<std::pair<const char*, juce::var>> values)
{
    juce::ValueTree tree (BravikPorviscoAudioProcessor::stateType);

    for (const auto& [id, value] : values)
    {
        // Each child takes the PARAM shape with id and value properties that the slot readers look
        // up by id; a var value lets tests store text such as "nan".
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

    // With a baseline in A, the Drive change below makes A dirty.
    processor.captureSlotBaseline (0);
    set ("ts9DriveKnob", 2.0f);
    ASSERT_TRUE (processor.isSlotDirty (0));

    processor.switchToB();
    EXPECT_EQ (processor.getActiveSlot(), 1);
    EXPECT_FLOAT_EQ (get ("ts9DriveKnob"), 5.0f);
    // Drive reads 5 in B because B was filled with the live defaults at prepare.
    EXPECT_TRUE (processor.hasSlotBaseline (1)); // switched to without a baseline: takes one
    EXPECT_FALSE (processor.isSlotDirty (1));
    EXPECT_TRUE (processor.isSlotDirty (0));

    set ("ts9DriveKnob", 8.0f);
    // Bypass is set while B is active, yet after the switch back to A it stays 1: switching keeps
    // the live bypass rather than restoring one per slot.
    set ("bypassOn", 1.0f);
    EXPECT_TRUE (processor.isSlotDirty (1));

    processor.switchToA();
    EXPECT_FLOAT_EQ (get ("ts9DriveKnob"), 2.0f);
    EXPECT_FLOAT_EQ (get ("bypassOn"), 1.0f);
    EXPECT_TRUE (processor.isSlotDirty (0));
    EXPECT_TRUE (processor.isSlotDirty (1));

    set ("bypassOn", 0.0f);
    processor.switchToB();
    EXPECT_FLOAT_EQ (get ("ts9DriveKnob"), 8.0f);
    EXPECT_FLOAT_EQ (get ("bypassOn"), 0.0f);
    EXPECT_TRUE (processor.isSlotDirty (1));

    set ("ts9DriveKnob", 5.0f);
    // Dirtiness is a comparison and not a sticky flag: back at B's baseline of 5, B is clean
    // again.
    EXPECT_FALSE (processor.isSlotDirty (1)); // back at its baseline
}

TEST_F (BravikPorviscoAudioProcessorSlotTest, SwitchingKeepsBypassWhenTheStoredBlockCarriesAnother)
{

    // A block restored by a host may still hold a bypassOn child.
    auto tree = processor.parameterState.copyState();
    // Only the copied tree's bypassOn is set to 1; the live bypass stays 0.
    tree.getChildWithProperty ("id", "bypassOn").setProperty ("value", 1.0f, nullptr);
    juce::MemoryBlock live;
    processor.captureStateBlock (live);
    // The live block goes in as the active slot and the altered tree as the other, so switching to
    // B applies a block carrying bypass 1.
    const auto chunk = hostChunkOf (live, blockOf (tree));
    processor.setStateInformation (chunk.getData(), (int) chunk.getSize());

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
    // Draining here means the count after the second switch covers only that no-op switch.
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

    // Unprepared, the switch fails: A stays active and B holds no block.
    processor.switchToB();
    EXPECT_EQ (processor.getActiveSlot(), 0);
    EXPECT_FALSE (processor.getSlotBlock (1, block));
    expectNoStateChangeLeftOpen (processor);
}

TEST (BravikPorviscoAudioProcessorSlotLifetimeTest, FirstPrepareKeepsUsableSlots)
{
    BravikPorviscoAudioProcessor processor;
    // A block stored before the first prepare survives it, as the check on B shows.
    ASSERT_TRUE (processor.storeSlotBlock (1, blockOf (stateOf ({ { "ts9DriveKnob", 9.0 } })))); // as a host restore would

    processor.prepareToPlay (44100.0, 256);
    processor.parameterState.getParameter ("ts9DriveKnob")->setValueNotifyingHost (0.1f);
    // This second prepare must not refill B from the live state, whose Drive was just changed.
    processor.prepareToPlay (44100.0, 256); // only the first prepare fills

    juce::ValueTree b;
    ASSERT_TRUE (processor.getSlotStateTree (1, b));
    EXPECT_FLOAT_EQ ((float) b.getChildWithProperty ("id", "ts9DriveKnob")["value"], 9.0f);
}

TEST (BravikPorviscoAudioProcessorSlotLifetimeTest, FirstPrepareRefillsAnUnusableSlotARestoreLeft)
{
    // A chunk restored before the first prepare, whose inactive slot holds bytes that are no block.
    BravikPorviscoAudioProcessor processor;
    setPlainValue (processor, "ts9DriveKnob", 7.0f);
    juce::MemoryBlock live;
    processor.captureStateBlock (live);
    // The 17 bytes are no valid block, so the prepare replaces them with the live state, and B
    // then shows Drive 7.
    const auto chunk = hostChunkOf (live, juce::MemoryBlock ("not a state block", 17));
    processor.setStateInformation (chunk.getData(), (int) chunk.getSize());

    processor.prepareToPlay (44100.0, 256);
    processor.switchToB();

    EXPECT_EQ (processor.getActiveSlot(), 1);
    EXPECT_FLOAT_EQ (plainValue (processor, "ts9DriveKnob"), 7.0f);
}

TEST_F (BravikPorviscoAudioProcessorSlotTest, SlotArgumentsAreClamped)
{

    // Out-of-range indices clamp: -3 means A and 9 means B.
    processor.setSlotPresetName (-3, "User/Low");
    processor.setSlotPresetName (9, "User/High");
    EXPECT_EQ (nameOf (0), "User/Low");
    EXPECT_EQ (nameOf (1), "User/High");

    set ("ts9DriveKnob", 3.0f);
    // Both indices mean B, so the copy reports success yet B keeps Drive 5 while the live A has 3.
    EXPECT_TRUE (processor.copySlot (1, 5)); // both mean B: nothing happens
    EXPECT_FLOAT_EQ (valueInSlot (1, "ts9DriveKnob"), 5.0f);

    // -3 clamps to A, which is active, so the reset shows in the live Drive at once.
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
    EXPECT_TRUE (processor.isSlotDirty (1));
    EXPECT_TRUE (processor.hasSlotBaseline (1));

    // The copied baseline must match A's entry by entry across all tracked parameters.
    for (size_t i = 0; i < ParameterIds::numTracked; ++i)
        EXPECT_EQ (processor.getSlotBaseline (1)[i], processor.getSlotBaseline (0)[i]) << i;

    // Into the active slot: applied at once, bypass kept.
    processor.switchToB();
    set ("ts9DriveKnob", 1.0f);
    set ("bypassOn", 1.0f);
    // Clearing A's baseline shows the copy carries the missing baseline too: B ends without one.
    processor.setSlotMeta (0, "User/Clean", false, false, {});
    ASSERT_TRUE (processor.copySlot (0, 1));
    // B is active, so the copy is applied live: Drive comes from A's stored 7.25, but bypass keeps
    // its live 1.
    EXPECT_FLOAT_EQ (get ("ts9DriveKnob"), 7.25f);
    EXPECT_FLOAT_EQ (get ("bypassOn"), 1.0f);
    EXPECT_EQ (nameOf (1), "User/Clean");
    EXPECT_FALSE (processor.hasSlotBaseline (1));
}

TEST (BravikPorviscoAudioProcessorSlotLifetimeTest, ACopyFromAnEmptySlotFailsAndLeavesTheDestination)
{
    // Without a prepare B is never filled, so it has nothing to copy.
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
    // A dirty flag and a full baseline of 0.9 are set first, so the reset is seen to take a fresh
    // baseline and clear the flag.
    processor.setSlotMeta (0, "User/Mine", true, true, std::vector<float> (14, 0.9f));
    ASSERT_TRUE (processor.resetSlotToDefault (0));
    EXPECT_FLOAT_EQ (get ("ts9DriveKnob"), 5.0f);
    EXPECT_FLOAT_EQ (get ("hpfHz"), 10.0f);
    EXPECT_FLOAT_EQ (get ("limiterButton"), 0.0f);
    EXPECT_FLOAT_EQ (get ("globalMix"), 100.0f);
    EXPECT_FLOAT_EQ (get ("bypassOn"), 1.0f);
    EXPECT_EQ (nameOf (0), "Factory/Default");
    EXPECT_TRUE (processor.hasSlotBaseline (0));
    EXPECT_FALSE (processor.isSlotDirty (0));
    EXPECT_FLOAT_EQ (processor.getSlotBaseline (0)[2], 0.5f); // Drive 5 of 0..10
}

TEST_F (BravikPorviscoAudioProcessorSlotTest, StoringRefusesBadBlocksAndChangesNothing)
{
    set ("ts9DriveKnob", 3.0f);

    auto oversize = blockOf (stateOf ({ { "ts9DriveKnob", 9.0 } }));
    // setSize with true pads with zero bytes: one byte past 1048576 is refused, while the same
    // block at exactly 1048576 is accepted below.
    oversize.setSize (1048577, true);
    auto exact = blockOf (stateOf ({ { "ts9DriveKnob", 9.0 } }));
    exact.setSize (1048576, true);

    // A tree of another type than stateType, holding a proper Drive child, is refused as a block.
    juce::ValueTree otherCase ("porviscoParamsV3_RESET");
    otherCase.appendChild (stateOf ({ { "ts9DriveKnob", 9.0 } }).getChild (0).createCopy(), nullptr);

    // Empty, oversize, wrong type and plain junk: each must be refused by validation, by both
    // slots' stores and by a live apply.
    for (const auto& bad : { juce::MemoryBlock(), oversize, blockOf (otherCase), juce::MemoryBlock ("junk", 4) })
    {
        EXPECT_FALSE (BravikPorviscoAudioProcessor::isValidStateBlock (bad));
        EXPECT_FALSE (processor.storeSlotBlock (0, bad));
        EXPECT_FALSE (processor.storeSlotBlock (1, bad));
        EXPECT_FALSE (processor.applyStateBlock (bad));
    }

    // After all the refusals, neither the live Drive nor B's stored Drive changed.
    EXPECT_FLOAT_EQ (get ("ts9DriveKnob"), 3.0f);
    EXPECT_FLOAT_EQ (valueInSlot (1, "ts9DriveKnob"), 5.0f);

    // Slot 0 is active, so storing into it applies the block live: Drive becomes 9.
    EXPECT_TRUE (processor.storeSlotBlock (0, exact));
    EXPECT_FLOAT_EQ (get ("ts9DriveKnob"), 9.0f);
    expectNoStateChangeLeftOpen (processor);
}

TEST_F (BravikPorviscoAudioProcessorSlotTest, ABlockWithoutSomeParametersGivesThoseTheirDefaults)
{
    set ("ts9ToneKnob", 2.0f);
    set ("bypassOn", 1.0f);

    // Only Drive and Mix are in the block: Tone falls back to its default of 5, and bypass keeps
    // its live 1.
    ASSERT_TRUE (processor.storeSlotBlock (0, blockOf (stateOf ({ { "ts9DriveKnob", 9.0 }, { "globalMix", 25.0 } }))));
    EXPECT_FLOAT_EQ (get ("ts9DriveKnob"), 9.0f);
    EXPECT_FLOAT_EQ (get ("globalMix"), 25.0f);
    EXPECT_FLOAT_EQ (get ("ts9ToneKnob"), 5.0f);
    EXPECT_FLOAT_EQ (get ("bypassOn"), 1.0f);

    // The slot reads back complete.
    juce::ValueTree tree;
    ASSERT_TRUE (processor.getSlotStateTree (0, tree));
    // The stored tree holds every parameter except bypassOn, missing ones included.
    EXPECT_EQ (tree.getNumChildren(), ParameterIds::numParameters - 1);
}

TEST_F (BravikPorviscoAudioProcessorSlotTest, NonFiniteValuesInABlockTakeTheDefaults)
{
    set ("ts9DriveKnob", 9.0f);
    set ("ts9ToneKnob", 9.0f);
    // The text values turn into NaN and infinity, which must not reach either the slot or the live
    // parameters.
    const auto block = blockOf (stateOf ({ { "ts9DriveKnob", "nan" }, { "ts9ToneKnob", "inf" }, { "globalMix", 30.0 } }));

    ASSERT_TRUE (processor.storeSlotBlock (1, block));
    EXPECT_FLOAT_EQ (valueInSlot (1, "ts9DriveKnob"), 5.0f);

    ASSERT_TRUE (processor.applyStateBlock (block));
    EXPECT_FLOAT_EQ (get ("ts9DriveKnob"), 5.0f);
    EXPECT_FLOAT_EQ (get ("ts9ToneKnob"), 5.0f);
    EXPECT_FLOAT_EQ (get ("globalMix"), 30.0f);

    // Applying a block keeps the live bypass, but not one that is no number.
    set ("bypassOn", std::numeric_limits<float>::quiet_NaN());
    ASSERT_TRUE (processor.applyStateBlock (block));
    EXPECT_EQ (get ("bypassOn"), 0.0f);
}

TEST_F (BravikPorviscoAudioProcessorSlotTest, SlotMetadataAndNames)
{

    // Kept as it is: spaces at a name's ends tell one preset file from another.
    processor.setSlotMeta (1, "User/Short ", true, true, { 0.25f, 2.0f, -1.0f });
    EXPECT_EQ (nameOf (1), "User/Short ");
    EXPECT_TRUE (processor.isSlotDirty (1));
    EXPECT_FLOAT_EQ (processor.getSlotBaseline (1)[0], 0.25f);
    EXPECT_FLOAT_EQ (processor.getSlotBaseline (1)[1], 1.0f);
    EXPECT_FLOAT_EQ (processor.getSlotBaseline (1)[2], 0.0f);

    for (size_t i = 3; i < ParameterIds::numTracked; ++i)
        EXPECT_EQ (processor.getSlotBaseline (1)[i], 0.0f) << i;

    EXPECT_GE (drainUpdates(), 1);

    // The dirty argument is true, yet with no baseline the slot reads clean; the empty name
    // becomes Factory/Default.
    processor.setSlotMeta (1, "", true, false, {});
    EXPECT_FALSE (processor.isSlotDirty (1));
    EXPECT_EQ (nameOf (1), "Factory/Default");

    // A name of only spaces counts as no name, unlike spaces around real text, which are kept.
    processor.setSlotPresetName (0, "   ");
    EXPECT_EQ (nameOf (0), "Factory/Default");

    processor.setSlotPresetNames (" User/A ", "");
    EXPECT_EQ (nameOf (0), " User/A ");
    EXPECT_EQ (nameOf (1), "Factory/Default");

    // Longer than any preset's name: counts as no name.
    const auto longest = "User/" + juce::String::repeatedString ("x", BravikPorviscoAudioProcessor::maxSlotNameLength - 5);
    // The first name is exactly maxSlotNameLength long and is kept; one character more falls back
    // to Factory/Default.
    processor.setSlotPresetNames (longest, longest + "x");
    EXPECT_EQ (nameOf (0), longest);
    EXPECT_EQ (nameOf (1), "Factory/Default");
}

TEST_F (BravikPorviscoAudioProcessorSlotTest, ALoadedPresetNamesTheActiveSlotAndTakesItsBaseline)
{
    processor.switchToB();
    processor.setSlotMeta (1, "User/Old", true, true, std::vector<float> (14, 0.0f));

    auto& presets = processor.getPresetManager();
    const auto file = presets.getUserPresetFile ("Fuzz");
    // The preset sets only Drive, at 6.5, so the active slot's baseline for Drive becomes 0.65 of
    // its 0..10 range.
    ASSERT_TRUE (file.replaceWithText ("<PORVISCOParamsV3_RESET><PARAM id=\"ts9DriveKnob\" value=\"6.5\"/></PORVISCOParamsV3_RESET>"));
    presets.loadPresetFile (file);

    EXPECT_EQ (nameOf (1), "User/Fuzz");
    EXPECT_EQ (nameOf (0), "Factory/Default");
    EXPECT_FALSE (processor.isSlotDirty (1));
    EXPECT_FLOAT_EQ (processor.getSlotBaseline (1)[2], 0.65f);
    // Only the active slot is touched: A still has no baseline.
    EXPECT_FALSE (processor.hasSlotBaseline (0));
}

TEST_F (BravikPorviscoAudioProcessorSlotTest, APresetSavedAfterASwitchLoadsLikeAnyOther)
{
    processor.switchToB();
    set ("ts9DriveKnob", 3.3f);
    set ("hpfHz", 120.0f);

    auto& presets = processor.getPresetManager();
    const auto file = presets.getUserPresetFile ("After Switch");
    juce::String error;
    ASSERT_TRUE (presets.savePresetFile (file, error)) << error;

    // The switch back puts A's Drive of 5 live, so the load below is seen to bring 3.3 back.
    processor.switchToA();
    ASSERT_FLOAT_EQ (get ("ts9DriveKnob"), 5.0f);
    presets.loadPresetFile (file);

    EXPECT_FLOAT_EQ (get ("ts9DriveKnob"), 3.3f);
    EXPECT_NEAR (get ("hpfHz"), 120.0f, 0.01f);
    // The saved file loads into whichever slot is active, here A, under the file's user name and
    // clean.
    EXPECT_EQ (nameOf (0), "User/After Switch");
    EXPECT_FALSE (processor.isSlotDirty (0));
}

//==============================================================================
TEST_F (BravikPorviscoAudioProcessorSlotTest, WithoutABaselineASlotIsNeverDirty)
{
    set ("ts9DriveKnob", 9.0f);
    set ("hpfHz", 900.0f);

    // No baseline was captured, so any change leaves the slot clean and sends no message.
    EXPECT_FALSE (processor.isSlotDirty (0));
    EXPECT_EQ (drainUpdates(), 0);
}

TEST_F (BravikPorviscoAudioProcessorSlotTest, DirtyFlagFollowsTheReadableResolutionWithOneUpdatePerChange)
{
    set ("hpfHz", 100.0f);
    // The baseline is taken with hpfHz at 100 and everything else at its default, Mix at 100 among
    // them.
    processor.captureSlotBaseline (0);
    drainUpdates();

    struct Step
    {
        const char* id;
        float plainValue;
        bool dirtyAfter;
    };

    // Values are compared at the resolution they are shown with: Drive to 0.01, hpfHz and
    // globalMix to whole numbers, so 99.6 rounds to 100 and stays clean while 99.4 rounds to 99.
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
        EXPECT_EQ (processor.isSlotDirty (0), step.dirtyAfter) << step.id << " " << step.plainValue;
        // A message is expected only when the flag flips; the limiter step finds the slot already
        // dirty from Mix, so it sends none.
        EXPECT_EQ (drainUpdates(), step.dirtyAfter != wasDirty ? 1 : 0) << step.id << " " << step.plainValue;
        wasDirty = step.dirtyAfter;
    }
}

TEST_F (BravikPorviscoAudioProcessorSlotTest, StateReplacementsDoNotMarkTheSlotDirty)
{
    processor.captureSlotBaseline (0);

    ASSERT_TRUE (processor.storeSlotBlock (1, blockOf (stateOf ({ { "ts9DriveKnob", 9.0 } }))));
    // Storing into B and applying a block live are both replacements: neither marks A dirty, even
    // though the live Drive is now 9.
    ASSERT_TRUE (processor.applyStateBlock (blockOf (stateOf ({ { "ts9DriveKnob", 9.0 } }))));
    EXPECT_FALSE (processor.isSlotDirty (0));

    // The next change is judged against the whole baseline, and sees the replaced Drive.
    set ("ts9ToneKnob", 6.0f);
    // Tone returns to its baseline of 5, but Drive at 9 still differs from the baseline's 5, so A
    // is dirty.
    set ("ts9ToneKnob", 5.0f);
    EXPECT_TRUE (processor.isSlotDirty (0));
}
