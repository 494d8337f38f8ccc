#include "EmbeddedTypefaces.h"

#include "BinaryData.h"

juce::Typeface::Ptr loadEmbeddedTypeface (const void* data, size_t numBytes)
{
    return juce::Typeface::createSystemTypefaceFor (data, numBytes);
}

juce::Typeface::Ptr montserratMediumTypeface()
{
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

//==============================================================================
EmbeddedTypefaces EmbeddedTypefaces::shared()
{
    ensureTypefacesLoaded();
    return { montserratMediumTypeface(), montserratBoldTypeface(), montserratLightTypeface(), jostBlackTypeface() };
}

juce::Typeface::Ptr EmbeddedTypefaces::resolve (const juce::Font& font) const
{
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
    return EmbeddedTypefaces::shared().resolve (font);
}
