#pragma once

#include <juce_graphics/juce_graphics.h>

/** Paints the plug-in window's background image at window size with its top-left corner at
    `windowOrigin`, so translucent controls show in the gallery as they will in the window. */
void paintEditorBackdrop (juce::Graphics& g, juce::Point<int> windowOrigin = {});
