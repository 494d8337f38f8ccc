/*
 * Draws glass panels with variants of the default style. The helpers copy a style and change one
 * thing. One page lays four variants out in a sheet over a patch of the backdrop, and the other
 * paints the two panels at their layout positions on a full window-sized image.
 */
#include "ContactSheet.h"
#include "EditorBackdrop.h"
#include "GalleryPages.h"

#include "EditorLayout.h"
#include "GlassPanel.h"

namespace
{
// Takes the style by value, so the caller's style is left as it was.
PanelStyle withCorner (PanelStyle style, float cornerRadius)
{
    style.cornerRadius = cornerRadius;
    return style;
}

PanelStyle withoutShadows (PanelStyle style)
{
    // Only the alpha goes to zero; the rest of each shadow colour stays.
    style.shadowColour = style.shadowColour.withAlpha ((juce::uint8) 0);
    style.shadow2Colour = style.shadow2Colour.withAlpha ((juce::uint8) 0);
    return style;
}
} // namespace

juce::Image renderGlassPanels()
{
    const std::tuple<const char*, PanelStyle, juce::Point<int>> panels[] = {
        { "defaultPanelStyle (corner 18)", defaultPanelStyle(), { 280, 200 } },
        { "corner 12: the information panel and the dialogs", withCorner (defaultPanelStyle(), 12.0f), { 280, 200 } },
        { "without shadows: fill, bands and outline only", withoutShadows (withCorner (defaultPanelStyle(), 12.0f)), { 280, 200 } },
        { "128 x 40, corner 12", withCorner (defaultPanelStyle(), 12.0f), { 128, 40 } },
    };

    ContactSheet sheet ("Glass panels over the window's background", 2, { 340, 260 });

    for (const auto& [caption, style, size] : panels)
    {
        // The init-captures copy style and size out of the structured bindings, which a lambda
        // cannot capture directly before C++20.
        sheet.add (caption, [style = style, size = size] (juce::Graphics& g, juce::Rectangle<int> cell) {
            // The same fixed offset in every cell, so each panel sits over the same patch of
            // background.
            paintEditorBackdrop (g, { -90, -140 });
            drawGlassPanel (g, cell.withSizeKeepingCentre (size.x, size.y).toFloat(), style);
        });
    }

    return sheet.render();
}

juce::Image renderGlassPanelsInWindow()
{
    // RGB without alpha, because the backdrop covers every pixel. The false skips clearing the
    // image first.
    juce::Image image (juce::Image::RGB, EditorLayout::windowWidth, EditorLayout::windowHeight, false);
    juce::Graphics g (image);

    const auto style = withCorner (defaultPanelStyle(), 12.0f);
    paintEditorBackdrop (g);
    drawGlassPanel (g, EditorLayout::infoPanel, style);
    drawGlassPanel (g, EditorLayout::advancedPanel, style);

    return image;
}
