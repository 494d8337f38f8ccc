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

    for (const auto& name : library.getPresetNames())
        if (const auto path = name.trim(); path.isNotEmpty())
            entries.push_back (PresetEntry::fromPath (path));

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

    const auto current = currentName.trim();
    const auto found = std::find_if (entries.begin(), entries.end(), [&current] (const PresetEntry& entry) { return PresetNameCase::equal (entry.path, current); });

    const auto size = (int) entries.size();
    const auto index = found != entries.end() ? (int) std::distance (entries.begin(), found) : 0;
    return entries[(size_t) (((index + direction) % size + size) % size)].path;
}

std::optional<PresetList::LoadTarget> PresetList::existingFile (const juce::String& name) const
{
    if (name.isEmpty())
        return {};

    if (const auto file = library.resolvePresetFile (name); file.existsAsFile())
        return LoadTarget { name, file };

    return {};
}

std::optional<PresetList::LoadTarget> PresetList::findLoadTarget (const juce::String& name) const
{
    if (const auto own = existingFile (name.trim()))
        return own;

    for (const auto* fallback : { defaultPresetName, "Default" })
        if (const auto target = existingFile (fallback))
            return target;

    for (const auto& entry : entries)
        if (const auto target = existingFile (entry.path))
            return target;

    return {};
}
