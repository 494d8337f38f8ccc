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
    return panel.createComponentSnapshot (panel.getLocalBounds());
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

float brightnessAt (const juce::Image& image, int x, int y)
{
    return image.getPixelAt (x, y).getPerceivedBrightness();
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

TEST (GlassPanelTest, PanelSnapshot)
{
    const auto style = defaultPanelStyle();
    const auto image = snapshotOfPanel (style);
    const juce::Rectangle<int> panel (20, 20, 320, 240);

    // The context was handed back intact.
    EXPECT_TRUE (PixelProbe::pixelNear (image, 0, 0, juce::Colours::red, 0));

    // The rounded corners (corner 18) stay transparent; just inside the edges the panel shows.
    for (const auto corner : { panel.getTopLeft(), panel.getTopRight().translated (-1, 0), panel.getBottomLeft().translated (0, -1), panel.getBottomRight().translated (-1, -1) })
        EXPECT_TRUE (PixelProbe::pixelNear (image, corner.x, corner.y, juce::Colours::transparentBlack, 0));

    EXPECT_TRUE (PixelProbe::pixelNear (image, 19, 140, juce::Colours::transparentBlack, 0));
    EXPECT_GT (alphaAt (image, 20, 140), 0x80);
    EXPECT_GT (alphaAt (image, 180, 20), 0x80);

    // The outline: the edge pixel is lighter than the fill just inside it.
    EXPECT_GT (brightnessAt (image, 180, 20), brightnessAt (image, 180, 23));

    // The highlight band: lighter at the top than below the band (0.46 of the height).
    EXPECT_GT (brightnessAt (image, 180, 23), brightnessAt (image, 180, 20 + 130) + 0.02f);

    // The shade band: darker towards the bottom.
    EXPECT_LT (brightnessAt (image, 180, 256), brightnessAt (image, 180, 20 + 130));
}

TEST (GlassPanelTest, ShadowsDarkenThePanelBelowItsTop)
{
    const auto with = snapshotOfPanel (defaultPanelStyle());
    const auto without = snapshotOfPanel (withoutShadows (defaultPanelStyle()));

    const auto gain = [&] (int y)
    { return alphaAt (with, 180, y) - alphaAt (without, 180, y); };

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
