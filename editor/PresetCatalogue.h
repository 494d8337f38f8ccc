#pragma once

#include "PresetList.h"
#include "dialog/PresetMenuRow.h"

#include <map>
#include <vector>

/** The preset list grouped for the browser: each folder's presets under its own header, the
    "Factory" folder first and the others in natural order ignoring case, then the presets that
    lie in no folder under "USER PRESETS", then the separator and the two actions. */
class PresetCatalogue
{
public:
    /** The header of the presets that lie directly in the presets folder. */
    static constexpr const char* looseGroupName = "User Presets";

    explicit PresetCatalogue (const std::vector<PresetEntry>& list);

    /** The folder names in the order the browser shows them. */
    std::vector<juce::String> getGroupOrder() const;

    /** The browser's rows, the one preset `currentName` stands for (PresetList::findPath) marked as current. */
    std::vector<PresetMenuRow> makeRows (const juce::String& currentName) const;

private:
    std::map<juce::String, std::vector<PresetEntry>> groups; // by folder; each by leaf name, naturally
    std::vector<PresetEntry> loose;                          // by path, naturally

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PresetCatalogue)
};
