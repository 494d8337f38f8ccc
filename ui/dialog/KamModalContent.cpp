/*
 * Paints every dialog content as a glass panel in the default style with the kit's corner radius,
 * leaving its corners see-through.
 */
#include "KamModalContent.h"

#include "GlassPanel.h"
#include "lookandfeel/Palette.h"

namespace KamDialog
{
KamModalContent::KamModalContent()
{
    setOpaque (false);
}

void KamModalContent::paint (juce::Graphics& g)
{
    auto style = defaultPanelStyle();
    style.cornerRadius = kitCornerRadius;
    drawGlassPanel (g, getLocalBounds().toFloat(), style);
}
} // namespace KamDialog
