#include "KamGlobalLNF.h"

KamGlobalLNF::KamGlobalLNF (EmbeddedTypefaces typefacesToUse)
    : typefaces (std::move (typefacesToUse))
{
}

juce::Typeface::Ptr KamGlobalLNF::getTypefaceForFont (const juce::Font& font)
{
    if (auto typeface = typefaces.resolve (font))
        return typeface;

    if (typefaces.medium != nullptr)
        return typefaces.medium;

    // JUCE dereferences the answer, so a missing embedded face must not come back as null.
    return juce::LookAndFeel_V4::getTypefaceForFont (font);
}
