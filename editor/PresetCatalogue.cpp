/*
 * Groups preset entries by folder into a map and keeps entries with no folder apart, then turns
 * both into browser rows: a header per group, a row per preset, then three action rows. Sorting
 * happens once, in the constructor; getGroupOrder and makeRows only read. makeRows marks the
 * current preset last, by searching the paths in the order their rows were added.
 */
#include "PresetCatalogue.h"

#include "PresetNameCase.h"
#include "PresetPath.h"

#include <algorithm>

namespace
{
bool naturallyBefore (const juce::String& a, const juce::String& b)
{
    return PresetNameCase::compareNatural (a, b) < 0;
}

template<typename Key>
void sortNaturally (std::vector<PresetEntry>& entries, Key key)
{
    // A stable sort keeps the incoming order for names the natural comparison ranks equal.
    std::stable_sort (entries.begin(), entries.end(), [key] (const PresetEntry& a, const PresetEntry& b) { return naturallyBefore (key (a), key (b)); });
}

const juce::String& pathOf (const PresetEntry& entry) { return entry.path; }
const juce::String& leafOf (const PresetEntry& entry) { return entry.displayName; }
} // namespace

//==============================================================================
PresetCatalogue::PresetCatalogue (const std::vector<PresetEntry>& list)
{
    for (const auto& entry : list)
    {
        juce::String folder, leaf;

        // A foldered entry keeps its full path but takes the split's leaf as its display name; an
        // entry that does not split is kept as it is.
        if (PresetPath::split (entry.path, folder, leaf))
            groups[folder].push_back ({ entry.path, leaf, entry.isFactory });
        else
            loose.push_back (entry);
    }

    for (auto& [folder, entries] : groups)
        sortNaturally (entries, leafOf);

    sortNaturally (loose, pathOf);
}

std::vector<juce::String> PresetCatalogue::getGroupOrder() const
{
    std::vector<juce::String> order;

    for (const auto& group : groups)
        order.push_back (group.first);

    // The map orders folders by juce::String's own comparison, so they are sorted again in natural
    // order.
    std::stable_sort (order.begin(), order.end(), naturallyBefore);

    const auto factory = std::find_if (order.begin(), order.end(), [] (const juce::String& folder) { return PresetNameCase::equal (folder, "Factory"); });

    // The rotate moves Factory to the front and keeps the others' order: {A, Factory, Z} becomes
    // {Factory, A, Z}.
    if (factory != order.end())
        std::rotate (order.begin(), factory, std::next (factory));

    return order;
}

std::vector<PresetMenuRow> PresetCatalogue::makeRows (const juce::String& currentName) const
{
    std::vector<PresetMenuRow> rows;
    rows.reserve (256);

    std::vector<size_t> presetRows;
    juce::StringArray presetPaths;

    const auto addGroup = [&] (const juce::String& header, const std::vector<PresetEntry>& entries) {
        rows.push_back ({ PresetMenuRow::groupHeader, header, header.toUpperCase() });

        for (const auto& entry : entries)
        {
            // This is the index the preset row is about to take, so a match found in presetPaths
            // leads back to its row.
            presetRows.push_back (rows.size());
            presetPaths.add (entry.path);
            rows.push_back ({ PresetMenuRow::preset, entry.path, entry.displayName, false, entry.isFactory });
        }
    };

    for (const auto& folder : getGroupOrder())
        addGroup (folder, groups.at (folder));

    if (! loose.empty())
        addGroup (looseGroupName, loose);

    // The action rows carry only their kind.
    for (const auto kind : { PresetMenuRow::separator, PresetMenuRow::savePreset, PresetMenuRow::deleteCurrentPreset })
        rows.push_back ({ kind });

    // One current preset, found as the list finds it: of two names that differ only in case, the exact one.
    if (const auto current = PresetList::findPath (presetPaths, currentName); current >= 0)
        rows[presetRows[(size_t) current]].isCurrent = true;

    return rows;
}
