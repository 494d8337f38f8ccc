#pragma once

#include <juce_graphics/juce_graphics.h>

/*  The preset browser's line icons, stroked in white with round joints and caps. */

/** A folder outline in the square centred in the area, 1.6 px, at the given opacity (the browser
    dims the folder of a folded group). */
void drawFolderIcon (juce::Graphics& g, juce::Rectangle<float> area, float opacity);

/** A tick spanning the whole area, 2 px: the mark of the current preset. */
void drawTickIcon (juce::Graphics& g, juce::Rectangle<float> area);
