#include "CompareSlotMirror.h"

#include <gtest/gtest.h>

namespace
{
CompareSlotMirror::Baseline baselineOf (float value)
{
    CompareSlotMirror::Baseline baseline;
    baseline.fill (value);
    return baseline;
}

std::vector<float> listOf (const CompareSlotMirror::Baseline& baseline) { return { baseline.begin(), baseline.end() }; }

size_t trackedIndexOf (const char* id)
{
    return (size_t) std::distance (ParameterIds::tracked.begin(), std::find_if (ParameterIds::tracked.begin(), ParameterIds::tracked.end(), [id] (const char* tracked) { return juce::String (tracked) == id; }));
}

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
    EXPECT_EQ (mirror.getDisplayText (1), " Beta * ");

    // Slot A, untouched here, stays as it was.
    EXPECT_FALSE (mirror.hasBaseline (0));
    EXPECT_FALSE (mirror.loadFromProcessor (2));
}

TEST (CompareSlotMirrorTest, WorksABaselineOutOfTheSlotsStateWhenTheProcessorHoldsNone)
{
    BravikPorviscoAudioProcessor processor;
    processor.prepareToPlay (48000.0, 512);

    // A pasted block may carry values as properties named after the parameters, at any depth:
    // the tree's own first, then each child with its children before the next child.
    auto tree = processor.parameterState.copyState();
    tree.setProperty ("ts9DriveKnob", "7.5", nullptr);
    tree.setProperty ("ts9ToneKnob", " 2.5 ", nullptr);
    tree.setProperty ("ts9BiteKnob", "loud", nullptr);
    tree.setProperty ("globalMix", "250", nullptr);

    juce::ValueTree first ("EXTRA"), grandchild ("DEEPER"), second ("EXTRA");
    first.setProperty ("ts9DriveKnob", "1.0", nullptr);
    grandchild.setProperty ("hpfHz", "1000", nullptr);
    first.appendChild (grandchild, nullptr);
    second.setProperty ("hpfHz", "20000", nullptr);
    tree.appendChild (first, nullptr);
    tree.appendChild (second, nullptr);

    juce::MemoryBlock block;
    juce::AudioProcessor::copyXmlToBinary (*tree.createXml(), block);
    ASSERT_TRUE (processor.storeSlotBlock (1, block));
    processor.setSlotMeta (1, "User/Pasted", false, false, {});
    ASSERT_FALSE (processor.hasSlotBaseline (1));

    CompareSlotMirror mirror (processor);
    ASSERT_TRUE (mirror.loadFromProcessor (1));
    const auto baseline = mirror.getBaseline (1);

    EXPECT_NEAR (baseline[trackedIndexOf ("ts9DriveKnob")], 0.75f, 1.0e-6f);
    EXPECT_NEAR (baseline[trackedIndexOf ("ts9ToneKnob")], 0.25f, 1.0e-6f);
    EXPECT_NEAR (baseline[trackedIndexOf ("hpfHz")], 0.5f, 1.0e-3f);
    EXPECT_EQ (baseline[trackedIndexOf ("globalMix")], 1.0f);

    // Not a number, or not there: the parameter's value now.
    EXPECT_EQ (baseline[trackedIndexOf ("ts9BiteKnob")], normalisedValueOf (processor, "ts9BiteKnob"));
    EXPECT_EQ (baseline[trackedIndexOf ("ts9LevelKnob")], normalisedValueOf (processor, "ts9LevelKnob"));
    EXPECT_TRUE (mirror.hasBaseline (1));
}

TEST (CompareSlotMirrorTest, ReloadTakesTheProcessorsFlagsWhenTheSlotHasNoStateYet)
{
    // Before the first prepare the inactive slot holds no parameter state.
    BravikPorviscoAudioProcessor processor;
    processor.setSlotMeta (1, "User/Later", true, true, listOf (baselineOf (0.5f)));

    CompareSlotMirror mirror (processor);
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
        EXPECT_EQ (mirror.getDisplayText (0, [&row] (const juce::String& text) { return row.room == 0 || text.length() <= row.room; }),
                   row.shown);
    }
}

TEST (CompareSlotMirrorTest, TakesADirtyFlagOnceWhenItChanges)
{
    BravikPorviscoAudioProcessor processor;
    processor.prepareToPlay (48000.0, 512);
    CompareSlotMirror mirror (processor);

    EXPECT_FALSE (mirror.takeDirtyFlag (0));

    processor.setSlotMeta (0, "User/X", true, true, listOf (baselineOf (0.0f)));
    EXPECT_TRUE (mirror.takeDirtyFlag (0));
    EXPECT_TRUE (mirror.isDirty (0));
    EXPECT_FALSE (mirror.takeDirtyFlag (0));
    EXPECT_FALSE (mirror.takeDirtyFlag (2));
}
