#pragma once

#include <juce_graphics/juce_graphics.h>

/** The plug-in's embedded typefaces as fonts of a given height, made once per run. */
class EmbeddedFonts
{
public:
    static juce::Font jostBlack (float height);
    static juce::Font montserratBold (float height);
    static juce::Font montserratMedium (float height);
    static juce::Font montserratLight (float height);

private:
    EmbeddedFonts() = delete;
};
