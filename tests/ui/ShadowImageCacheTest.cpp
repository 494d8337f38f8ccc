/*
 * Checks the shadow image cache and the renderer behind it. getCachedShadowImage returns a
 * reference to a stored image, so the tests compare addresses to tell a hit from a new entry.
 * renderShadowImage draws the shape fresh for pixel comparison. The tests pin down the key, the
 * clamping of sizes and radii, and a padding that the numbers here fit as 2 × radius + 6 on each
 * side.
 */
#include "ShadowImageCache.h"

#include "PixelProbe.h"

#include <gtest/gtest.h>

namespace
{
const juce::Colour shadow (0x7a000000);

// Compares a with the same-sized area of b that starts at offsetInB, by exact stored ARGB; b must
// cover that area.
bool samePixels (const juce::Image& a, const juce::Image& b, juce::Point<int> offsetInB = {})
{
    for (int y = 0; y < a.getHeight(); ++y)
        for (int x = 0; x < a.getWidth(); ++x)
            if (PixelProbe::storedPixel (a, x, y).getNativeARGB() != PixelProbe::storedPixel (b, x + offsetInB.x, y + offsetInB.y).getNativeARGB())
                return false;

    return true;
}
} // namespace

TEST (ShadowImageCacheTest, CornerSizesThatRoundAlikeShareOneImage)
{
    const auto& corner12 = getCachedShadowImage (41, 23, 12.0f, shadow, 8);

    // The results fit a corner size rounded to hundredths: 12.004 and 11.996 give 12.00, while
    // 12.006 gives 12.01 and 11.994 gives 11.99.
    EXPECT_EQ (&getCachedShadowImage (41, 23, 12.004f, shadow, 8), &corner12);
    EXPECT_EQ (&getCachedShadowImage (41, 23, 11.996f, shadow, 8), &corner12);
    EXPECT_NE (&getCachedShadowImage (41, 23, 12.006f, shadow, 8), &corner12);
    EXPECT_NE (&getCachedShadowImage (41, 23, 11.994f, shadow, 8), &corner12);
}

TEST (ShadowImageCacheTest, EachKeyFieldTellsImagesApart)
{
    const auto& image = getCachedShadowImage (41, 23, 6.0f, shadow, 8);

    EXPECT_EQ (&getCachedShadowImage (41, 23, 6.0f, shadow, 8), &image);
    EXPECT_NE (&getCachedShadowImage (42, 23, 6.0f, shadow, 8), &image);
    EXPECT_NE (&getCachedShadowImage (41, 24, 6.0f, shadow, 8), &image);
    EXPECT_NE (&getCachedShadowImage (41, 23, 6.0f, shadow.withAlpha ((juce::uint8) 0x7b), 8), &image);
    EXPECT_NE (&getCachedShadowImage (41, 23, 6.0f, juce::Colour (0x7a000001), 8), &image);
    EXPECT_NE (&getCachedShadowImage (41, 23, 6.0f, shadow, 9), &image);
}

TEST (ShadowImageCacheTest, ClampedSizesAndRadiiShareOneImage)
{
    const auto& smallest = getCachedShadowImage (1, 1, 0.0f, shadow, 2);

    // Each row's width, height and radius fall below 1, 1 and 2, and the cache raises them to
    // those values.
    const std::tuple<int, int, int> clampedToSmallest[] = { { 0, 0, 0 }, { -3, 1, 1 }, { 1, -7, -4 } };

    for (const auto& [width, height, radius] : clampedToSmallest)
        EXPECT_EQ (&getCachedShadowImage (width, height, 0.0f, shadow, radius), &smallest) << width << " " << height << " " << radius;

    // 1 x 1 plus the padding of radius 2 on every side.
    EXPECT_EQ (smallest.getWidth(), 21);
    EXPECT_EQ (smallest.getHeight(), 21);
}

TEST (ShadowImageCacheTest, ACachedImageIsTheRenderedShape)
{
    EXPECT_TRUE (samePixels (getCachedShadowImage (64, 40, 12.0f, shadow, 16), renderShadowImage (64, 40, 12.0f, shadow, 16)));
    // Width 0 and radius 1 are raised before rendering, so the cached image matches a fresh render
    // at width 1 and radius 2.
    EXPECT_TRUE (samePixels (getCachedShadowImage (0, 40, 12.0f, shadow, 1), renderShadowImage (1, 40, 12.0f, shadow, 2)));
}

TEST (ShadowImageCacheTest, RenderedShapeSitsInsideItsPadding)
{
    // Radius 0: no blur, so the shape shows sharp inside a padding of 6.
    const auto sharp = renderShadowImage (10, 8, 0.0f, juce::Colours::black, 0);
    ASSERT_EQ (sharp.getBounds(), juce::Rectangle<int> (22, 20));
    EXPECT_TRUE (PixelProbe::pixelNear (sharp, 6, 6, juce::Colours::black, 0));
    EXPECT_TRUE (PixelProbe::pixelNear (sharp, 15, 13, juce::Colours::black, 0));
    EXPECT_TRUE (PixelProbe::pixelNear (sharp, 5, 6, juce::Colours::transparentBlack, 0));
    EXPECT_TRUE (PixelProbe::pixelNear (sharp, 16, 14, juce::Colours::transparentBlack, 0));

    // Radius 1 pads by 8 and blurs as radius 2.
    const auto one = renderShadowImage (10, 8, 0.0f, juce::Colours::black, 1);
    const auto two = renderShadowImage (10, 8, 0.0f, juce::Colours::black, 2);
    ASSERT_EQ (one.getBounds(), juce::Rectangle<int> (26, 24));
    // Radius 2 pads by 10, two more than radius 1 does, so one matches the inner area of two that
    // starts two pixels in from each edge.
    EXPECT_TRUE (samePixels (one, two, { 2, 2 }));
}

TEST (ShadowImageCacheTest, RadiusBeyondTheLargestPadsByItButBlursWith254)
{
    const auto wide = renderShadowImage (40, 30, 12.0f, shadow, 300);
    const auto largest = renderShadowImage (40, 30, 12.0f, shadow, 254);

    ASSERT_EQ (wide.getBounds(), juce::Rectangle<int> (40 + 2 * 606, 30 + 2 * 606));
    // The padding of 606 is 2 × 300 + 6, and radius 254 pads by 514, so the 92-pixel offset lines
    // the two shapes up.
    EXPECT_TRUE (samePixels (largest, wide, { 92, 92 }));
}
