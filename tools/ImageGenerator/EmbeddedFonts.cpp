/*
 * Turns each of the four embedded font files into a typeface the first time its accessor is
 * called, and keeps that typeface for the rest of the run. Every later call, at any height, reuses
 * it and only returns a font of the requested height.
 */
#include "EmbeddedFonts.h"

#include "BinaryData.h"

namespace
{
juce::Font fontOf (const juce::Typeface::Ptr& typeface, float height)
{
    return juce::Font (typeface).withHeight (height);
}
} // namespace

juce::Font EmbeddedFonts::jostBlack (float height)
{
    // A function-local static, so the typeface is created once, on first use, and C++ makes that
    // initialisation thread-safe.
    static const auto typeface = juce::Typeface::createSystemTypefaceFor (BinaryData::JostBlack_ttf, BinaryData::JostBlack_ttfSize);
    return fontOf (typeface, height);
}

juce::Font EmbeddedFonts::montserratBold (float height)
{
    static const auto typeface = juce::Typeface::createSystemTypefaceFor (BinaryData::MontserratBold_ttf, BinaryData::MontserratBold_ttfSize);
    return fontOf (typeface, height);
}

juce::Font EmbeddedFonts::montserratMedium (float height)
{
    static const auto typeface = juce::Typeface::createSystemTypefaceFor (BinaryData::MontserratMedium_ttf, BinaryData::MontserratMedium_ttfSize);
    return fontOf (typeface, height);
}

juce::Font EmbeddedFonts::montserratLight (float height)
{
    static const auto typeface = juce::Typeface::createSystemTypefaceFor (BinaryData::MontserratLight_ttf, BinaryData::MontserratLight_ttfSize);
    return fontOf (typeface, height);
}
