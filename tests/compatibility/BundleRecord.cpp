/*
 * Makes the bundle's side of a compatibility record. The VST3 bundle is loaded in the test host, a
 * fixture state is restored, and then each parameter's normalised value and the hash of one render
 * of the fixed input are written down. A failure before the restore yields a record with only
 * file, rate and error, which then differs from the written record attribute by attribute.
 */
#include "BundleRecord.h"
#include "CompatibilityRecords.h"

#include "PluginTestHost.h"

using namespace CompatibilityRecords;

namespace BundleRecord
{
std::unique_ptr<juce::XmlElement> ofState (const juce::File& bundle, const juce::File& fixture, const juce::String& path, double rate)
{
    auto record = std::make_unique<juce::XmlElement> ("BUNDLE_STATE");
    record->setAttribute ("file", path);
    record->setAttribute ("rate", rate);

    PluginTestHost host (bundle);
    juce::MemoryBlock state;
    // The checks run in order and the first failure gives the error; the state file is read only
    // after the bundle has loaded and taken two channels.
    const auto error = ! host.isLoaded()                                      ? host.getError()
                       : ! host.setChannels (numChannels)                     ? juce::String ("two channels refused")
                       : ! fixture.getChildFile (path).loadFileAsData (state) ? "cannot read " + path
                                                                              : juce::String();

    if (error.isNotEmpty())
    {
        record->setAttribute ("error", error);
        return record;
    }

    // The host is prepared before the state is restored, so the restore reaches a prepared
    // instance.
    host.prepare (rate, blockSize);
    host.restoreState (state);
    addParameters (*record, host.getInstance());

    // makeInput gives a quarter second at the rate, e.g. 12000 samples at 48000.
    auto buffer = makeInput (rate);
    host.render (buffer, { blockSize });
    record->setAttribute ("renderHash", hashText (ChainTestSignals::hashOfBits (buffer)));
    return record;
}

void addParameters (juce::XmlElement& record, juce::AudioProcessor& plugin)
{
    for (auto* parameter : plugin.getParameters())
    {
        auto* element = record.createNewChildElement ("PARAMETER");
        // The index labels the element when records are compared, since a parameter has no file
        // attribute.
        element->setAttribute ("index", parameter->getParameterIndex());
        // Names are cut to 64 characters.
        element->setAttribute ("name", parameter->getName (64));
        element->setAttribute ("value", valueText (parameter->getValue()));
    }
}
} // namespace BundleRecord
