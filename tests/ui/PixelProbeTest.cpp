/*
 * Checks PixelProbe against images whose pixels are set by hand. pixelNear tests one stored pixel
 * against a colour, per channel and including alpha, within a tolerance. imagesMatch compares two
 * images pixel by pixel. A failing result carries a message naming the pixel's stored alpha, red,
 * green and blue, and for pixelNear the path of the image it wrote.
 */
#include "PixelProbe.h"

#include <gtest/gtest.h>

TEST (PixelProbeTest, ComparesPremultipliedChannelsWithinTheTolerance)
{
    juce::Image image (juce::Image::ARGB, 4, 4, true);
    image.setPixelAt (1, 1, juce::Colour (0xff102030));
    image.setPixelAt (2, 2, juce::Colour (0x80ff0000));

    EXPECT_TRUE (PixelProbe::pixelNear (image, 1, 1, juce::Colour (0xff102030), 0));
    // Red differs by 2 (0x12 against 0x10), which is inside a tolerance of 2; the next line's
    // difference of 3 is not.
    EXPECT_TRUE (PixelProbe::pixelNear (image, 1, 1, juce::Colour (0xff122030), 2));
    EXPECT_FALSE (PixelProbe::pixelNear (image, 1, 1, juce::Colour (0xff132030), 2));
    // Alpha counts as a channel: 0xfe against 0xff fails at tolerance 0.
    EXPECT_FALSE (PixelProbe::pixelNear (image, 1, 1, juce::Colour (0xfe102030), 0));

    // Half-transparent red is stored with its red scaled down by the alpha.
    EXPECT_NEAR (PixelProbe::storedPixel (image, 2, 2).getRed(), 0x80, 1);
    EXPECT_TRUE (PixelProbe::pixelNear (image, 2, 2, juce::Colour (0x80ff0000), 1));
    // Compared premultiplied, opaque red is about 0x7f away from the stored red of 0x80, far
    // outside the tolerance.
    EXPECT_FALSE (PixelProbe::pixelNear (image, 2, 2, juce::Colour (0xffff0000), 1));

    // Fully transparent matches transparent of any hue.
    EXPECT_TRUE (PixelProbe::pixelNear (image, 0, 0, juce::Colour (0x00ff00ff), 0));
    // Column 4 lies outside the 4 x 4 image, so no tolerance makes it match.
    EXPECT_FALSE (PixelProbe::pixelNear (image, 4, 0, juce::Colours::transparentBlack, 255));
}

TEST (PixelProbeTest, AFailureNamesThePixelAndWritesTheImage)
{
    juce::Image image (juce::Image::RGB, 3, 2, true);
    const auto result = PixelProbe::pixelNear (image, 2, 1, juce::Colours::white, 10);
    ASSERT_FALSE (result);

    const juce::String message (result.message());
    // An RGB image reports its pixels with alpha 255.
    EXPECT_TRUE (message.contains ("pixel (2, 1) is a 255 r 0 g 0 b 0")) << message;

    const juce::File written (message.fromLastOccurrenceOf ("image: ", false, false));
    EXPECT_TRUE (written.existsAsFile()) << message;
    EXPECT_EQ (juce::ImageFileFormat::loadFrom (written).getBounds(), image.getBounds());
}

TEST (PixelProbeTest, ImagesMatchPixelForPixelOrNameTheFirstDifference)
{
    juce::Image a (juce::Image::ARGB, 3, 2, true), b (juce::Image::ARGB, 3, 2, true);
    a.setPixelAt (1, 1, juce::Colour (0x80ff0000));
    b.setPixelAt (1, 1, juce::Colour (0x80ff0000));
    EXPECT_TRUE (PixelProbe::imagesMatch (a, b));

    b.setPixelAt (2, 1, juce::Colour (0x01000000));
    const auto result = PixelProbe::imagesMatch (a, b);
    ASSERT_FALSE (result);
    // The message reports the first image's pixel at the difference, which is still fully
    // transparent in a.
    EXPECT_TRUE (juce::String (result.message()).contains ("pixel (2, 1) is a 0 r 0 g 0 b 0")) << result.message();

    EXPECT_FALSE (PixelProbe::imagesMatch (a, juce::Image (juce::Image::ARGB, 2, 3, true)));
}
