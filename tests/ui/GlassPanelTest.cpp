#include "GlassPanel.h"

#include "PixelProbe.h"

#include <gtest/gtest.h>
#include <juce_gui_basics/juce_gui_basics.h>

namespace
{
// A component that paints a panel inside a margin, the way the kit's panels and dialogs do.
struct PanelComponent : public juce::Component
{
    explicit PanelComponent (PanelStyle styleToUse, juce::Rectangle<int> panelArea = { 20, 20, 320, 240 })
        : style (styleToUse), area (panelArea)
    {
        setSize (area.getRight() + 20, area.getBottom() + 20);
    }

    void paint (juce::Graphics& g) override
    {
        g.setColour (juce::Colours::red);
        drawGlassPanel (g, area.toFloat(), style);

        // The panel handed the context back as it found it: red, and the whole component to paint in.
        g.fillRect (0, 0, 2, 2);
    }

    PanelStyle style;
    juce::Rectangle<int> area;
};

juce::Image snapshotOfPanel (const PanelStyle& style, juce::Rectangle<int> area = { 20, 20, 320, 240 })
{
    PanelComponent panel (style, area);
    return PixelProbe::snapshotOf (panel);
}

PanelStyle withoutShadows (PanelStyle style)
{
    style.shadowColour = style.shadowColour.withAlpha ((juce::uint8) 0);
    style.shadow2Colour = style.shadow2Colour.withAlpha ((juce::uint8) 0);
    return style;
}

int alphaAt (const juce::Image& image, int x, int y)
{
    return PixelProbe::storedPixel (image, x, y).getAlpha();
}

// drawShadow alone on a transparent image, with the context's colour set beforehand.
juce::Image shadowImage (juce::Colour contextColour, float offsetY)
{
    juce::Image image (juce::Image::ARGB, 500, 400, true);
    juce::Graphics g (image);
    g.setColour (contextColour);
    drawShadow (g, { 150.0f, 150.0f, 200.0f, 100.0f }, 12.0f, juce::Colour (0xc8000000), 20, 0.0f, offsetY);
    return image;
}
} // namespace

TEST (GlassPanelTest, DefaultFillColoursAreTheirFloatValues)
{
    const auto style = defaultPanelStyle();
    EXPECT_EQ (style.fillTopColour, juce::Colour::fromFloatRGBA (0.06f, 0.06f, 0.07f, 0.87f));
    EXPECT_EQ (style.fillBottomColour, juce::Colour::fromFloatRGBA (0.01f, 0.01f, 0.02f, 0.82f));
    EXPECT_EQ (style.outlineColour, juce::Colours::white.withAlpha (0.2f));
    EXPECT_EQ (style.topHighlightColour, juce::Colours::white.withAlpha (0.1f));
}

TEST (GlassPanelTest, AShadowFallsOffAcrossItsEdgeAndMovesWithItsOffset)
{
    const auto image = shadowImage (juce::Colours::black, 10.0f);
    const auto column = 250;

    // Inside the shape, far from its edges: the full colour.
    EXPECT_TRUE (PixelProbe::pixelNear (image, column, 210, juce::Colour (0xc8000000), 1));

    // Across the lower edge (moved down from 250 to 260): falling steadily, about half on the edge.
    for (int y = 240; y < 282; ++y)
        EXPECT_GE (alphaAt (image, column, y), alphaAt (image, column, y + 1)) << y;

    EXPECT_NEAR (alphaAt (image, column, 260), 0xc8 / 2, 0xc8 / 8);
    EXPECT_EQ (alphaAt (image, column, 282), 0);

    // The upper edge moved down as well: half at 160, little at 150 where the shape begins.
    EXPECT_NEAR (alphaAt (image, column, 160), 0xc8 / 2, 0xc8 / 8);
    EXPECT_LT (alphaAt (image, column, 150), 0xc8 / 4);

    // No horizontal offset: the left and right edges fall off alike.
    for (int d = -20; d <= 20; ++d)
        EXPECT_EQ (alphaAt (image, 150 + d, 210), alphaAt (image, 349 - d, 210)) << d;
}

TEST (GlassPanelTest, AShadowDrawsInItsOwnColourWhateverTheContextHolds)
{
    const auto reference = shadowImage (juce::Colours::black, 10.0f);

    for (const auto contextColour : { juce::Colours::white.withAlpha (0.3f), juce::Colours::transparentBlack })
    {
        const auto image = shadowImage (contextColour, 10.0f);

        for (int y = 0; y < image.getHeight(); y += 7)
            for (int x = 0; x < image.getWidth(); x += 7)
                ASSERT_TRUE (PixelProbe::pixelNear (image, x, y, reference.getPixelAt (x, y), 0));
    }
}

TEST (GlassPanelTest, AShadowOfAlphaZeroDrawsNothing)
{
    juce::Image image (juce::Image::ARGB, 100, 100, true);
    juce::Graphics g (image);
    drawShadow (g, { 20.0f, 20.0f, 60.0f, 60.0f }, 12.0f, juce::Colours::black.withAlpha ((juce::uint8) 0), 20, 4.0f, 5.0f);

    for (int y = 0; y < 100; y += 3)
        for (int x = 0; x < 100; x += 3)
            ASSERT_EQ (alphaAt (image, x, y), 0);
}

