#pragma once

#include "PresetManager.h"

#include <optional>
#include <vector>

/** One preset as the window lists it. */
struct PresetEntry
{
    /** The preset's display name, as the library lists it ("Factory/Default", "User/My Sound"). */
    juce::String path;

    /** Its leaf name, or the whole path when it has no folder. */
    juce::String displayName;

    /** In the "Factory" folder (the folder's letter case aside). */
    bool isFactory = false;

    static PresetEntry fromPath (const juce::String& path);
};

/** The window's flat list of the library's presets: every preset file by its display name, in
    natural order ignoring case (a name ending in 9 before one ending in 10), with
    "Factory/Default" added at the end when the library has no such file. It is read from the
    library only when asked to rescan, so a file added or removed elsewhere shows after the next
    rescan.

    Also answers which preset a name loads: the named one, or the fall-backs the window uses when
    its file is gone. A name stands for the entry of exactly that name, else for one it matches
    ignoring case, so two presets whose names differ only in case are each found. Message thread only.
*/
class PresetList
{
public:
    static constexpr const char* defaultPresetName = "Factory/Default";

    explicit PresetList (const PresetManager& libraryToList);

    /** Reads the library's names afresh. */
    void rescan();

    /** Rescans unless the list has been read before. */
    void scanIfNeeded();

    bool isScanned() const noexcept { return scanned; }
    const std::vector<PresetEntry>& getEntries() const noexcept { return entries; }

    /** The path `direction` entries (-1 or +1) away from the current preset, wrapping round at
        either end. A current name that is not listed counts as the first entry, an empty one too.
        While the slot shows what the last load left it showing, the step starts from the preset
        that load asked for (see noteLoad). Empty while the list is. */
    juce::String stepFrom (const juce::String& currentName, int direction) const;

    /** Remembers a load: the name asked for and the name the slot showed afterwards, which differ
        when the preset failed to load or its file was gone. */
    void noteLoad (const juce::String& requested, const juce::String& shownAfter);

    /** Of the paths, the index of the one the name stands for: exactly that path, else the first
        that differs from the trimmed name only in letter case; -1 for none. */
    static int findPath (const juce::StringArray& paths, const juce::String& name);

    /** A preset to load and the file it is in. */
    struct LoadTarget
    {
        juce::String name;
        juce::File file;
    };

    /** Where loading the name leads: its own file when that exists, else "Factory/Default", else a
        plain "Default", else the first listed preset whose file exists, each named after the file
        found. Nothing when no file is left at all. An empty name starts at the fall-backs. */
    std::optional<LoadTarget> findLoadTarget (const juce::String& name) const;

private:
    std::optional<LoadTarget> existingFile (const juce::String& name) const;

    struct Load
    {
        juce::String requested, shownAfter;
    };

    const PresetManager& library;
    std::vector<PresetEntry> entries;
    std::optional<Load> lastLoad;
    bool scanned = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PresetList)
};
