#pragma once

#include "ChainTestSignals.h"

#include <juce_audio_basics/juce_audio_basics.h>

/** How the compatibility fixture (fixture/README.md) is read, by the build that wrote it and by
    this one alike: what a build reads back from a state or preset file is written down as XML, its
    values and the hash of the audio it renders from them, and the two records are compared. */
namespace CompatibilityRecords
{
constexpr int blockSize = 480;
constexpr int numChannels = 2;

/** A quarter of a second of noise from juce::Random, which no maths library goes into, so it is the
    same on every platform: moderate, then loud enough to drive the compressor and the limiter. */
inline juce::AudioBuffer<float> makeInput (double rate)
{
    auto input = ChainTestSignals::makeNoise (numChannels, (int) (rate / 4), 0.3f, 2024);
    input.applyGain (input.getNumSamples() / 2, input.getNumSamples() - input.getNumSamples() / 2, 8.0f);
    return input;
}

/** A parameter's value as the records hold it; nine decimals, as the host chunk writes baselines,
    read alike on every platform. */
inline juce::String valueText (float value)
{
    return juce::String (value, 9);
}

inline juce::String hashText (uint64_t hash)
{
    return "0x" + juce::String::toHexString ((juce::int64) hash).paddedLeft ('0', 16);
}

/** Where two records differ, element by element in order and attribute by attribute: empty when
    they agree. */
inline juce::StringArray differences (const juce::XmlElement& written, const juce::XmlElement& read, const juce::String& where = {})
{
    const auto here = where + "/" + written.getTagName() + "[" + written.getStringAttribute ("file", written.getStringAttribute ("index")) + "]";
    juce::StringArray found;

    if (written.getTagName() != read.getTagName())
        return { here + ": read as " + read.getTagName() };

    for (int i = 0; i < written.getNumAttributes(); ++i)
    {
        const auto name = written.getAttributeName (i);

        if (written.getAttributeValue (i) != read.getStringAttribute (name, "(none)"))
            found.add (here + " " + name + ": written " + written.getAttributeValue (i) + ", read " + read.getStringAttribute (name, "(none)"));
    }

    for (int i = 0; i < read.getNumAttributes(); ++i)
        if (! written.hasAttribute (read.getAttributeName (i)))
            found.add (here + " " + read.getAttributeName (i) + ": not written, read " + read.getAttributeValue (i));

    if (written.getNumChildElements() != read.getNumChildElements())
        found.add (here + ": " + juce::String (written.getNumChildElements()) + " elements written, " + juce::String (read.getNumChildElements()) + " read");

    for (int i = 0; i < juce::jmin (written.getNumChildElements(), read.getNumChildElements()); ++i)
        found.addArray (differences (*written.getChildElement (i), *read.getChildElement (i), here));

    return found;
}
} // namespace CompatibilityRecords
