#pragma once

#include "PresetManager.h"

/** What the window writes to and deletes from the preset library, and the checks before each.

    Saves go to the user folder only, under a cleaned name; a name that differs from an existing
    user preset's only in letter case is that preset, so the library never holds two presets a
    Windows file system could not tell apart. A deletion takes only a file that exists inside the
    user folder or directly in the presets folder, never one among the factory presets or
    anywhere else. Each operation reports what really happened on disk. Message thread only.
*/
class UserPresetFiles
{
public:
    explicit UserPresetFiles (const PresetManager& libraryToChange);

    /** The text the save prompt starts with: the shown preset's leaf name while it is a user's
        preset, else "My Preset". */
    static juce::String initialSaveName (const juce::String& shownName);

    /** Where a typed name saves to. */
    struct SaveTarget
    {
        juce::String name;  // the cleaned name; empty when the name is unusable
        juce::String error; // why it is unusable
        juce::File file;    // the user preset file it writes
        bool exists = false;
    };

    /** The cleaned name and its file. When a user preset of that name exists, the target is that
        preset; else when one exists whose name differs only in letter case, that one: its file,
        and its name as it stands on disk, which a save keeps. */
    SaveTarget checkSaveName (const juce::String& typedName) const;

    /** Writes the live state into the file; true only when the write succeeded and the file is
        there. Folders removed while the host runs (the user folder, the presets folder) are made
        again. On failure the error says why (FileWriteError's words). */
    bool write (const juce::File& file, juce::String& error) const;

    /** Whether deletePreset may take the preset of that name: one in the user folder or directly
        in the presets folder, whether its file is there or not. */
    bool canDelete (const juce::String& displayName) const;

    enum class DeleteResult
    {
        deleted,
        notFound, // no file of that name (any more)
        refused,  // a factory preset, or a file outside the user presets
        failed    // the file system kept it
    };

    DeleteResult deletePreset (const juce::String& displayName) const;

private:
    bool isDeletable (const juce::File& file) const;

    const PresetManager& library;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (UserPresetFiles)
};
