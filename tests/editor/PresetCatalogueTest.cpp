/*
 * Tests PresetCatalogue, which turns a flat list of preset entries into menu rows: a header for
 * each folder with its presets below it, the loose presets under a header of their own, then three
 * rows with neither key nor label. entriesOf builds the entries from paths, and describe flattens
 * each row to one line, so a whole menu compares as one string array. The locale suite expects the
 * same script order under every locale kind.
 */
#include "PresetCatalogue.h"
#include "ScopedLocale.h"

#include <gtest/gtest.h>

namespace
{
std::vector<PresetEntry> entriesOf (std::initializer_list<const char*> paths)
{
    std::vector<PresetEntry> entries;

    for (const auto* path : paths)
        entries.push_back (PresetEntry::fromPath (juce::String::fromUTF8 (path)));

    return entries;
}

/** A row as one line: kind, key, label, then "current" and "factory" when set. */
juce::String describe (const PresetMenuRow& row)
{
    // The kind is printed as its number: in the expected lists, 0 is a header, 1 a preset, and 2
    // to 4 the closing rows.
    return juce::String ((int) row.kind) + " " + row.key + " | " + row.label + (row.isCurrent ? " current" : "") + (row.isFactory ? " factory" : "");
}

juce::StringArray describe (const std::vector<PresetMenuRow>& rows)
{
    juce::StringArray lines;

    for (const auto& row : rows)
        lines.add (describe (row));

    return lines;
}

class PresetCatalogueLocaleTest : public ::testing::Test, public InEachLocale
{
};
} // namespace

INSTANTIATE_TEST_SUITE_P (Locales, PresetCatalogueLocaleTest, ::testing::ValuesIn (InEachLocale::kinds), ScopedLocale::nameOf);

TEST (PresetCatalogueTest, GroupsByFolderFactoryFirstAndLoosePresetsLast)
{
    // In the list's own order (by path); the catalogue orders folders and leaves itself.
    const PresetCatalogue catalogue (entriesOf ({ "alpha/Pad", "Factory/Default", "Factory/Bright 10", "Factory/bright 9",
                                                  "Loose 2", "loose 10", "User/zed", "User/Crunch", "Zeta/a/b" }));

    // Factory leads, then the other folders ignoring case, with numbers in natural order ("bright
    // 9" before "Bright 10"). The User folder sorts in place like any other folder, and the loose
    // presets close the list under "User Presets". The shown name differs from Factory/Default in
    // case and by a trailing space, yet that entry is marked current.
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

TEST_P (PresetCatalogueLocaleTest, OrdersFoldersAndLeavesOfEveryScriptAndMarksTheCurrentPresetIgnoringCase)
{
    // Folders and leaves sort Latin, then Greek, then Cyrillic, and ignore case within each
    // script: άλφα comes before Ζήτα, and οδος 9 before ΟΔΟΣ 10.
    const PresetCatalogue catalogue (entriesOf ({ "Ωmega/Pad", "кириллица/Bass", "Ελληνικά/Ζήτα", "alpha/Lead", "Ελληνικά/άλφα", "Яблоко/Keys", "User/ΟΔΟΣ 10", "User/οδος 9" }));

    // Headers and presets by key (a header's label is upper-cased as the host's locale does it).
    juce::StringArray rows;

    // The shown name differs from User/ΟΔΟΣ 10 in case and in the form of its last sigma, and only
    // headers and presets are kept for the comparison.
    for (const auto& row : catalogue.makeRows (juce::String::fromUTF8 ("user/οδοσ 10")))
        if (row.kind == PresetMenuRow::groupHeader || row.kind == PresetMenuRow::preset)
            rows.add (row.key + (row.isCurrent ? " current" : ""));

    const juce::StringArray expected {
        "alpha",
        "alpha/Lead",
        "User",
        juce::String::fromUTF8 ("User/οδος 9"),
        juce::String::fromUTF8 ("User/ΟΔΟΣ 10 current"), // a final sigma is a sigma
        juce::String::fromUTF8 ("Ελληνικά"),
        juce::String::fromUTF8 ("Ελληνικά/άλφα"),
        juce::String::fromUTF8 ("Ελληνικά/Ζήτα"),
        juce::String::fromUTF8 ("Ωmega"),
        juce::String::fromUTF8 ("Ωmega/Pad"),
        juce::String::fromUTF8 ("кириллица"),
        juce::String::fromUTF8 ("кириллица/Bass"),
        juce::String::fromUTF8 ("Яблоко"),
        juce::String::fromUTF8 ("Яблоко/Keys"),
    };

    EXPECT_EQ (rows, expected) << rows.joinIntoString (", ");
}

TEST (PresetCatalogueTest, AFolderNamedFactoryInAnyCaseComesFirst)
{
    const PresetCatalogue catalogue (entriesOf ({ "Bank/One", "FACTORY/Two", "aardvark/Three" }));
    const std::vector<juce::String> expected { "FACTORY", "aardvark", "Bank" };
    // Only the folder order is compared: FACTORY in capitals still leads, and the rest ignore
    // case, so aardvark comes before Bank.
    EXPECT_EQ (catalogue.getGroupOrder(), expected);
}

TEST (PresetCatalogueTest, OnlyListedPresetsAreCurrentAndEmptyNamesStayLoose)
{
    // A leading or trailing slash leaves no folder and leaf to split, so such paths are listed
    // loose under their whole path. A shown name that is not in the list marks no row current.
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

TEST (PresetCatalogueTest, OfNamesThatDifferOnlyInCaseTheExactOneIsCurrent)
{
    // Two pairs of entries differ only in case or by a trailing space, so each exact spelling must
    // mark itself and not its neighbour.
    const PresetCatalogue catalogue (entriesOf ({ "User/alpha", "User/ALPHA", "User/Spaced", "User/Spaced " }));

    const auto current = [&catalogue] (const juce::String& shown) {
        juce::StringArray keys;

        for (const auto& row : catalogue.makeRows (shown))
            if (row.isCurrent)
                keys.add (row.key);

        return keys;
    };

    EXPECT_EQ (current ("User/ALPHA"), juce::StringArray ("User/ALPHA"));
    EXPECT_EQ (current ("User/alpha"), juce::StringArray ("User/alpha"));
    EXPECT_EQ (current ("User/Spaced "), juce::StringArray ("User/Spaced "));
    EXPECT_EQ (current ("User/Spaced"), juce::StringArray ("User/Spaced"));
    EXPECT_EQ (current ("user/Alpha").size(), 1); // a spelling of neither: one of them
}
