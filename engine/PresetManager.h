#pragma once

#include "StateChangeFlags.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <functional>

/** The preset library on disk: a "Presets" folder of ".kam" XML files with the sub-folders
    "Factory" and "User" in the user's application-data folder.

    The processor creates one in its constructor (which creates the folders, installs the
    embedded factory presets once per process and writes "Default.kam" when it is missing).
    After that every call comes from the message thread: the editor lists, resolves, cleans,
    loads and saves presets through it.

    Every listed name leads back to the file it was made from: a name's folders and file name are
    taken as the names they are (no home folder in "~", no separator in a backslash on Linux), the
    exact file before any looser reading of the name. A name never leads outside the presets
    folder: resolvePresetFile and getUserPresetFile give an empty File for any name that would.
*/
class PresetManager
{
public:
    using PresetLoadedCallback = std::function<void (const juce::String& displayName)>;

    /** Both flags (either may be null) are raised while the parameter state is replaced; the
        whole-state lock is held across each preset load and its callback. */
    PresetManager (juce::AudioProcessorValueTreeState& parameterStateToUse,
                   const juce::String& productName,
                   StateChangeFlag* applyingStateFlag,
                   StateChangeFlag* ignoreParamChangesFlag,
                   PresetLoadedCallback presetLoadedCallback,
                   juce::CriticalSection& wholeStateLockToUse);

    //==============================================================================
    /** Display names of the ".kam" files below presetsRoot ("Factory/Default", "User/..."), sorted
        ignoring case: those whose name resolvePresetFile leads back to the file itself. Removes
        what saves killed in the middle left behind on the way (AtomicFileWrite::isLeftover). */
    juce::StringArray getPresetNames() const;

    /** The display name of a file: its path below presetsRoot, "/"-separated, without a final ".kam". */
    juce::String getDisplayName (const juce::File& presetFile) const;

    /** userFolder / (trimmed name + ".kam"); the name is not cleaned. */
    juce::File getUserPresetFile (const juce::String& name) const;

    /** The file a display name or a plain name stands for (it need not exist): the first that
        exists of the name with ".kam" added and the name as it is when it ends in ".kam" in any
        letter case, then the same for the name trimmed, with backslashes as "/" and a final
        ".kam" dropped, and for a plain name of that kind in the user folder. */
    juce::File resolvePresetFile (const juce::String& name) const;

    /** A usable file name (without extension) from a typed name, or an empty string with
        "Preset name is invalid.", "Preset name is reserved on Windows." or "Preset name is too
        long." (with ".kam", longer than the file system takes) in error. */
    static juce::String sanitizePresetName (const juce::String& typedName, juce::String& error);

    /** True for a name Windows reserves for a device ("CON", "COM1", "nul .txt", "AUX.x.y"; see WindowsDeviceName). */
    static bool isReservedWindowsName (const juce::String& fileName);

    /** The name of the embedded resource that holds a file, e.g. "All_At_Eleven_kam" for "All At Eleven.kam". */
    static juce::String resourceNameForFile (const juce::String& fileName);

    //==============================================================================
    /** What a loaded preset does to "bypassOn": the file's value, or the live one kept. */
    enum class BypassOnLoad
    {
        fromFile,
        keepLive
    };

    /** Replaces the parameter state with the preset in the file and then calls the preset-loaded
        callback; true when it did. Does nothing, and returns false, for a missing, oversize,
        malformed or foreign file. With keepLive the live bypass goes into the preset's state
        before that replaces the live one, so neither the audio nor the host ever sees the file's. */
    bool loadPresetFile (const juce::File& presetFile, BypassOnLoad bypass = BypassOnLoad::fromFile);

    /** Replaces the parameter state with an embedded preset (e.g. "Default.kam"), without the callback. */
    bool loadFactoryPreset (const juce::String& fileName);

    /** Writes the current parameter state as a preset file, making the folders it needs below
        presetsRoot; on failure returns false with the reason in error (FileWriteError's words). */
    bool savePresetFile (const juce::File& presetFile, juce::String& error) const;

    /** Writes the current parameter state as "Default.kam" in the factory folder. */
    void saveDefaultPreset() const;

    //==============================================================================
    const juce::File presetsRoot;
    const juce::File factoryFolder;
    const juce::File userFolder;

private:
    juce::String listedNameOf (const juce::File& file) const;
    juce::File findCandidate (const juce::String& name, const std::function<bool (const juce::File&)>& isFound) const;
    void installFactoryPresets() const;
    bool installFactoryPreset (const juce::String& fileName) const;

    juce::ValueTree parsePreset (const void* data, size_t numBytes) const;
    void replaceParameterState (juce::ValueTree newState);

    juce::AudioProcessorValueTreeState& parameterState;
    const juce::Identifier stateType; // read once: a host restore may swap the live tree at any time
    StateChangeFlag* applyingState;
    StateChangeFlag* ignoreParamChanges;
    PresetLoadedCallback onPresetLoaded;
    juce::CriticalSection& wholeStateLock;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PresetManager)
};
