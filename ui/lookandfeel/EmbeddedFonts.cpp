/*
 * Hands out the plug-in's fonts by height. Each getter pairs an embedded typeface, plain or with
 * system fallback, with its family name and style, and one helper builds the font. The helper
 * first makes sure the embedded faces are loaded, then gives the font its typeface directly. Only
 * when that typeface is null does it build a font from the family name and style flags instead.
 */
#include "EmbeddedFonts.h"

#include "EmbeddedTypefaces.h"

namespace
{
// The one place a font is made from a typeface (JUCE 7 has no FontOptions).
juce::Font makeFont (const juce::Typeface::Ptr& typeface, const juce::String& family, int styleFlags, float height)
{
    // Loads all four embedded faces on the first font made, whichever getter asks.
    ensureTypefacesLoaded();

    if (typeface != nullptr)
        return juce::Font (typeface).withHeight (height);

    // Only reached when the typeface is null; the style flags matter only here, since the typeface
    // path does not use them.
    return juce::Font (family, height, styleFlags);
}
} // namespace

juce::Font fontMedium (float height)
{
    return makeFont (montserratMediumTypeface(), montserratFamilyName(), juce::Font::plain, height);
}

juce::Font fontMediumWithFallback (float height)
{
    return makeFont (montserratMediumWithFallbackTypeface(), montserratFamilyName(), juce::Font::plain, height);
}

juce::Font fontBold (float height)
{
    return makeFont (montserratBoldTypeface(), montserratFamilyName(), juce::Font::bold, height);
}

juce::Font fontBoldWithFallback (float height)
{
    return makeFont (montserratBoldWithFallbackTypeface(), montserratFamilyName(), juce::Font::bold, height);
}

juce::Font fontJostBlack (float height)
{
    return makeFont (jostBlackTypeface(), jostFamilyName(), juce::Font::plain, height);
}

juce::Font fontLightWithFallback (float height)
{
    return makeFont (montserratLightWithFallbackTypeface(), montserratLightFamilyName(), juce::Font::plain, height);
}

//==============================================================================
const juce::String& montserratFamilyName()
{
    // Each name is a function-local static, built on first use and returned by reference after
    // that.
    static const juce::String name ("Montserrat");
    return name;
}

const juce::String& montserratLightFamilyName()
{
    static const juce::String name ("Montserrat Light");
    return name;
}

const juce::String& jostFamilyName()
{
    static const juce::String name ("Jost");
    return name;
}
