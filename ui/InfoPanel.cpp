/*
 * Paints default-style glass with the kit's corner radius over the whole panel.
 */
#include "InfoPanel.h"

#include "GlassPanel.h"
#include "lookandfeel/Palette.h"

void InfoPanel::paint (juce::Graphics& g)
{
    auto style = defaultPanelStyle();
    style.cornerRadius = kitCornerRadius;
    drawGlassPanel (g, getLocalBounds().toFloat(), style);
}
