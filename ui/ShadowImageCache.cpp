/*
 * Memoises blurred rounded-rectangle images in a function-local map keyed by clamped size, corner,
 * radius and colour; renderShadowImage renders each new key once.
 */
#include "ShadowImageCache.h"

#include "StackBlur.h"

#include <map>
#include <tuple>

namespace
{
struct ShadowImageKey
{
    // cornerKey is the corner size in hundredths, rounded: 3.004 and 3.0 both give 300 and share
    // an image.
    int width, height, cornerKey, radius, colour;

    bool operator<(const ShadowImageKey& other) const
    {
        return std::tie (width, height, cornerKey, radius, colour) < std::tie (other.width, other.height, other.cornerKey, other.radius, other.colour);
    }
};
} // namespace

const juce::Image& getCachedShadowImage (int width, int height, float cornerSize, juce::Colour colour, int radius)
{
    // Unlocked: every caller paints on the message thread.
    JUCE_ASSERT_MESSAGE_THREAD

    static std::map<ShadowImageKey, juce::Image> cache;

    const ShadowImageKey key { juce::jmax (1, width), juce::jmax (1, height), juce::roundToInt (cornerSize * 100.0f),
                               juce::jmax (2, radius), (int) colour.getARGB() };

    // try_emplace inserts an empty image only for a new key; map nodes never move, so returned
    // references outlive later inserts.
    auto [entry, isNew] = cache.try_emplace (key);

    if (isNew)
        entry->second = renderShadowImage (key.width, key.height, cornerSize, colour, key.radius);

    return entry->second;
}

juce::Image renderShadowImage (int width, int height, float cornerSize, juce::Colour colour, int radius)
{
    const auto shapeWidth = juce::jmax (1, width);
    const auto shapeHeight = juce::jmax (1, height);
    // The margin leaves room for the blur to spread: a radius of 4 gives a pad of 14 on each side.
    const auto pad = juce::jmax (6, 2 * radius + 6);

    juce::Image image (juce::Image::ARGB, shapeWidth + 2 * pad, shapeHeight + 2 * pad, true, juce::NativeImageType());

    if (! image.isValid())
        return image;

    {
        juce::Graphics g (image);
        g.setColour (colour);
        g.fillRoundedRectangle ((float) pad, (float) pad, (float) shapeWidth, (float) shapeHeight, cornerSize);
    }

    if (radius > 0)
        stackBlurARGB (image, radius);

    return image;
}
