#pragma once

#include "dialog/PresetMenuRow.h"

#include <vector>

/** Preset-browser rows as the editor lists them, and a short text of a list of rows to compare. */
namespace PresetRows
{
inline PresetMenuRow header (const juce::String& group)
{
    return { PresetMenuRow::groupHeader, group, group.toUpperCase() };
}

inline PresetMenuRow preset (const juce::String& path, bool isCurrent = false)
{
    return { PresetMenuRow::preset, path, path.fromLastOccurrenceOf ("/", false, false), isCurrent, path.startsWithIgnoreCase ("Factory/") };
}

/** The separator, "Save Preset" and "Delete Current Preset" that end every list. */
inline std::vector<PresetMenuRow> actions()
{
    return { { PresetMenuRow::separator }, { PresetMenuRow::savePreset }, { PresetMenuRow::deleteCurrentPreset } };
}

/** A header and its presets "<group>/<group>1" to "<group>/<group>n"; the one numbered
    `current` (if any) is the current preset. */
inline std::vector<PresetMenuRow> group (const juce::String& name, int presets, int current = 0)
{
    std::vector<PresetMenuRow> rows { header (name) };

    for (int i = 1; i <= presets; ++i)
        rows.push_back (preset (name + "/" + name + juce::String (i), i == current));

    return rows;
}

inline std::vector<PresetMenuRow> join (std::initializer_list<std::vector<PresetMenuRow>> parts)
{
    std::vector<PresetMenuRow> rows;

    for (const auto& part : parts)
        rows.insert (rows.end(), part.begin(), part.end());

    return rows;
}

/** One word per row: "[Factory]" for a header, the key of a preset ("*" marking the current
    one), "-", "Save" and "Delete" for the rest. */
inline juce::String describe (const std::vector<PresetMenuRow>& rows)
{
    juce::StringArray words;

    for (const auto& row : rows)
    {
        switch (row.kind)
        {
            case PresetMenuRow::groupHeader:
                words.add ("[" + row.headerName() + "]");
                break;
            case PresetMenuRow::preset:
                words.add (row.key + (row.isCurrent ? "*" : ""));
                break;
            case PresetMenuRow::separator:
                words.add ("-");
                break;
            case PresetMenuRow::savePreset:
                words.add ("Save");
                break;
            case PresetMenuRow::deleteCurrentPreset:
                words.add ("Delete");
                break;
        }
    }

    return words.joinIntoString (" ");
}
} // namespace PresetRows
