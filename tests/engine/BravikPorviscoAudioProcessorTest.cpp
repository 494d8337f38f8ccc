#include "BinaryData.h"
#include "BravikPorviscoAudioProcessor.h"

#include <gtest/gtest.h>

TEST (BravikPorviscoAudioProcessorTest, Builds)
{
    BravikPorviscoAudioProcessor processor;
    EXPECT_EQ (processor.getName(), "PORVISCO");
}

TEST (BravikPorviscoAudioProcessorTest, FreshProcessorHoldsTheDefaultPreset)
{
    const BravikPorviscoAudioProcessor processor;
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

TEST (BravikPorviscoAudioProcessorTest, PresetLoadsRaiseTheProcessorsStateFlags)
{
    BravikPorviscoAudioProcessor processor;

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

    processor.parameterState.addParameterListener ("ts9DriveKnob", &recorder);
    processor.presetManager->loadPresetFile (processor.presetManager->resolvePresetFile ("Factory/Clicky Kick"));
    processor.parameterState.removeParameterListener ("ts9DriveKnob", &recorder);

    EXPECT_EQ (recorder.changes, 1);
    EXPECT_EQ (recorder.changesWithBothFlags, 1);
    EXPECT_EQ (processor.applyingState, 0);
    EXPECT_EQ (processor.ignoreParamChanges, 0);
}
