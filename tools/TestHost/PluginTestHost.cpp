/*
 * Wraps one plug-in loaded from a VST3 bundle through JUCE's VST3 hosting and drives it as a host
 * would. Parameters are found by their hosted ID, a hash of the plug-in's string ID, so callers
 * and preset files use the plug-in's own IDs. States are the binary XML that getStateInformation
 * gives: readHostedState peels it into the wrapper, its IComponent element and the plug-in's chunk
 * inside, nameActiveSlot edits that chunk and wraps it back, and restoreState passes wrapped
 * states straight on and wraps raw chunks first.
 */
#include "PluginTestHost.h"

namespace
{
juce::String hostedIdFor (const juce::String& parameterId)
{
    // As JUCE's VST3 client numbers parameters: the string's hash with the sign bit cleared.
    const auto hash = static_cast<juce::uint32> (parameterId.hashCode()) & 0x7fffffffu;
    // A hash of 0x80000005 gives "5": the top bit is dropped and the rest written in decimal.
    return juce::String (hash);
}

// The plug-in's side of a hosted state: the base64 text of its "IComponent" element, decoded;
// empty when there is none.
juce::MemoryBlock decodeComponentState (const juce::XmlElement* component)
{
    juce::MemoryBlock componentState;

    // Text that is not valid base64 gives an empty block rather than part of one.
    if (component != nullptr && ! componentState.fromBase64Encoding (component->getAllSubText()))
        componentState.reset();

    return componentState;
}
} // namespace

PluginTestHost::PluginTestHost (const juce::File& bundle)
{
    formatManager.addFormat (new juce::VST3PluginFormat());

    juce::OwnedArray<juce::PluginDescription> descriptions;
    juce::VST3PluginFormat format;
    // Only the first plug-in type the bundle declares is loaded.
    format.findAllTypesForFile (descriptions, bundle.getFullPathName());

    if (descriptions.isEmpty())
    {
        error = "No VST3 plug-in found in " + bundle.getFullPathName();
        return;
    }

    // 44100 Hz and 512 are starting values that prepare replaces; on failure instance stays null
    // and error holds the reason.
    instance = formatManager.createPluginInstance (*descriptions.getFirst(), 44100.0, 512, error);
}

bool PluginTestHost::setChannels (int numChannels)
{
    // One channel gives mono, two stereo; input and output get the same set.
    const auto set = juce::AudioChannelSet::canonicalChannelSet (numChannels);
    juce::AudioProcessor::BusesLayout layout;
    layout.inputBuses.add (set);
    layout.outputBuses.add (set);
    return instance->setBusesLayout (layout);
}

void PluginTestHost::prepare (double sampleRate, int maximumBlockSize)
{
    // prepareToPlay records the rate and block size itself; setting them first would make
    // JUCE's VST3 hosting take the call for a repeat and skip re-preparing the plug-in.
    instance->prepareToPlay (sampleRate, maximumBlockSize);
}

juce::AudioProcessorParameter* PluginTestHost::findParameter (const juce::String& parameterId) const
{
    const auto hostedId = hostedIdFor (parameterId);

    // A linear search on each call; a parameter that is not a hosted one is never matched.
    for (auto* parameter : instance->getParameters())
        if (auto* withId = dynamic_cast<juce::HostedAudioProcessorParameter*> (parameter))
            if (withId->getParameterID() == hostedId)
                return parameter;

    return nullptr;
}

bool PluginTestHost::setParameter (const juce::String& parameterId, float plainValue)
{
    auto* parameter = findParameter (parameterId);

    if (parameter == nullptr)
        return false;

    const auto numSteps = parameter->getNumSteps();
    // With 3 steps, plain 2 gives 2 / 2 = 1.0 and plain 1 gives 0.5; continuous parameters go
    // through the plug-in's text parser, with the value written to 9 decimals.
    const auto normalised = parameter->isDiscrete() && numSteps > 1
                                ? juce::jlimit (0.0f, 1.0f, plainValue / (float) (numSteps - 1))
                                : parameter->getValueForText (juce::String (plainValue, 9));

    parameter->setValueNotifyingHost (normalised);
    return true;
}

juce::String PluginTestHost::getParameterText (const juce::String& parameterId) const
{
    if (auto* parameter = findParameter (parameterId))
        return parameter->getText (parameter->getValue(), 64);

    return {};
}

bool PluginTestHost::applyPresetFile (const juce::File& presetFile)
{
    const auto xml = juce::XmlDocument::parse (presetFile);

    if (xml == nullptr)
        return false;

    auto applied = false;

    for (auto* param : xml->getChildWithTagNameIterator ("PARAM"))
        applied = setParameter (param->getStringAttribute ("id"), (float) param->getDoubleAttribute ("value")) || applied;

    return applied;
}

