/*
 * Tests the editor's copy of the processor's two compare slots. For slots 0 and 1 it holds a name,
 * a dirty flag, an optional baseline of normalised parameter values and the text the preset
 * display shows; any other index gives an empty name or false. Each test sets the processor side
 * through setSlotMeta. The mirror then takes it either by loadFromProcessor, which needs the
 * slot's stored parameter state, or by reload, which also works from the slot's meta alone.
 * takeDirtyFlag reports each change of the dirty flag once.
 */
#include "CompareSlotMirror.h"

#include <gtest/gtest.h>

namespace
{
// Every entry holds the same value, so comparisons do not depend on which parameter sits at which
// index.
CompareSlotMirror::Baseline baselineOf (float value)
{
    CompareSlotMirror::Baseline baseline;
    baseline.fill (value);
    return baseline;
}

std::vector<float> listOf (const CompareSlotMirror::Baseline& baseline) { return { baseline.begin(), baseline.end() }; }

// Normalised 0 to 1, the form in which the baseline entries are compared.
float normalisedValueOf (BravikPorviscoAudioProcessor& processor, const char* id) { return processor.parameterState.getParameter (id)->getValue(); }
} // namespace

TEST (CompareSlotMirrorTest, StartsCleanWithoutBaselinesNamedAfterTheFactoryDefault)
{
    BravikPorviscoAudioProcessor processor;
    const CompareSlotMirror mirror (processor);

    for (int slot = 0; slot < 2; ++slot)
    {
        EXPECT_EQ (mirror.getName (slot), "Factory/Default");
        EXPECT_FALSE (mirror.isDirty (slot));
        EXPECT_FALSE (mirror.hasBaseline (slot));
        EXPECT_EQ (mirror.getDisplayText (slot), " Default ");
    }

    // Beyond the two slots, nothing.
    EXPECT_EQ (mirror.getName (2), "");
    EXPECT_FALSE (mirror.isDirty (-1));
}

TEST (CompareSlotMirrorTest, LoadsEachSlotsNameDirtyFlagAndBaselineFromTheProcessor)
{
    BravikPorviscoAudioProcessor processor;
    processor.prepareToPlay (48000.0, 512);
    processor.setSlotMeta (1, "User/Beta", true, true, listOf (baselineOf (0.25f)));

    CompareSlotMirror mirror (processor);
    ASSERT_TRUE (mirror.loadFromProcessor (1));
    EXPECT_EQ (mirror.getName (1), "User/Beta");
    EXPECT_TRUE (mirror.isDirty (1));
    EXPECT_TRUE (mirror.hasBaseline (1));
    EXPECT_EQ (mirror.getBaseline (1), baselineOf (0.25f));
    // A dirty slot gains " * " after its leaf name.
    EXPECT_EQ (mirror.getDisplayText (1), " Beta * ");

    // Slot A, untouched here, stays as it was.
    EXPECT_FALSE (mirror.hasBaseline (0));
    // Slot 2 lies outside the two slots, so there is nothing to load.
    EXPECT_FALSE (mirror.loadFromProcessor (2));
}

TEST (CompareSlotMirrorTest, WorksABaselineOutOfTheSlotsStateWhenTheProcessorHoldsNone)
{
    BravikPorviscoAudioProcessor processor;
    processor.prepareToPlay (48000.0, 512);

    // A pasted block may carry values as properties named after the parameters, at any depth,
    // where the baseline would be looked for; but the processor keeps nothing of a block but its
    // parameters' "PARAM" children, so the baseline is the parameters' values now, as for every
    // state the plug-in writes.
    auto tree = processor.parameterState.copyState();
    // Neither this property nor the one on the EXTRA child survives storing the block, so neither
    // reaches the baseline.
    tree.setProperty ("ts9DriveKnob", "7.5", nullptr);
    juce::ValueTree extra ("EXTRA");
    extra.setProperty ("hpfHz", "1000", nullptr);
    tree.appendChild (extra, nullptr);

    juce::MemoryBlock block;
    juce::AudioProcessor::copyXmlToBinary (*tree.createXml(), block);
    ASSERT_TRUE (processor.storeSlotBlock (1, block));
    processor.setSlotMeta (1, "User/Pasted", false, false, {});
    ASSERT_FALSE (processor.hasSlotBaseline (1));

    CompareSlotMirror mirror (processor);
    ASSERT_TRUE (mirror.loadFromProcessor (1));
    const auto baseline = mirror.getBaseline (1);

    // Baseline entries follow the order of ParameterIds::tracked, one normalised value per entry.
    for (size_t i = 0; i < baseline.size(); ++i)
        EXPECT_EQ (baseline[i], normalisedValueOf (processor, ParameterIds::tracked[i])) << ParameterIds::tracked[i];

    EXPECT_TRUE (mirror.hasBaseline (1));
}

