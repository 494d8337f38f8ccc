#pragma once

#include "BravikPorviscoAudioProcessor.h"

#include <gtest/gtest.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <stdexcept>

/** Helpers for tests of the plug-in window: its controls by component ID, parameters by plain
    value, and host chunks as a host would restore them. */
namespace EditorTestSupport
{
/** The component with the ID among root's descendants, at any depth; null when there is none. */
juce::Component* findById (juce::Component& root, const juce::String& id);

/** The control with the ID, as its class; the test fails, and goes no further, when there is none. */
template<typename ControlType>
ControlType& control (juce::Component& root, const juce::String& id)
{
    if (auto* found = dynamic_cast<ControlType*> (findById (root, id)))
        return *found;

    ADD_FAILURE() << "no control \"" << id << "\" of the expected class";
    throw std::runtime_error ("missing control");
}

/** The gestures and values a parameter sends the host, as "begin", "end" and "value" entries. */
class HostRecord : private juce::AudioProcessorParameter::Listener
{
public:
    explicit HostRecord (juce::AudioProcessorParameter& parameterToWatch) : parameter (parameterToWatch) { parameter.addListener (this); }
    ~HostRecord() override { parameter.removeListener (this); }

    juce::StringArray entries;

    int count (const juce::String& entry) const
    {
        int n = 0;

        for (const auto& e : entries)
            n += e == entry ? 1 : 0;

        return n;
    }

private:
    void parameterValueChanged (int, float) override { entries.add ("value"); }
    void parameterGestureChanged (int, bool starting) override { entries.add (starting ? "begin" : "end"); }

    juce::AudioProcessorParameter& parameter;
};

/** Sets the parameter to a plain value, as host automation does. */
void setPlain (BravikPorviscoAudioProcessor& processor, const juce::String& parameterId, float plainValue);

float plainValue (BravikPorviscoAudioProcessor& processor, const juce::String& parameterId);

/** Matching input and output buses of the width, as a host asks for them. */
juce::AudioProcessor::BusesLayout layoutOfWidth (int channels);

/** The processor's own host chunk with the active slot, both slots' names and the shortcut
    switch replaced: what a host restores from a project saved in another state. */
juce::MemoryBlock hostChunkWith (BravikPorviscoAudioProcessor& processor, int activeSlot,
                                 const juce::String& nameOfA, const juce::String& nameOfB, bool shortcutsEnabled);
} // namespace EditorTestSupport
