/*
 * Fills a window-sized rectangle at windowOrigin with the embedded background image. Passing minus
 * a cell's position shows just that part of the window.
 */
#include "EditorBackdrop.h"

#include "BinaryData.h"
#include "EditorLayout.h"

void paintEditorBackdrop (juce::Graphics& g, juce::Point<int> windowOrigin)
{
    const auto background = juce::ImageCache::getFromMemory (BinaryData::BRAVIK_BG_png, BinaryData::BRAVIK_BG_pngSize);
    const auto window = juce::Rectangle<int> (EditorLayout::windowWidth, EditorLayout::windowHeight) + windowOrigin;

    g.drawImage (background, window.toFloat(), juce::RectanglePlacement::fillDestination);
}
