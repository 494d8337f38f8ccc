#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

/** A plug-in's editor in a top-level window of its own on the desktop, sized to the editor, as a
    host frames it. The editor stays the caller's; it leaves the window when the window goes. */
class PluginWindow : public juce::Component
{
public:
    PluginWindow (juce::AudioProcessorEditor& editorToShow, const juce::String& title);
    ~PluginWindow() override;

    void childBoundsChanged (juce::Component*) override;

private:
    juce::AudioProcessorEditor& editor;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PluginWindow)
};
