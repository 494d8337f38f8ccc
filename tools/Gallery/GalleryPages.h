#pragma once

#include <juce_graphics/juce_graphics.h>

#include <vector>

/** One picture of the gallery: the kit's controls in their main states. */
struct GalleryPage
{
    const char* fileName;
    const char* shows;
    juce::Image (*render)();
};

/** Every page, in the order the gallery writes them. A new kit control adds a render function
    (in a file of its own) and one row here. */
const std::vector<GalleryPage>& galleryPages();

juce::Image renderPalette();
juce::Image renderFonts();
juce::Image renderOtherScripts();
juce::Image renderGlassPanels();
juce::Image renderGlassPanelsInWindow();
juce::Image renderShadows();
juce::Image renderCalloutBoxes();
juce::Image renderPedalKnobs();
juce::Image renderSmallKnobs();
juce::Image renderGainSliders();
juce::Image renderLevelMeters();
juce::Image renderPresetCallout();
juce::Image renderBarButtons();
juce::Image renderFootSwitch();
juce::Image renderInfoPanel();
juce::Image renderDelayControl();
juce::Image renderOverlays();
juce::Image renderDialogs();
juce::Image renderStateMenu();
