#pragma once

#include "AudioFileIO.h"
#include "ChainTestSignals.h"
#include "ToolRuns.h"

#include <gtest/gtest.h>

/** What the tests that render through the host tools share (ToolRuns.h runs them): the factory
    presets and their settings as the tools' options, and reading and comparing what they render. */
namespace HostToolRuns
{
inline const juce::File resources { PORVISCO_RESOURCES_DIR };

constexpr double sampleRate = 48000.0;

/** The factory presets' file names, sorted. */
inline std::vector<juce::String> factoryPresetNames()
{
    std::vector<juce::String> names;

    for (const auto& preset : resources.findChildFiles (juce::File::findFiles, false, "*.kam"))
        names.push_back (preset.getFileName());

    std::sort (names.begin(), names.end());
    return names;
}

/** A preset's file name as a test name: its letters. */
inline std::string testNameOf (const juce::String& presetName)
{
    return presetName.retainCharacters ("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz").toStdString();
}

/** Every parameter of a preset file as "--set id=value", the value as a text both tools read
    alike: TestHost writes a plain value with nine decimals before reading it. */
inline juce::StringArray settingsOf (const juce::File& preset)
{
    juce::StringArray settings;
    const auto xml = juce::XmlDocument::parse (preset);

    if (xml != nullptr)
        for (auto* param : xml->getChildWithTagNameIterator ("PARAM"))
            settings.addArray ({ "--set", param->getStringAttribute ("id") + "=" + juce::String ((float) param->getDoubleAttribute ("value"), 9) });

    return settings;
}

inline juce::AudioBuffer<float> read (const juce::File& file)
{
    juce::AudioBuffer<float> buffer;
    double rate = 0.0;
    EXPECT_TRUE (AudioFileIO::readWav (file, buffer, rate)) << file.getFullPathName();
    EXPECT_EQ (rate, sampleRate);
    return buffer;
}

inline float largestDifference (const juce::AudioBuffer<float>& a, const juce::AudioBuffer<float>& b)
{
    if (a.getNumChannels() != b.getNumChannels() || a.getNumSamples() != b.getNumSamples())
        return std::numeric_limits<float>::infinity();

    auto largest = 0.0f;

    for (int channel = 0; channel < a.getNumChannels(); ++channel)
        for (int i = 0; i < a.getNumSamples(); ++i)
            largest = std::max (largest, std::abs (a.getSample (channel, i) - b.getSample (channel, i)));

    return largest;
}

/** A folder of its own for each test, with a stereo input whose channels differ (a sweep on the
    left, the sweep under noise on the right). */
class RenderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE (folder.createDirectory());
        auto signal = ChainTestSignals::makeSweep (2, 24000, sampleRate, 0.7f);
        const auto noise = ChainTestSignals::makeNoise (1, signal.getNumSamples(), 0.2f);
        signal.addFrom (1, 0, noise, 0, 0, signal.getNumSamples());
        ASSERT_TRUE (AudioFileIO::writeWav (input, signal, sampleRate));
    }

    void TearDown() override { folder.deleteRecursively(); }

    // Named at random: the tests run in parallel processes.
    const juce::File folder = juce::File::getSpecialLocation (juce::File::tempDirectory).getChildFile ("porvisco-render-" + juce::String::toHexString (juce::Random::getSystemRandom().nextInt64()));
    const juce::File input = folder.getChildFile ("input.wav");
};
} // namespace HostToolRuns
