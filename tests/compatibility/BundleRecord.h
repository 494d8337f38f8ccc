#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <memory>

/** What the built VST3 bundle, loaded as a host loads it (PluginTestHost), reads back from a state
    of the compatibility fixture (fixture/README.md) that a host saved of it, and the audio it
    renders from it, as a record of CompatibilityRecords. The fixture's writer and the tests make
    records alike. */
namespace BundleRecord
{
/** From the state at `path` in the fixture folder, restored into the prepared bundle: every
    parameter as the host sees it (normalised) and the hash of the render at the rate. */
std::unique_ptr<juce::XmlElement> ofState (const juce::File& bundle, const juce::File& fixture, const juce::String& path, double rate);

/** Every parameter of the plug-in as the host sees it, by its name, normalised. */
void addParameters (juce::XmlElement& record, juce::AudioProcessor& plugin);
} // namespace BundleRecord
