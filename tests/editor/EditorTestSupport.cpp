/*
 * Implements the window tests' helpers: a depth-first search for controls by component ID,
 * plain-value access through each parameter's own range, matching bus layouts, and host chunks
 * rewritten from the processor's own.
 */
#include "EditorTestSupport.h"

#include "HostStateChunk.h"

namespace EditorTestSupport
{
// Checks each child, then that child's descendants, before moving to the next sibling, so the
// first match in that order wins; root itself is never compared.
juce::Component* findById (juce::Component& root, const juce::String& id)
{
    for (auto* child : root.getChildren())
    {
        if (child->getComponentID() == id)
            return child;

        if (auto* found = findById (*child, id))
            return found;
    }

    return nullptr;
}

void setPlain (BravikPorviscoAudioProcessor& processor, const juce::String& parameterId, float plainValue)
{
    auto* parameter = processor.parameterState.getParameter (parameterId);
    // Goes through the parameter's own range, so the top of the range becomes 1, and notifies the
    // host as automation does.
    parameter->setValueNotifyingHost (parameter->convertTo0to1 (plainValue));
}

float plainValue (BravikPorviscoAudioProcessor& processor, const juce::String& parameterId)
{
    const auto* parameter = processor.parameterState.getParameter (parameterId);
    return parameter->convertFrom0to1 (parameter->getValue());
}

juce::AudioProcessor::BusesLayout layoutOfWidth (int channels)
{
    juce::AudioProcessor::BusesLayout layout;
    // canonicalChannelSet gives mono for 1 and stereo for 2, the same set on both sides.
    layout.inputBuses.add (juce::AudioChannelSet::canonicalChannelSet (channels));
    layout.outputBuses.add (juce::AudioChannelSet::canonicalChannelSet (channels));
    return layout;
}

juce::MemoryBlock hostChunkWith (BravikPorviscoAudioProcessor& processor, int activeSlot,
                                 const juce::String& nameOfA, const juce::String& nameOfB, bool shortcutsEnabled)
{
    juce::MemoryBlock chunk;
    processor.getStateInformation (chunk);
    // Read back from the processor's own chunk, so every field not replaced below keeps its
    // current value.
    auto contents = HostStateChunk::read (chunk.getData(), (int) chunk.getSize());

    if (! contents.has_value())
    {
        ADD_FAILURE() << "the processor's own chunk does not read back";
        return {};
    }

    contents->activeSlot = activeSlot;
    contents->presetNames = { nameOfA, nameOfB };
    contents->uiShortcutsEnabled = shortcutsEnabled;
    HostStateChunk::write (*contents, chunk);
    return chunk;
}
} // namespace EditorTestSupport
