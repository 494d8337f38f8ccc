#pragma once

#include <juce_core/juce_core.h>

/** Preset names compared without regard to letter case, the same way on every host.

    Letters fold by Unicode's simple case folding, in every script that has letter case
    ("Ελληνικά" and "ελληνικά", "Кириллица" and "кириллица" are one name). JUCE's own ignore-case
    calls fold through the C library's towupper, which folds only ASCII letters in the "C" locale
    that a host never calling setlocale runs in, and every script in a UTF-8 one: two names would
    be one preset on one host and two on another. Nothing here depends on the locale.

    The fixed ASCII texts ".kam" and "Factory/" are still matched with JUCE's calls: no character
    outside ASCII upper-cases to one of their letters in any locale.
*/
namespace PresetNameCase
{
/** The character's simple case folding (Unicode's CaseFolding.txt, statuses C and S), mostly
    its lower case ("ς" and "Σ" fold to "σ"); itself when it has none. */
juce::juce_wchar fold (juce::juce_wchar c) noexcept;

/** True when the names differ at most in letter case. */
bool equal (const juce::String& a, const juce::String& b) noexcept;

/** The order of the folded names by code point: negative, 0 or positive. */
int compare (const juce::String& a, const juce::String& b) noexcept;

/** The natural order of the folded names, as JUCE's String::compareNatural orders: runs of digits
    by their value ("Preset 9" before "Preset 10"), white space and other characters before
    letters and digits; negative, 0 or positive. Characters are told apart by Unicode's tables. */
int compareNatural (const juce::String& a, const juce::String& b) noexcept;
} // namespace PresetNameCase
