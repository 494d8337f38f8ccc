/*
 * Paints the glass panels. drawGlassPanel clips to the rounded shape and then layers both shadows,
 * the vertical fill, the top highlight, the bottom shade and the outline, each over the last.
 * drawShadow takes a blurred image from the shadow cache and draws it at a whole-pixel offset.
 * Scoped save states undo every clip and opacity change.
 */
#include "GlassPanel.h"

#include "ShadowImageCache.h"

PanelStyle defaultPanelStyle()
{
    // The values go in PanelStyle's field order: the wide shadow's colour, radius, spread and
    // offset, then the tight shadow's four, then fill top, fill bottom, outline, highlight and
    // shade colours, corner radius, outline thickness.
    return { juce::Colour (0x7a000000), 52, 8.0f, 16.0f,
             juce::Colour (0x3b000000), 32, 4.0f, 5.0f,
             juce::Colour (0xde0f0f12),
             juce::Colour (0xd1030305),
             juce::Colour (0x33ffffff),
             juce::Colour (0x1affffff),
             juce::Colour (0x3d000000),
             18.0f,
             1.0f };
}

void drawGlassPanel (juce::Graphics& g, juce::Rectangle<float> bounds, const PanelStyle& style)
{
    const auto x = bounds.getX(), y = bounds.getY(), w = bounds.getWidth(), h = bounds.getHeight();
    const auto corner = style.cornerRadius;

    juce::Path shape;
    shape.addRoundedRectangle (bounds, corner);

    const juce::Graphics::ScopedSaveState state (g);
    g.reduceClipRegion (shape);

    drawShadow (g, bounds, corner, style.shadowColour, style.shadowRadius, style.shadowSpread, style.shadowOffsetY);
    drawShadow (g, bounds, corner, style.shadow2Colour, style.shadow2Radius, style.shadow2Spread, style.shadow2OffsetY);

    g.setGradientFill (juce::ColourGradient::vertical (style.fillTopColour, y, style.fillBottomColour, y + h));
    g.fillRoundedRectangle (bounds, corner);

    const auto inner = juce::Rectangle<float> (x + 1.5f, y + 1.5f, juce::jmax (w - 3.0f, 0.0f), juce::jmax (h - 3.0f, 0.0f));

    // The highlight is 46% of the full height, capped at the inner height; h = 100 gives a band 46
    // high starting at y + 1.5.
    const auto topBand = inner.withHeight (juce::jmin (inner.getHeight(), 0.46f * h));
    g.setGradientFill (juce::ColourGradient::vertical (style.topHighlightColour, topBand.getY(),
                                                       style.topHighlightColour.withAlpha ((juce::uint8) 0), topBand.getBottom()));
    g.fillRect (topBand);

    // Trimming the top keeps the last min(inner height, 0.52 h) rows: for h = 100 the inner height
    // is 97, and the band starts 45 rows down and is 52 high.
    const auto bottomBand = inner.withTrimmedTop (inner.getHeight() - juce::jmin (inner.getHeight(), 0.52f * h));
    g.setGradientFill (juce::ColourGradient::vertical (style.bottomShadeColour.withAlpha ((juce::uint8) 0), bottomBand.getY(),
                                                       style.bottomShadeColour, bottomBand.getBottom()));
    g.fillRect (bottomBand);

    g.setColour (style.outlineColour);
    g.drawRoundedRectangle (x + 0.5f, y + 0.5f, juce::jmax (w - 1.0f, 0.0f), juce::jmax (h - 1.0f, 0.0f), corner, style.outlineThickness);
}

void drawShadow (juce::Graphics& g, juce::Rectangle<float> bounds, float cornerSize, juce::Colour colour, int radius, float spread, float offsetY)
{
    if (colour.getAlpha() == 0)
        return;

    // The grown size is rounded to whole pixels and is at least 1: width 200 with spread 8 gives
    // 216, and a spread shrinking past zero still gives 1.
    const auto shapeWidth = juce::jmax (1, juce::roundToInt (juce::jmax (0.0f, bounds.getWidth() + 2.0f * spread)));
    const auto shapeHeight = juce::jmax (1, juce::roundToInt (juce::jmax (0.0f, bounds.getHeight() + 2.0f * spread)));
    const auto blurRadius = juce::jmax (2, radius);
    const auto pad = 2 * blurRadius + 6;

    const auto& image = getCachedShadowImage (shapeWidth, shapeHeight, cornerSize, colour, blurRadius);

    const auto tx = juce::roundToInt (bounds.getX() - spread) - pad;
    const auto ty = juce::roundToInt (bounds.getY() - spread + offsetY) - pad;

    if (! image.isValid() || g.isClipEmpty())
        return;

    const juce::Graphics::ScopedSaveState state (g);
    // Opacity 1 lets the image's own alpha set the shadow's strength, whatever opacity the context
    // carried; the save state restores it.
    g.setOpacity (1.0f);
    g.drawImageTransformed (image, juce::AffineTransform::translation ((float) tx, (float) ty));
}