PluginTestHost::HostedState PluginTestHost::readHostedState()
{
    HostedState state;
    const auto saved = saveState();
    // Each layer is null when the one around it is missing or does not parse.
    state.hosted = juce::AudioProcessor::getXmlFromBinary (saved.getData(), (int) saved.getSize());
    state.component = state.hosted != nullptr ? state.hosted->getChildByName ("IComponent") : nullptr;
    const auto componentState = decodeComponentState (state.component);
    state.chunk = juce::AudioProcessor::getXmlFromBinary (componentState.getData(), (int) componentState.getSize());

    // A chunk with any other tag is dropped, leaving chunk null.
    if (state.chunk != nullptr && ! state.chunk->hasTagName ("PORVISCOStateV3_RESET"))
        state.chunk.reset();

    return state;
}

juce::MemoryBlock PluginTestHost::componentStateOf (const juce::MemoryBlock& state)
{
    const auto hosted = juce::AudioProcessor::getXmlFromBinary (state.getData(), (int) state.getSize());
    return decodeComponentState (hosted != nullptr ? hosted->getChildByName ("IComponent") : nullptr);
}

std::unique_ptr<juce::XmlElement> PluginTestHost::savedChunk() { return std::move (readHostedState().chunk); }

bool PluginTestHost::nameActiveSlot (const juce::String& presetDisplayName)
{
    auto [hosted, component, chunk] = readHostedState();

    if (chunk == nullptr)
        return false;

    // A chunk with no isStateA attribute counts as slot A.
    const auto slot = juce::String (chunk->getBoolAttribute ("isStateA", true) ? "A" : "B");
    chunk->setAttribute ("slotPreset" + slot, presetDisplayName);
    chunk->setAttribute ("slotHasBaseline" + slot, 0);

    juce::MemoryBlock named;
    juce::AudioProcessor::copyXmlToBinary (*chunk, named);
    // The renamed chunk replaces the component's old base64 text, then the whole wrapper goes back
    // through restoreState, which sees the hosted tag and restores it as it is.
    component->deleteAllTextElements();
    component->addTextElement (named.toBase64Encoding());

    juce::MemoryBlock renamed;
    juce::AudioProcessor::copyXmlToBinary (*hosted, renamed);
    restoreState (renamed);
    return true;
}

void PluginTestHost::render (juce::AudioBuffer<float>& buffer, const std::vector<int>& blockSizes)
{
    juce::MidiBuffer midi;
    size_t nextSize = 0;

    for (int start = 0; start < buffer.getNumSamples();)
    {
        // Sizes cycle and the last block is cut short: sizes {512, 100} over 1000 samples give
        // 512, 100, 388.
        const auto length = juce::jmin (blockSizes[nextSize], buffer.getNumSamples() - start);
        nextSize = (nextSize + 1) % blockSizes.size();

        // The block points into the buffer's own channels at the offset, so the plug-in processes
        // it in place.
        juce::AudioBuffer<float> block (buffer.getArrayOfWritePointers(), buffer.getNumChannels(), start, length);
        instance->processBlock (block, midi);
        start += length;
    }
}

juce::MemoryBlock PluginTestHost::saveState()
{
    juce::MemoryBlock state;
    instance->getStateInformation (state);
    return state;
}

void PluginTestHost::restoreState (const juce::MemoryBlock& state)
{
    if (isHostedState (state))
        instance->setStateInformation (state.getData(), (int) state.getSize());
    else
        restoreComponentState (state);
}

void PluginTestHost::restoreComponentState (const juce::MemoryBlock& componentState)
{
    // Wraps the bytes as JUCE's hosting wraps a component state, so setStateInformation hands them
    // on to the plug-in's component.
    juce::XmlElement hosted (hostedStateTag);
    hosted.createNewChildElement ("IComponent")->addTextElement (componentState.toBase64Encoding());
    juce::MemoryBlock hostedState;
    juce::AudioProcessor::copyXmlToBinary (hosted, hostedState);
    instance->setStateInformation (hostedState.getData(), (int) hostedState.getSize());
}

bool PluginTestHost::isHostedState (const juce::MemoryBlock& state)
{
    // The layout of juce::AudioProcessor::copyXmlToBinary: magic number, text length, UTF-8 text.
    // Only the outer element is read: the plug-in's own chunk may be hostile, and it is the
    // plug-in, not this host, that is under test.
    if (state.getSize() <= 8 || juce::ByteOrder::littleEndianInt (state.getData()) != 0x21324356)
        return false;

    const auto textLength = (int) juce::ByteOrder::littleEndianInt (juce::addBytesToPointer (state.getData(), 4));
    // The length field is clamped to the bytes after the header: a 100-byte state claiming 500
    // reads 92.
    const auto text = juce::String::fromUTF8 (static_cast<const char*> (state.getData()) + 8, juce::jlimit (0, (int) state.getSize() - 8, textLength));
    const auto outer = juce::XmlDocument (text).getDocumentElement (true);
    // Raw chunks, including XML of another tag, fall to restoreComponentState.
    return outer != nullptr && outer->getTagName() == hostedStateTag;
}
