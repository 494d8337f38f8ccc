#pragma once

#include <cstddef>

/** Checks of text that comes from outside as raw code units (file names as the system lists
    them) before any juce::String is made of it: JUCE's string conversions trust their input,
    and one fed a malformed name writes past the end of the string it sizes for it. JUCE's own
    checks (CharPointer_UTF8::isValidString) let overlong forms such as "C0 80" through, which
    those conversions mis-size too.
*/
namespace ValidUnicode
{
/** True for well-formed UTF-8: no stray or missing continuation byte, no overlong form (the
    two-byte NUL "C0 80" included), no surrogate code point and nothing above U+10FFFF. */
bool isUtf8 (const char* text, size_t numBytes) noexcept;

/** True for well-formed UTF-16: every high surrogate followed by a low one, no low one alone. */
bool isUtf16 (const char16_t* text, size_t numUnits) noexcept;
} // namespace ValidUnicode