TEST (GlassPanelTest, RoundedCornersStayTransparentAndTheContextComesBack)
{
    const auto image = snapshotOfPanel (defaultPanelStyle());
    const juce::Rectangle<int> panel (20, 20, 320, 240);

    EXPECT_TRUE (PixelProbe::pixelNear (image, 0, 0, juce::Colours::red, 0));

    // Corner 18: the corner pixels stay clear, the edges between them show the panel.
    for (const auto corner : { panel.getTopLeft(), panel.getTopRight().translated (-1, 0), panel.getBottomLeft().translated (0, -1), panel.getBottomRight().translated (-1, -1) })
        EXPECT_TRUE (PixelProbe::pixelNear (image, corner.x, corner.y, juce::Colours::transparentBlack, 0));

    EXPECT_TRUE (PixelProbe::pixelNear (image, 19, 140, juce::Colours::transparentBlack, 0));
    EXPECT_GT (alphaAt (image, 20, 140), 0x80);
    EXPECT_GT (alphaAt (image, 180, 20), 0x80);
    EXPECT_GT (alphaAt (image, 180, 259), 0x80);
    EXPECT_TRUE (PixelProbe::pixelNear (image, 180, 260, juce::Colours::transparentBlack, 0));
}

TEST (GlassPanelTest, EachLayerShowsOnlyWhereItBelongs)
{
    // A 240-pixel-high panel from y = 20: the inner area starts 1.5 pixels in; the highlight band
    // is 0.46 x 240 = 110.4 high (to 131.9), the shade band 0.52 x 240 = 124.8 high (from 133.7);
    // the outline runs along rows 20 and 259. Compared down the column x = 180.
    auto noHighlight = defaultPanelStyle(), noShade = defaultPanelStyle(), noOutline = defaultPanelStyle();
    noHighlight.topHighlightColour = juce::Colours::transparentWhite;
    noShade.bottomShadeColour = juce::Colours::transparentBlack;
    noOutline.outlineColour = juce::Colours::transparentWhite;

    const auto with = snapshotOfPanel (defaultPanelStyle());
    const auto withoutHighlight = snapshotOfPanel (noHighlight);
    const auto withoutShade = snapshotOfPanel (noShade);
    const auto withoutOutline = snapshotOfPanel (noOutline);

    const auto pixel = [] (const juce::Image& image, int y) { return PixelProbe::storedPixel (image, 180, y); };
    const auto same = [&] (const juce::Image& other, int y) { return pixel (with, y).getNativeARGB() == pixel (other, y).getNativeARGB(); };

    // Outside its band a layer changes nothing; inside, it shows except within 20 rows of the end
    // where it fades out, too faint there to survive rounding.
    const auto expectBand = [&] (const char* layer, const juce::Image& without, int y, int top, int bottom, int faint) {
        if (y < top || y > bottom)
        {
            EXPECT_TRUE (same (without, y)) << layer << ", row " << y;
        }
        else if (std::abs (y - faint) > 20)
        {
            EXPECT_FALSE (same (without, y)) << layer << ", row " << y;
        }
    };

    for (int y = 10; y < 270; ++y)
    {
        expectBand ("highlight", withoutHighlight, y, 21, 131, 131);
        expectBand ("shade", withoutShade, y, 134, 258, 134);
        EXPECT_EQ (same (withoutOutline, y), y != 20 && y != 259) << "outline, row " << y;
    }

    // The highlight fades from the top down; the shade grows towards the bottom.
    const auto lift = [&] (int y) { return pixel (with, y).getRed() - pixel (withoutHighlight, y).getRed(); };
    EXPECT_GE (lift (22), 15);

    for (int y = 23; y < 132; ++y)
        EXPECT_LE (lift (y), lift (y - 1)) << y;

    const auto shade = [&] (int y) { return pixel (with, y).getAlpha() - pixel (withoutShade, y).getAlpha(); };
    EXPECT_GE (shade (257), 3);
    EXPECT_GE (shade (257), shade (180));
    EXPECT_GE (shade (180), 0);
}

TEST (GlassPanelTest, ShadowsDarkenThePanelBelowItsTop)
{
    const auto with = snapshotOfPanel (defaultPanelStyle());
    const auto without = snapshotOfPanel (withoutShadows (defaultPanelStyle()));

    const auto gain = [&] (int y) { return alphaAt (with, 180, y) - alphaAt (without, 180, y); };

    // The wide layer is moved 16 pixels down and blurred by 52: it reaches full strength only well
    // below the top, while at the top edge little of it shows.
    EXPECT_GT (gain (140), gain (23) + 10);
    EXPECT_GT (gain (140), 5);

    // Nothing of the shadows shows outside the panel.
    EXPECT_EQ (alphaAt (with, 180, 270), 0);
    EXPECT_EQ (alphaAt (with, 10, 140), 0);
}

TEST (GlassPanelTest, AnEmptyPanelDrawsNothing)
{
    const auto image = snapshotOfPanel (defaultPanelStyle(), { 50, 50, 0, 0 });

    for (int y = 2; y < image.getHeight(); ++y)
        for (int x = 2; x < image.getWidth(); ++x)
            ASSERT_EQ (alphaAt (image, x, y), 0) << x << ", " << y;
}
