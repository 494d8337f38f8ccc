#include "KamModalContent.h"

#include "GlassPanel.h"

namespace KamDialog
{
KamModalContent::KamModalContent()
{
    setOpaque (false);
}

void KamModalContent::paint (juce::Graphics& g)
{
    auto style = defaultPanelStyle();
    style.cornerRadius = 12.0f;
    drawGlassPanel (g, getLocalBounds().toFloat(), style);
}
} // namespace KamDialog
