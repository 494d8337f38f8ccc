#include "PresetNameCase.h"
#include "ScopedLocale.h"
#include "SimpleCaseFoldings.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace
{
/** Every test runs in the "C" locale and in a Unicode one: the results may not differ. */
class PresetNameCaseTest : public ::testing::Test, public InEachLocale
{
};

juce::String utf8 (const char* text)
{
    return juce::String::fromUTF8 (text);
}

int sign (int order)
{
    return (order > 0) - (order < 0);
}

/** Names in groups: those of a group equal to each other, the groups ascending. */
using OrderedGroups = std::vector<std::vector<const char*>>;

/** Checks the comparison of every two names, both ways round. */
void expectOrder (const OrderedGroups& groups, int (*comparison) (const juce::String&, const juce::String&))
{
    for (size_t i = 0; i < groups.size(); ++i)
        for (size_t j = 0; j < groups.size(); ++j)
            for (const auto* a : groups[i])
                for (const auto* b : groups[j])
                    EXPECT_EQ (sign (comparison (utf8 (a), utf8 (b))), i < j ? -1 : (i > j ? 1 : 0)) << a << " / " << b;
}
} // namespace

INSTANTIATE_TEST_SUITE_P (Locales, PresetNameCaseTest, ::testing::ValuesIn (InEachLocale::kinds), ScopedLocale::nameOf);

TEST_P (PresetNameCaseTest, FoldsEveryScriptWithLetterCaseAndNothingElse)
{
    const std::pair<char32_t, char32_t> cases[] = {
        // ASCII
        { U'A', U'a' },
        { U'Z', U'z' },
        { U'q', U'q' },
        { U'7', U'7' },
        { U'_', U'_' },
        { U'@', U'@' },
        // Latin-1 Supplement: "×" between two runs of capitals; "ß" has no one-letter folding
        { U'À', U'à' },
        { U'Þ', U'þ' },
        { U'×', U'×' },
        { U'ß', U'ß' },
        { U'µ', U'μ' },
        { U'ÿ', U'ÿ' },
        // Latin Extended-A, capitals and small letters taking turns
        { U'Ā', U'ā' },
        { U'ā', U'ā' },
        { U'Ŀ', U'ŀ' },
        { U'Ÿ', U'ÿ' },
        { U'Ž', U'ž' },
        { U'ſ', U's' },
        // Latin Extended-B, title case included
        { U'Ə', U'ə' },
        { U'Ǆ', U'ǆ' },
        { U'ǅ', U'ǆ' },
        { U'Ȳ', U'ȳ' },
        // Greek: tonos, final sigma, symbols
        { U'Ά', U'ά' },
        { U'Ώ', U'ώ' },
        { U'Α', U'α' },
        { U'Σ', U'σ' },
        { U'ς', U'σ' },
        { U'Ϋ', U'ϋ' },
        { U'ϴ', U'θ' },
        { U'ΐ', U'ΐ' },
        // Cyrillic, all of its pairs
        { U'Ѐ', U'ѐ' },
        { U'Џ', U'џ' },
        { U'А', U'а' },
        { U'Я', U'я' },
        { U'Ѡ', U'ѡ' },
        { U'Ҁ', U'ҁ' },
        { U'Ҋ', U'ҋ' },
        { U'Ӏ', U'ӏ' },
        { U'Ԯ', U'ԯ' },
        // Armenian, Georgian (old and Mtavruli), Latin Extended Additional, Greek Extended
        { U'Ա', U'ա' },
        { U'Ⴀ', U'ⴀ' },
        { U'Ა', U'ა' },
        { U'Ḁ', U'ḁ' },
        { U'ẞ', U'ß' },
        { U'Ἀ', U'ἀ' },
        { U'Ὑ', U'ὑ' },
        { U'ᾈ', U'ᾀ' },
        { U'Ὰ', U'ὰ' },
        // further afield: Kelvin sign, Cherokee (which folds to its capitals), full width, Deseret
        { U'K', U'k' },
        { U'ꭰ', U'Ꭰ' },
        { U'Ａ', U'ａ' },
        { U'𐐀', U'𐐨' },
        // the Turkish dotted capital I folds only in Turkish; no case at all
        { U'İ', U'İ' },
        { U'€', U'€' },
        { U'日', U'日' },
        { U'🎸', U'🎸' },
        { 0x10ffff, 0x10ffff },
    };

    for (const auto& [c, folded] : cases)
        EXPECT_EQ ((std::uint32_t) PresetNameCase::fold ((juce::juce_wchar) c), (std::uint32_t) folded) << std::hex << (std::uint32_t) c;
}

