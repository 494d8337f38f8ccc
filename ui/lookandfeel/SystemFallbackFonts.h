#pragma once

#include <juce_graphics/juce_graphics.h>

/*  The system's own typefaces, for the characters the embedded fonts lack (other scripts,
    symbols). Opened through JUCE, as JUCE would open them by name:

    - Linux: the fonts fontconfig ranks for a sans-serif face, in its order, each asked through
      its character set whether it has the character; only fonts that JUCE's own font list holds
      can serve (JUCE 7 lists TrueType and OpenType files, no font collections).
    - Windows: the system's UI fonts (Segoe UI, its symbol and emoji faces, and the UI faces of
      the East Asian and other scripts), each asked through the glyph it gives the character.
    - Elsewhere: none.

    Safe to call from any thread; every answer is kept for the process.
*/
namespace SystemFallbackFonts
{
/** The first of them that has a glyph for the character, or null when none has. Every character
    a typeface serves gets the same typeface object. */
juce::Typeface::Ptr findTypefaceFor (juce::juce_wchar character);
} // namespace SystemFallbackFonts
