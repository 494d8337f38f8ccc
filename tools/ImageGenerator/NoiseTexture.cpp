/*
 * Makes seeded random noise images and draws them over an area. paintGrain maps one noise pixel
 * onto each device pixel. paintBrushed makes a narrow noise image and stretches it sideways into
 * streaks. Both derive device-pixel sizes from ImagePainter::pixelScale, matching the scale
 * ImagePainter::render puts on its context.
 */
#include "NoiseTexture.h"

#include "ImagePainter.h"

namespace
{
// How many device pixels one streak value stretches along the brushing direction.
constexpr int brushStretch = 24;
} // namespace

juce::Image NoiseTexture::makeGrain (int width, int height, float strength, juce::int64 seed)
{
    juce::Random random (seed);
    // At least 1 by 1, so an empty area still yields a valid image.
    juce::Image grain (juce::Image::ARGB, juce::jmax (1, width), juce::jmax (1, height), true, juce::SoftwareImageType());
    const juce::Image::BitmapData pixels (grain, juce::Image::BitmapData::writeOnly);

    for (int y = 0; y < grain.getHeight(); ++y)
    {
        for (int x = 0; x < grain.getWidth(); ++x)
        {
            // A triangular distribution keeps most speckles faint and a few distinct.
            const auto value = random.nextFloat() - random.nextFloat();
            const auto alpha = (juce::uint8) juce::roundToInt (std::abs (value) * strength * 255.0f);
            pixels.setPixelColour (x, y, (value > 0.0f ? juce::Colours::white : juce::Colours::black).withAlpha (alpha));
        }
    }

    return grain;
}

void NoiseTexture::paintGrain (juce::Graphics& g, juce::Rectangle<float> area, float strength, juce::int64 seed)
{
    const auto pixelArea = (area * (float) ImagePainter::pixelScale).getSmallestIntegerContainer();
    const auto grain = makeGrain (pixelArea.getWidth(), pixelArea.getHeight(), strength, seed);
    const auto scale = 1.0f / (float) ImagePainter::pixelScale;

    // Scaling by 1/pixelScale cancels the context's scale. The origin becomes the area's window
    // position, and each noise pixel covers one device pixel.
    g.drawImageTransformed (grain, juce::AffineTransform::translation ((float) pixelArea.getX(), (float) pixelArea.getY()).scaled (scale));
}

void NoiseTexture::paintBrushed (juce::Graphics& g, juce::Rectangle<float> area, float strength, juce::int64 seed)
{
    const auto pixelArea = (area * (float) ImagePainter::pixelScale).getSmallestIntegerContainer();
    // One column per 24 device pixels, plus two spare; rows stay one per device pixel. Example: a
    // 200 px wide area is 400 device pixels, 400 / 24 + 2 = 18 columns, each stretched over about
    // 11 window pixels.
    const auto streaks = makeGrain (pixelArea.getWidth() / brushStretch + 2, pixelArea.getHeight(), strength, seed);

    g.saveState();
    g.setImageResamplingQuality (juce::Graphics::highResamplingQuality);
    g.drawImage (streaks, area, juce::RectanglePlacement::stretchToFit);
    g.restoreState();
}
