// Writes the compatibility fixture's VST3 states with the VST3 bundle of the build it is compiled
// in, loaded as a host loads it, from the host state chunks WriteProcessorFixture wrote, and what
// that bundle reads back from them and renders (bundle-records.xml); scripts/make-compatibility-fixture
// builds it at an earlier commit and runs it with HOME in a temporary folder, where the plug-in
// keeps its presets.
//
//   WriteBundleFixture <fixture folder> <bundle.vst3>

#include "BundleRecord.h"
#include "CompatibilityRecords.h"

#include "PluginTestHost.h"

#include <iostream>

namespace
{
struct BundleCase
{
    const char* path;
    const char* chunkPath;
    bool bypass;
    double rate;
};

// Each slot active with bypass on, and one without it.
const BundleCase bundleCases[] {
    { "bundle/a-active-bypassed.vst3state", "states/a-active.chunk", true, 48000.0 },
    { "bundle/b-active-bypassed.vst3state", "states/b-active.chunk", true, 44100.0 },
    { "bundle/b-active.vst3state", "states/b-active.chunk", false, 96000.0 },
};

// The host's state of the bundle with the chunk restored and bypass set, both the plug-in's own
// and the host's (which JUCE's VST3 client keeps in the state); its parameters then, but for the
// plug-in's own bypass, which a restored state leaves as it was.
bool writeState (const juce::File& bundle, const juce::File& fixture, const BundleCase& bundleCase, juce::XmlElement& written)
{
    PluginTestHost host (bundle);
    juce::MemoryBlock chunk;

    if (! host.isLoaded() || ! host.setChannels (CompatibilityRecords::numChannels) || ! fixture.getChildFile (bundleCase.chunkPath).loadFileAsData (chunk))
        return false;

    host.prepare (bundleCase.rate, CompatibilityRecords::blockSize);
    host.restoreState (chunk);

    auto* hostBypass = host.getInstance().getBypassParameter();

    if (! host.setParameter ("bypassOn", bundleCase.bypass ? 1.0f : 0.0f) || hostBypass == nullptr)
        return false;

    hostBypass->setValueNotifyingHost (bundleCase.bypass ? 1.0f : 0.0f);
    BundleRecord::addParameters (written, host.getInstance());
    written.removeChildElement (written.getChildByAttribute ("index", juce::String (host.findParameter ("bypassOn")->getParameterIndex())), true);

    const auto state = host.saveState();
    const auto file = fixture.getChildFile (bundleCase.path);
    return file.getParentDirectory().createDirectory() && file.replaceWithData (state.getData(), state.getSize());
}
} // namespace

int main (int argc, char** argv)
{
    if (argc != 3)
    {
        std::cerr << "usage: WriteBundleFixture <fixture folder> <bundle.vst3>\n";
        return 2;
    }

    const juce::ScopedJuceInitialiser_GUI juce;
    const auto fixture = juce::File::getCurrentWorkingDirectory().getChildFile (argv[1]);
    const auto bundle = juce::File::getCurrentWorkingDirectory().getChildFile (argv[2]);
    juce::XmlElement records ("BUNDLE_RECORDS");
    auto agree = true;

    for (const auto& bundleCase : bundleCases)
    {
        juce::XmlElement written ("BUNDLE_STATE");

        if (! writeState (bundle, fixture, bundleCase, written))
        {
            std::cerr << bundleCase.path << ": cannot write it\n";
            return 1;
        }

        auto record = BundleRecord::ofState (bundle, fixture, bundleCase.path, bundleCase.rate);

        // The parameters as written against those read back.
        for (const auto* parameter : written.getChildIterator())
        {
            const auto* read = record->getChildByAttribute ("index", parameter->getStringAttribute ("index"));
            const auto found = read != nullptr ? CompatibilityRecords::differences (*parameter, *read, bundleCase.path)
                                               : juce::StringArray { juce::String (bundleCase.path) + ": a parameter is missing" };

            for (const auto& difference : found)
                std::cerr << difference << "\n";

            agree = agree && found.isEmpty();
        }

        records.addChildElement (record.release());
    }

    if (! records.writeTo (fixture.getChildFile ("bundle-records.xml")))
        return 1;

    return agree ? 0 : 1;
}
