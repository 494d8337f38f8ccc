/*
 * Renders a sheet of shadow samples. Each cell draws one or more layers around a rounded rectangle
 * and then outlines that rectangle in pink, so the spread and offset read against the bounds.
 * Layer copies the four per-layer fields of the default panel style, so style layers and hand-made
 * ones can be mixed in one list.
 */
#include "ContactSheet.h"
#include "GalleryPages.h"

#include "GlassPanel.h"
#include "lookandfeel/Palette.h"

juce::Image renderShadows()
{
    struct Layer
    {
        juce::Colour colour;
        int radius;
        float spread, offsetY;
    };

    const auto style = defaultPanelStyle();
    const Layer wide { style.shadowColour, style.shadowRadius, style.shadowSpread, style.shadowOffsetY };
    const Layer tight { style.shadow2Colour, style.shadow2Radius, style.shadow2Spread, style.shadow2OffsetY };

    const std::pair<const char*, std::vector<Layer>> shadows[] = {
        { "wide layer: 7A000000, radius 52, spread 8, 16 down", { wide } },
        { "tight layer: 3B000000, radius 32, spread 4, 5 down", { tight } },
        { "both layers, as under a panel", { wide, tight } },
        { "radius 0, drawn as radius 2", { { style.shadowColour, 0, 0.0f, 0.0f } } },
        { "radius 300, padded for it but blurred by 254", { { juce::Colours::black, 300, 0.0f, 0.0f } } },
    };

    ContactSheet sheet ("Shadow layers alone (the outline marks the bounds they are drawn for)", 3, { 300, 220 });

    for (const auto& [caption, layers] : shadows)
    {
        sheet.add (caption, [layers = layers] (juce::Graphics& g, juce::Rectangle<int> cell) {
            g.fillAll (colourLightGrey());
            // In a 300 by 220 cell this leaves bounds of 140 by 80.
            const auto bounds = cell.reduced (80, 70).toFloat();

            // Layers go down in list order, with the wide one before the tight one where both are
            // drawn.
            for (const auto& layer : layers)
                drawShadow (g, bounds, 18.0f, layer.colour, layer.radius, layer.spread, layer.offsetY);

            g.setColour (colourAccentPink());
            g.drawRoundedRectangle (bounds, 18.0f, 1.0f);
        });
    }

    return sheet.render();
}
