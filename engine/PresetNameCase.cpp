/*
 * Compares preset names without regard to letter case and without the C library's locale. fold
 * lowers ASCII directly and looks any other code point up in the folding runs by binary search;
 * compare folds a pair of characters only where they differ. compareNatural adds three rules:
 * white space is skipped, digit runs are ordered by value (or as fractions when one starts with
 * 0), and letters and digits sort after other characters. Every table must be ascending and
 * non-overlapping for the searches to work.
 */
#include "PresetNameCase.h"
#include "PresetNameCaseTables.h"

#include <algorithm>
#include <iterator>

namespace
{
using PresetNameCaseTables::Range;
using Text = juce::String::CharPointerType;

// Unicode's White_Space property.
constexpr Range whiteSpace[] = {
    { 0x0009, 0x000d },
    { 0x0020, 0x0020 },
    { 0x0085, 0x0085 },
    { 0x00a0, 0x00a0 },
    { 0x1680, 0x1680 },
    { 0x2000, 0x200a },
    { 0x2028, 0x2029 },
    { 0x202f, 0x202f },
    { 0x205f, 0x205f },
    { 0x3000, 0x3000 },
};

// The first entry of the ascending table that ends at or after the code point, or the table's end.
template<typename Entry, size_t size>
const Entry* findEndingAtOrAfter (const Entry (&table)[size], std::uint32_t code) noexcept
{
    // The predicate needs the table sorted by its entries' last code point. It returns the first
    // entry whose last is at or after the code.
    return std::lower_bound (std::begin (table), std::end (table), code, [] (const Entry& entry, std::uint32_t c) { return entry.last < c; });
}

template<size_t size>
bool isIn (const Range (&ranges)[size], juce::juce_wchar c) noexcept
{
    const auto code = (std::uint32_t) c;
    const auto* range = findEndingAtOrAfter (ranges, code);
    // The found entry holds the code only when it also starts at or before it. For example, 0x2005
    // finds {0x2000, 0x200a} and is inside it, while 0x1fff finds the same entry but lies before
    // its first.
    return range != std::end (ranges) && range->first <= code;
}

bool isWhitespace (juce::juce_wchar c) noexcept { return isIn (whiteSpace, c); }
bool isLetterOrDigit (juce::juce_wchar c) noexcept { return isIn (PresetNameCaseTables::alphanumericRanges, c); }
bool isDigit (juce::juce_wchar c) noexcept { return c >= '0' && c <= '9'; }

void skipWhitespace (Text& text) noexcept
{
    while (isWhitespace (*text))
        ++text;
}

// Two runs of digits by their value: the longer run is the larger number; of two as long, the
// first digit that differs decides.
int compareDigitRunsByValue (Text a, Text b) noexcept
{
    // The longer run wins, and only then does the first differing digit decide. For "123" against
    // "99", the bias is -1 after 1<9, but "99" ends first, so the result is 1.
    for (auto bias = 0;;)
    {
        const auto c1 = a.getAndAdvance();
        const auto c2 = b.getAndAdvance();

        if (! isDigit (c1) && ! isDigit (c2))
            return bias;

        if (! isDigit (c1))
            return -1;

        if (! isDigit (c2))
            return 1;

        if (c1 != c2 && bias == 0)
            bias = c1 < c2 ? -1 : 1;
    }
}

// Two runs of digits of which one starts with 0, digit by digit, as the digits of a fraction.
int compareDigitRunsAsFractions (Text a, Text b) noexcept
{
    // The first differing digit decides at once, and the shorter run goes first when one run is a
    // prefix of the other. For example, "05" comes before "1", and "01" comes before "012".
    for (;;)
    {
        const auto c1 = a.getAndAdvance();
        const auto c2 = b.getAndAdvance();

        if (! isDigit (c1) && ! isDigit (c2))
            return 0;

        if (! isDigit (c1))
            return -1;

        if (! isDigit (c2))
            return 1;

        if (c1 != c2)
            return c1 < c2 ? -1 : 1;
    }
}
} // namespace

//==============================================================================
namespace PresetNameCase
{
juce::juce_wchar fold (juce::juce_wchar c) noexcept
{
    const auto code = (std::uint32_t) c;

    // Most names are ASCII: no table needed.
    if (code < 0x80)
        return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c;

    const auto* run = findEndingAtOrAfter (PresetNameCaseTables::foldRuns, code);

    // A run folds only those code points that lie a whole number of strides from its first. Any
    // other code point folds to itself.
    if (run == std::end (PresetNameCaseTables::foldRuns) || run->first > code || (code - run->first) % run->stride != 0)
        return c;

    return (juce::juce_wchar) ((std::int32_t) code + run->delta);
}

bool equal (const juce::String& a, const juce::String& b) noexcept
{
    return compare (a, b) == 0;
}

int compare (const juce::String& a, const juce::String& b) noexcept
{
    for (auto s1 = a.getCharPointer(), s2 = b.getCharPointer();;)
    {
        const auto c1 = s1.getAndAdvance();
        const auto c2 = s2.getAndAdvance();

        // Equal raw characters are never folded. When one name ends first, its 0 folds to 0, which
        // is below any other character, so the shorter name orders first.
        if (c1 != c2)
        {
            if (const auto f1 = fold (c1), f2 = fold (c2); f1 != f2)
                return f1 < f2 ? -1 : 1;
        }
        else if (c1 == 0)
        {
            return 0;
        }
    }
}

int compareNatural (const juce::String& a, const juce::String& b) noexcept
{
    auto s1 = a.getCharPointer();
    auto s2 = b.getCharPointer();

    for (auto atStart = true;; atStart = false)
    {
        const auto space1 = isWhitespace (*s1);
        const auto space2 = isWhitespace (*s2);

        // White space goes before anything but the end; leading white space counts for nothing.
        if (! atStart && space1 != space2)
        {
            if (s1.isEmpty())
                return -1;

            if (s2.isEmpty())
                return 1;

            return space2 ? 1 : -1;
        }

        skipWhitespace (s1);
        skipWhitespace (s2);

        if (isDigit (*s1) && isDigit (*s2))
        {
            // An order of 0 means both runs hold the same digits. The loop then steps through them
            // one character at a time.
            const auto order = (*s1 == '0' || *s2 == '0') ? compareDigitRunsAsFractions (s1, s2)
                                                          : compareDigitRunsByValue (s1, s2);

            if (order != 0)
                return order;
        }

        const auto c1 = fold (s1.getAndAdvance());
        const auto c2 = fold (s2.getAndAdvance());

        if (c1 != c2)
        {
            // A letter or digit orders after any other character: "-x" comes before "ax".
            if (isLetterOrDigit (c1) != isLetterOrDigit (c2))
                return isLetterOrDigit (c1) ? 1 : -1;

            return c1 < c2 ? -1 : 1;
        }

        // Both names ended together with every character equal.
        if (c1 == 0)
            return 0;
    }
}
} // namespace PresetNameCase
