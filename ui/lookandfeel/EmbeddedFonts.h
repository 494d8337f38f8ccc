#pragma once

#include <juce_graphics/juce_graphics.h>

/*  The fonts every text of the plug-in window is drawn with, by height. Each carries its embedded
    typeface itself: in JUCE 7 a look-and-feel's getTypefaceForFont only acts for the process-wide
    default look-and-feel, which a plug-in must leave alone. When a typeface failed to load, its
    getters fall back to a font of the family name alone.

    Never call setBold or withTypefaceStyle on these fonts: JUCE 7 then drops the typeface.

    The "WithFallback" getters are for preset names and typed text: their fonts draw any character
    the embedded face lacks with a system typeface that has it (JUCE 7 has no per-glyph fallback of
    its own; see FallbackTypeface). The others draw the embedded face alone.
*/

juce::Font fontMedium (float height);
juce::Font fontMediumWithFallback (float height);
juce::Font fontBold (float height);
juce::Font fontBoldWithFallback (float height);
juce::Font fontJostBlack (float height);
juce::Font fontLightWithFallback (float height);

/** The family names the fonts are known by: "Montserrat", "Montserrat Light" and "Jost". */
const juce::String& montserratFamilyName();
const juce::String& montserratLightFamilyName();
const juce::String& jostFamilyName();
