#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

/** Loads a VST3 bundle through JUCE's own VST3 hosting and drives it the way a host would:
    bus layout, prepare, parameters by their plug-in-side IDs, block-wise rendering and state.
    Developer tooling for the demo render and the integration tests; message thread only. */
class PluginTestHost
{
public:
    /** Loads the bundle; check isLoaded() and getError(). */
    explicit PluginTestHost (const juce::File& bundle);

    bool isLoaded() const noexcept { return instance != nullptr; }
    const juce::String& getError() const noexcept { return error; }
    juce::AudioPluginInstance& getInstance() const noexcept { return *instance; }

    /** Asks for matching input and output buses of the given width; false when the plug-in refuses. */
    bool setChannels (int numChannels);

    void prepare (double sampleRate, int maximumBlockSize);

    /** The VST3 client publishes a parameter under a hash of its string ID; this finds it by the string. */
    juce::AudioProcessorParameter* findParameter (const juce::String& parameterId) const;

    /** Sets a parameter to a plain value: a choice or bool by its index, anything else through its text. */
    bool setParameter (const juce::String& parameterId, float plainValue);

    /** The parameter's value as the plug-in writes it as text. */
    juce::String getParameterText (const juce::String& parameterId) const;

    /** Sets every PARAM of a preset file by its ID; false when the file holds no preset. */
    bool applyPresetFile (const juce::File& presetFile);

    /** Names the active compare slot as a session saved with that preset loaded would have it,
        by restoring the plug-in's own state chunk with the name in it; the slot then takes the
        current values as its clean baseline. False when the chunk is not one the plug-in wrote. */
    bool nameActiveSlot (const juce::String& presetDisplayName);

    /** Processes the buffer in place in blocks of the given sizes, cycling through them. */
    void render (juce::AudioBuffer<float>& buffer, const std::vector<int>& blockSizes);

    juce::MemoryBlock saveState();

    /** Restores a state saveState() gave, or the plug-in's own chunk as a host of another
        format stores it (an AAX host's 'juce' chunk), which goes to the plug-in's component. */
    void restoreState (const juce::MemoryBlock& state);

    /** Hands the plug-in's side of the bundle a state as it is, as a host restoring a project
        does (JUCE's VST3 client then reads its own trailer from the end of it). */
    void restoreComponentState (const juce::MemoryBlock& componentState);

    /** The plug-in's side of a state saveState() gave: the plug-in's chunk, followed by what
        JUCE's VST3 client adds to it; empty when the state holds none. */
    static juce::MemoryBlock componentStateOf (const juce::MemoryBlock& state);

    /** The plug-in's own state chunk, as saveState() holds it; null when it is not one the plug-in wrote. */
    std::unique_ptr<juce::XmlElement> savedChunk();

private:
    /** JUCE's VST3 hosting keeps the component's state as base64 text in an XML element of its
        own; the plug-in's chunk sits at the start of it, followed by the VST3 client's private data. */
    struct HostedState
    {
        std::unique_ptr<juce::XmlElement> hosted;
        juce::XmlElement* component = nullptr;
        std::unique_ptr<juce::XmlElement> chunk;
    };

    HostedState readHostedState();

    /** JUCE's VST3 hosting keeps each side's state in an element of this name. */
    static constexpr const char* hostedStateTag = "VST3PluginState";
    static bool isHostedState (const juce::MemoryBlock& state);

    juce::AudioPluginFormatManager formatManager;
    std::unique_ptr<juce::AudioPluginInstance> instance;
    juce::String error;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PluginTestHost)
};
