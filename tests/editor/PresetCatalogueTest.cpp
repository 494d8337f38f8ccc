#include "PresetCatalogue.h"

#include <gtest/gtest.h>

namespace
{
std::vector<PresetEntry> entriesOf (std::initializer_list<const char*> paths)
{
    std::vector<PresetEntry> entries;

    for (const auto* path : paths)
        entries.push_back (PresetEntry::fromPath (path));

    return entries;
}

/** A row as one line: kind, key, label, then "current" and "factory" when set. */
juce::String describe (const PresetMenuRow& row)
{
    return juce::String ((int) row.kind) + " " + row.key + " | " + row.label + (row.isCurrent ? " current" : "") + (row.isFactory ? " factory" : "");
}

juce::StringArray describe (const std::vector<PresetMenuRow>& rows)
{
    juce::StringArray lines;

    for (const auto& row : rows)
        lines.add (describe (row));

    return lines;
}
} // namespace

TEST (PresetCatalogueTest, GroupsByFolderFactoryFirstAndLoosePresetsLast)
{
    // In the list's own order (by path); the catalogue orders folders and leaves itself.
    const PresetCatalogue catalogue (entriesOf ({ "alpha/Pad", "Factory/Default", "Factory/Bright 10", "Factory/bright 9",
                                                  "Loose 2", "loose 10", "User/zed", "User/Crunch", "Zeta/a/b" }));

    const juce::StringArray expected {
        "0 Factory | FACTORY",
        "1 Factory/bright 9 | bright 9 factory",
        "1 Factory/Bright 10 | Bright 10 factory",
        "1 Factory/Default | Default current factory",
        "0 alpha | ALPHA",
        "1 alpha/Pad | Pad",
        "0 User | USER",
        "1 User/Crunch | Crunch",
        "1 User/zed | zed",
        "0 Zeta | ZETA",
        "1 Zeta/a/b | b", // two slashes: the first names the folder, the last the leaf
        "0 User Presets | USER PRESETS",
        "1 Loose 2 | Loose 2",
        "1 loose 10 | loose 10",
        "2  | ",
        "3  | ",
        "4  | ",
    };

    EXPECT_EQ (describe (catalogue.makeRows ("factory/DEFAULT ")), expected);
}

TEST (PresetCatalogueTest, AFolderNamedFactoryInAnyCaseComesFirst)
{
    const PresetCatalogue catalogue (entriesOf ({ "Bank/One", "FACTORY/Two", "aardvark/Three" }));
    const std::vector<juce::String> expected { "FACTORY", "aardvark", "Bank" };
    EXPECT_EQ (catalogue.getGroupOrder(), expected);
}

TEST (PresetCatalogueTest, OnlyListedPresetsAreCurrentAndEmptyNamesStayLoose)
{
    const PresetCatalogue catalogue (entriesOf ({ "User/A", "/Odd", "Trailing/" }));
    const juce::StringArray expected {
        "0 User | USER",
        "1 User/A | A",
        "0 User Presets | USER PRESETS",
        "1 /Odd | /Odd",
        "1 Trailing/ | Trailing/",
        "2  | ",
        "3  | ",
        "4  | ",
    };

    EXPECT_EQ (describe (catalogue.makeRows ("User/Gone")), expected);
}
