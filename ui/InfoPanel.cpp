#include "InfoPanel.h"

#include "GlassPanel.h"

void InfoPanel::paint (juce::Graphics& g)
{
    auto style = defaultPanelStyle();
    style.cornerRadius = 12.0f;
    drawGlassPanel (g, getLocalBounds().toFloat(), style);
}