TEST (CompareSlotMirrorTest, ReloadTakesTheProcessorsFlagsWhenTheSlotHasNoStateYet)
{
    // Before the first prepare the inactive slot holds no parameter state.
    BravikPorviscoAudioProcessor processor;
    processor.setSlotMeta (1, "User/Later", true, true, listOf (baselineOf (0.5f)));

    CompareSlotMirror mirror (processor);
    // Fails because the unprepared processor holds no state for slot 1, yet reload still takes the
    // name, flag and baseline from the slot's meta.
    ASSERT_FALSE (mirror.loadFromProcessor (1));

    mirror.reload (1);
    EXPECT_EQ (mirror.getName (1), "User/Later");
    EXPECT_TRUE (mirror.isDirty (1));
    EXPECT_TRUE (mirror.hasBaseline (1));
    EXPECT_EQ (mirror.getBaseline (1), baselineOf (0.5f));
}

TEST (CompareSlotMirrorTest, TheDisplayShowsTheLeafNameAndMarksADirtySlot)
{
    struct Row
    {
        const char* name;
        bool dirty;
        const char* shown;
        int room = 0; // the characters that fit where it is shown, 0 for any number
    };

    // With room 14 the " * " marker leaves the dirty row three fewer letters of the long name than
    // the clean row: "A Very" against "A Very Lo". With room 6, even "Short" gives way to "...".
    const Row rows[] = {
        { "Factory/Default", false, " Default " },
        { "User/My Sound", true, " My Sound * " },
        { "User/Sub/Deep", false, " Deep " },
        { "Loose Preset", false, " Loose Preset " },
        { "User/", false, " User/ " },
        { "   ", true, " Default * " }, // the processor keeps an empty name as "Factory/Default"
        { "User/A Very Long Preset Name", true, " A Very... * ", 14 },
        { "User/A Very Long Preset Name", false, " A Very Lo... ", 14 },
        { "User/Short", true, " Short * ", 14 },
        { "User/Short", true, " ... * ", 6 },
    };

    BravikPorviscoAudioProcessor processor;
    processor.prepareToPlay (48000.0, 512);
    CompareSlotMirror mirror (processor);

    for (const auto& row : rows)
    {
        SCOPED_TRACE (row.name);
        processor.setSlotMeta (0, row.name, row.dirty, true, listOf (baselineOf (0.0f)));
        mirror.reload (0);
        // The predicate accepts a text when no room is set or when its length is at most the room.
        EXPECT_EQ (mirror.getDisplayText (0, [&row] (const juce::String& text) { return row.room == 0 || text.length() <= row.room; }),
                   row.shown);
    }
}

TEST (CompareSlotMirrorTest, TakesADirtyFlagOnceWhenItChanges)
{
    BravikPorviscoAudioProcessor processor;
    processor.prepareToPlay (48000.0, 512);
    CompareSlotMirror mirror (processor);

    // A fresh slot is clean, so there is no change to report.
    EXPECT_FALSE (mirror.takeDirtyFlag (0));

    processor.setSlotMeta (0, "User/X", true, true, listOf (baselineOf (0.0f)));
    EXPECT_TRUE (mirror.takeDirtyFlag (0));
    EXPECT_TRUE (mirror.isDirty (0));
    // The slot is still dirty, but that change was already taken.
    EXPECT_FALSE (mirror.takeDirtyFlag (0));
    EXPECT_FALSE (mirror.takeDirtyFlag (2));
}
