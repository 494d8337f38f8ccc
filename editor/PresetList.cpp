#include "PresetList.h"

#include "PresetNameCase.h"
#include "PresetPath.h"

#include <algorithm>

PresetEntry PresetEntry::fromPath (const juce::String& path)
{
    return { path, PresetPath::leafOf (path), path.startsWithIgnoreCase ("Factory/") };
}

//==============================================================================
PresetList::PresetList (const PresetManager& libraryToList)
    : library (libraryToList)
{
}

void PresetList::rescan()
{
    entries.clear();

    // Each name as it is: it leads back to its own file only so ("User/Spaced " is "Spaced .kam").
    for (const auto& name : library.getPresetNames())
        entries.push_back (PresetEntry::fromPath (name));

    std::stable_sort (entries.begin(), entries.end(), [] (const PresetEntry& a, const PresetEntry& b) { return PresetNameCase::compareNatural (a.path, b.path) < 0; });

    // Every slot without a name stands for it, so it is always there to go back to.
    const auto hasDefault = std::any_of (entries.begin(), entries.end(), [] (const PresetEntry& entry) { return PresetNameCase::equal (entry.path, defaultPresetName); });

    if (! hasDefault)
        entries.push_back (PresetEntry::fromPath (defaultPresetName));

    scanned = true;
}

void PresetList::scanIfNeeded()
{
    if (! scanned)
        rescan();
}

juce::String PresetList::stepFrom (const juce::String& currentName, int direction) const
{
    if (entries.empty())
        return {};

    // Past the preset the last load asked for while the slot still shows what that load left
    // it showing: a preset that fails to load, or is gone, is stepped over rather than met again.
    const auto& origin = lastLoad.has_value() && currentName == lastLoad->shownAfter ? lastLoad->requested : currentName;

    juce::StringArray paths;

    for (const auto& entry : entries)
        paths.add (entry.path);

    const auto size = (int) entries.size();
    const auto index = juce::jmax (0, findPath (paths, origin));
    return entries[(size_t) (((index + direction) % size + size) % size)].path;
}

void PresetList::noteLoad (const juce::String& requested, const juce::String& shownAfter)
{
    lastLoad = { requested, shownAfter };
}

int PresetList::findPath (const juce::StringArray& paths, const juce::String& name)
{
    if (const auto exact = paths.indexOf (name); exact >= 0)
        return exact;

    const auto trimmed = name.trim();

    for (int i = 0; i < paths.size(); ++i)
        if (PresetNameCase::equal (paths[i], trimmed))
            return i;

    return -1;
}

std::optional<PresetList::LoadTarget> PresetList::existingFile (const juce::String& name) const
{
    if (name.trim().isEmpty())
        return {};

    // Named after the file found, as the list names it.
    if (const auto file = library.resolvePresetFile (name); file.existsAsFile())
        return LoadTarget { library.getDisplayName (file), file };

    return {};
}

std::optional<PresetList::LoadTarget> PresetList::findLoadTarget (const juce::String& name) const
{
    if (const auto own = existingFile (name))
        return own;

    for (const auto* fallback : { defaultPresetName, "Default" })
        if (const auto target = existingFile (fallback))
            return target;

    for (const auto& entry : entries)
        if (const auto target = existingFile (entry.path))
            return target;

    return {};
}
