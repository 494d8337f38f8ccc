/*
 * Loads each embedded font file once into a typeface held in a function-local static. Three of
 * them are wrapped in FallbackTypeface, together with the characters the file covers, so
 * characters outside that set can go to a system face found by SystemFallbackFonts.
 * EmbeddedTypefaces gathers the four plain faces, and resolve maps a font back to one of them by
 * family name and boldness, with the medium face as the default.
 */
#include "EmbeddedTypefaces.h"

#include "BinaryData.h"
#include "FallbackTypeface.h"
#include "SystemFallbackFonts.h"

namespace
{
juce::Typeface::Ptr withSystemFallback (const juce::Typeface::Ptr& embedded, const void* data, int numBytes)
{
    // A face that failed to load stays null, so its fonts take makeFont's family-name path instead
    // of a wrapper around nothing.
    if (embedded == nullptr)
        return nullptr;

    // The coverage is read from the same bytes the face was loaded from, once per wrapper, since
    // each wrapper lives in a static.
    return new FallbackTypeface (embedded, CharacterCoverage::ofFontData (data, (size_t) numBytes), SystemFallbackFonts::findTypefaceFor);
}
} // namespace

juce::Typeface::Ptr loadEmbeddedTypeface (const void* data, size_t numBytes)
{
    return juce::Typeface::createSystemTypefaceFor (data, numBytes);
}

juce::Typeface::Ptr montserratMediumTypeface()
{
    // The static local reads the file on the first call only and returns the same pointer after
    // that, a null one included.
    static const auto typeface = loadEmbeddedTypeface (BinaryData::MontserratMedium_ttf, BinaryData::MontserratMedium_ttfSize);
    return typeface;
}

juce::Typeface::Ptr montserratBoldTypeface()
{
    static const auto typeface = loadEmbeddedTypeface (BinaryData::MontserratBold_ttf, BinaryData::MontserratBold_ttfSize);
    return typeface;
}

juce::Typeface::Ptr montserratLightTypeface()
{
    static const auto typeface = loadEmbeddedTypeface (BinaryData::MontserratLight_ttf, BinaryData::MontserratLight_ttfSize);
    return typeface;
}

juce::Typeface::Ptr jostBlackTypeface()
{
    static const auto typeface = loadEmbeddedTypeface (BinaryData::JostBlack_ttf, BinaryData::JostBlack_ttfSize);
    return typeface;
}

void ensureTypefacesLoaded()
{
    montserratMediumTypeface();
    montserratLightTypeface();
    montserratBoldTypeface();
    jostBlackTypeface();
}

juce::Typeface::Ptr montserratMediumWithFallbackTypeface()
{
    // Built on the plain face's getter, so the font file is loaded once and shared by both
    // typefaces.
    static const auto typeface = withSystemFallback (montserratMediumTypeface(), BinaryData::MontserratMedium_ttf, BinaryData::MontserratMedium_ttfSize);
    return typeface;
}

juce::Typeface::Ptr montserratBoldWithFallbackTypeface()
{
    static const auto typeface = withSystemFallback (montserratBoldTypeface(), BinaryData::MontserratBold_ttf, BinaryData::MontserratBold_ttfSize);
    return typeface;
}

juce::Typeface::Ptr montserratLightWithFallbackTypeface()
{
    static const auto typeface = withSystemFallback (montserratLightTypeface(), BinaryData::MontserratLight_ttf, BinaryData::MontserratLight_ttfSize);
    return typeface;
}

//==============================================================================
EmbeddedTypefaces EmbeddedTypefaces::shared()
{
    ensureTypefacesLoaded();
    return { montserratMediumTypeface(), montserratBoldTypeface(), montserratLightTypeface(), jostBlackTypeface() };
}

juce::Typeface::Ptr EmbeddedTypefaces::resolve (const juce::Font& font) const
{
    // Matching uses substrings of the lowercased family name. "Montserrat Light" reaches the light
    // face, and bold "Montserrat" reaches the bold face. Any other family, such as a system font,
    // gets the medium face.
    const auto family = font.getTypefaceName().toLowerCase();

    if (family.contains ("montserrat"))
    {
        if (family.contains ("light"))
            return light;

        return font.isBold() ? bold : medium;
    }

    if (family.contains ("jost"))
        return jostBlack;

    return medium;
}

juce::Typeface::Ptr resolveTypeface (const juce::Font& font)
{
    // Builds a fresh EmbeddedTypefaces on each call, copying four typeface pointers from the
    // statics.
    return EmbeddedTypefaces::shared().resolve (font);
}
