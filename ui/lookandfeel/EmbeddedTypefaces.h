#pragma once

#include <juce_graphics/juce_graphics.h>

/*  The four typefaces the plug-in carries (Montserrat Medium, Bold and Light, Jost Black), each
    made from its embedded TrueType data on first use and kept for the process. Safe to call from
    any thread: the holders are function-local statics. A typeface whose data failed to load is
    null for the rest of the process.
*/

/** A typeface from TrueType data in memory; null where the platform cannot read the data.
    (JUCE 7 on Linux crashes inside FreeType's set-up on data that is no font: give it fonts.) */
juce::Typeface::Ptr loadEmbeddedTypeface (const void* data, size_t numBytes);

juce::Typeface::Ptr montserratMediumTypeface();
juce::Typeface::Ptr montserratBoldTypeface();
juce::Typeface::Ptr montserratLightTypeface();
juce::Typeface::Ptr jostBlackTypeface();

/** Makes all four typefaces exist (in the order Medium, Light, Bold, Jost Black). */
void ensureTypefacesLoaded();

/** Montserrat Medium, Bold and Light with fallback: each draws what its embedded face lacks with
    a system typeface that has it (a FallbackTypeface over SystemFallbackFonts), for preset names
    and typed text in any script. Made on first use and kept for the process; null when the
    embedded face failed to load. */
juce::Typeface::Ptr montserratMediumWithFallbackTypeface();
juce::Typeface::Ptr montserratBoldWithFallbackTypeface();
juce::Typeface::Ptr montserratLightWithFallbackTypeface();

//==============================================================================
/** One set of the four typefaces, any of which may be null, and the rule that picks one of them
    for any font JUCE is asked to draw.
*/
struct EmbeddedTypefaces
{
    juce::Typeface::Ptr medium, bold, light, jostBlack;

    /** The process's own set. */
    static EmbeddedTypefaces shared();

    /** By the font's family name, in any letter case: a Montserrat family naming "Light" gives
        Light (whatever the style), else Bold for a bold font and Medium otherwise; a Jost family
        gives Jost Black; every other family (system fonts, JUCE's sans-serif placeholder) gives
        Medium. Null when the chosen typeface failed to load.
    */
    juce::Typeface::Ptr resolve (const juce::Font& font) const;
};

/** The shared set's choice for a font. */
juce::Typeface::Ptr resolveTypeface (const juce::Font& font);