TEST_P (PresetNameCaseTest, NamesAreEqualWhenTheyDifferOnlyInLetterCase)
{
    struct Case
    {
        const char* a;
        const char* b;
        bool equal;
    };

    const Case cases[] = {
        { "Crunch", "cRUNCH", true },
        { "Ελληνικά", "ελληνικά", true },
        { "ΕΛΛΗΝΙΚΆ", "ελληνικά", true },
        { "ΟΔΟΣ", "οδος", true }, // a final sigma is a sigma
        { "Кириллица", "кириллица", true },
        { "Ёлка Ѣ", "ёлка ѣ", true },
        { "Crème Brûlée", "CRÈME BRÛLÉE", true },
        { "Ǆemal", "ǆemal", true },
        { "User/Ωmega", "USER/ωMEGA", true },
        { "Crème", "Creme", false },    // accents are no letter case
        { "Straße", "STRASSE", false }, // one letter is not two
        { "Ελληνικά", "Ελληνικα", false },
        { "Alpha", "Alpha ", false },
        { "", "", true },
        { "", "a", false },
    };

    for (const auto& c : cases)
    {
        EXPECT_EQ (PresetNameCase::equal (utf8 (c.a), utf8 (c.b)), c.equal) << c.a << " / " << c.b;
        EXPECT_EQ (PresetNameCase::equal (utf8 (c.b), utf8 (c.a)), c.equal) << c.b << " / " << c.a;
    }
}

TEST_P (PresetNameCaseTest, OrdersNamesByTheirFoldedLetters)
{
    // JUCE's comparison in the "C" locale would part each Greek and Cyrillic pair, with "Ωmega"
    // and "Яблоко" in between.
    const OrderedGroups groups = {
        { "Factory/Default" },
        { "User/a_b" }, // letters fold to small ones, which come after "_"
        { "User/aab" },
        { "User/Alpha", "USER/ALPHA" },
        { "User/zeta" },
        { "User/Émile", "User/émile" },
        { "User/Ελληνικά", "User/ελληνικά" },
        { "User/Ωmega" },
        { "User/Кириллица", "User/кириллица" },
        { "User/Яблоко" },
    };

    expectOrder (groups, PresetNameCase::compare);
}

TEST_P (PresetNameCaseTest, OrdersNamesNaturallyInAnyScript)
{
    const OrderedGroups groups = {
        { "(Old) Tone" },              // punctuation before letters and digits...
        { "— Intro" },                 // ...from any script
        { "1 Lead" },                  // digits before letters
        { "A B", "a  b", "A\u00a0b" }, // a space before a letter; a run of spaces is one; the no-break space is one
        { "AB" },
        { "Preset 010" }, // a leading zero compares digit by digit
        { "Preset 2" },
        { "preset 9", "PRESET 9" },
        { "Preset 10" }, // digits by their value
        { "Preset 12" }, // of as many digits, the first that differs decides
        { "Preset 21" },
        { "Zeta" },
        { "Élan", "élan" }, // accented Latin after plain
        { "Ελληνικά 9", "ελληνικά 9" },
        { "ελληνικά 10" },
        { "Ωmega" },
        { "кириллица", "КИРИЛЛИЦА" },
        { "Яблоко" },
        { "日本" },
    };

    expectOrder (groups, PresetNameCase::compareNatural);
}

TEST_P (PresetNameCaseTest, OrdersAsciiNamesAsJucesNaturalOrderDoes)
{
    const char* const names[] = { "", " ", "a", "A", "a b", "a  b", "ab", "a-b", "a_b", "a.b", "a1", "a01", "a001", "a2", "a10", "a010",
                                  "A10b", "a10B", "x 9 y", "x 09 y", "x 9y", "Preset 9", "preset 10", "Preset 10 (old)", "1", "01", "10", "~", "Z", "z" };

    for (const auto* a : names)
        for (const auto* b : names)
            EXPECT_EQ (sign (PresetNameCase::compareNatural (a, b)), sign (juce::String (a).compareNatural (b))) << "\"" << a << "\" / \"" << b << "\"";
}

TEST_P (PresetNameCaseTest, FoldsEveryCodePointAsTheUnicodeDataTheTablesWereMadeFrom)
{
    // Every code point, so both ends of each of the tables' runs (and all between them) are held
    // against the foldings the data gives one by one, and nothing else folds.
    const std::map<char32_t, char32_t> foldings (std::begin (SimpleCaseFoldings::foldings), std::end (SimpleCaseFoldings::foldings));
    juce::StringArray differences;

    for (char32_t c = 0; c <= 0x10ffff; ++c)
    {
        const auto found = foldings.find (c);
        const auto expected = found != foldings.end() ? found->second : c;
        const auto folded = (char32_t) PresetNameCase::fold ((juce::juce_wchar) c);

        if (folded != expected)
            differences.add (juce::String::toHexString ((int) c) + " folds to " + juce::String::toHexString ((int) folded) + ", not " + juce::String::toHexString ((int) expected));
    }

    EXPECT_TRUE (differences.isEmpty()) << differences.size() << " differ, first: " << differences.joinIntoString (", ", 0, 10);
}
