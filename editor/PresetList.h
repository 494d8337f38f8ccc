#pragma once

#include "PresetManager.h"

#include <optional>
#include <vector>

/** One preset as the window lists it. */
struct PresetEntry
{
    /** The preset's display name, trimmed ("Factory/Default", "User/My Sound"). */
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
    its file is gone. Names are compared ignoring case throughout. Message thread only.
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
        Empty while the list is. */
    juce::String stepFrom (const juce::String& currentName, int direction) const;

    /** A preset to load and the file it is in. */
    struct LoadTarget
    {
        juce::String name;
        juce::File file;
    };

    /** Where loading the name leads: its own file when that exists, else "Factory/Default", else a
        plain "Default", else the first listed preset whose file exists. Nothing when no file is
        left at all. An empty name starts at the fall-backs. */
    std::optional<LoadTarget> findLoadTarget (const juce::String& name) const;

private:
    std::optional<LoadTarget> existingFile (const juce::String& name) const;

    const PresetManager& library;
    std::vector<PresetEntry> entries;
    bool scanned = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PresetList)
};
