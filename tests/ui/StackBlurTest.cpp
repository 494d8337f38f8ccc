/*
 * Checks stackBlurARGB byte for byte against a slow reference blur built here from its definition,
 * and checks the multiplier and shift tables it scales by. Test images are seeded noise, turned
 * into software ARGB images by imageOf and read back by bytesOf. The reference, blurDirectly,
 * blurs the same bytes rows first and then columns, one channel at a time. Because the comparison
 * is exact, the reference must truncate after each pass just as the shift does.
 */
#include "StackBlur.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
using Bytes = std::vector<juce::uint8>;

// Copies width * pixelStride bytes of each row, so any padding at the end of a row is left out and
// images compare by their pixels alone.
Bytes bytesOf (const juce::Image& image)
{
    const juce::Image::BitmapData data (image, juce::Image::BitmapData::readOnly);
    Bytes bytes;

    for (int y = 0; y < data.height; ++y)
        bytes.insert (bytes.end(), data.getLinePointer (y), data.getLinePointer (y) + data.width * data.pixelStride);

    return bytes;
}

// Expects 4 bytes per pixel and rows of width * 4 with no padding, the layout that noise and
// bytesOf use.
juce::Image imageOf (const Bytes& bytes, int width, int height)
{
    juce::Image image (juce::Image::ARGB, width, height, false, juce::SoftwareImageType());
    const juce::Image::BitmapData data (image, juce::Image::BitmapData::writeOnly);

    for (int y = 0; y < height; ++y)
        std::copy_n (bytes.data() + (size_t) (y * width * 4), width * 4, data.getLinePointer (y));

    return image;
}

// Each output sample straight from its definition: the triangle-weighted sum over the 2r + 1
// samples around it, edge samples repeated, scaled by the published table entry.
void blurLineDirectly (Bytes& bytes, int first, int count, int step, int radius)
{
    // The line is copied first because results are written back in place; reading the later taps
    // from bytes would mix already blurred samples into the sum.
    const Bytes line = [&] {
        Bytes copy;
        for (int i = 0; i < count; ++i)
            copy.push_back (bytes[(size_t) (first + i * step)]);
        return copy;
    }();

    for (int k = 0; k < count; ++k)
    {
        juce::uint64 sum = 0;

        // Weights rise from 1 at the window's ends to radius + 1 at its centre, so for radius 2
        // they are 1, 2, 3, 2, 1 and sum to 9. jlimit repeats the first or last sample for taps
        // past either end.
        for (int j = -radius; j <= radius; ++j)
            sum += (juce::uint64) (radius + 1 - std::abs (j)) * line[(size_t) juce::jlimit (0, count - 1, k + j)];

        // For radius 2 the tables give 456 and 12, and 9 * 456 = 4104 just exceeds 4096, so an
        // even line of 255 gives 2295 * 456 >> 12 = 255.
        bytes[(size_t) (first + k * step)] = (juce::uint8) ((sum * (juce::uint64) stackBlurMultiplier (radius)) >> stackBlurShift (radius));
    }
}

Bytes blurDirectly (Bytes bytes, int width, int height, int radius)
{
    // Channel offsets 0 to 3 with step 4 visit one byte of every pixel in a row; the column pass
    // steps a whole row, width * 4, and runs on the row pass's truncated output.
    for (int y = 0; y < height; ++y)
        for (int channel = 0; channel < 4; ++channel)
            blurLineDirectly (bytes, y * width * 4 + channel, width, 4, radius);

    for (int x = 0; x < width; ++x)
        for (int channel = 0; channel < 4; ++channel)
            blurLineDirectly (bytes, x * 4 + channel, height, width * 4, radius);

    return bytes;
}

Bytes noise (int width, int height, juce::int64 seed)
{
    juce::Random random (seed);
    Bytes bytes ((size_t) (width * height * 4));

    for (auto& b : bytes)
        b = (juce::uint8) random.nextInt (256);

    return bytes;
}

struct BlurCase
{
    int width, height, radius;
};
} // namespace

TEST (StackBlurTest, TablesAreThePublishedOnes)
{
    const int multipliers[] = { 512, 512, 456, 512, 328, 456, 335, 512 };
    const int shifts[] = { 9, 11, 12, 13, 13, 14, 14, 15 };

    for (int r = 0; r < 8; ++r)
    {
        EXPECT_EQ (stackBlurMultiplier (r), multipliers[r]) << r;
        EXPECT_EQ (stackBlurShift (r), shifts[r]) << r;
    }

    EXPECT_EQ (stackBlurMultiplier (22), 496);
    EXPECT_EQ (stackBlurShift (22), 18);
    EXPECT_EQ (stackBlurMultiplier (253), 261);
    EXPECT_EQ (stackBlurMultiplier (254), 259);
    EXPECT_EQ (stackBlurShift (254), 24);
}

TEST (StackBlurTest, MatchesTheDirectSumOnEveryPixel)
{
    // Lines shorter than the window, lines much longer, and the largest radius; the comparison
    // covers every pixel, edges and interior alike.
    const BlurCase cases[] = {
        { 1, 1, 2 },
        { 5, 3, 2 },
        { 37, 23, 2 },
        { 37, 23, 3 },
        { 64, 48, 9 },
        { 61, 7, 52 },
        { 600, 9, 254 },
        { 11, 530, 254 },
    };

    for (const auto& c : cases)
    {
        const auto original = noise (c.width, c.height, c.width * 1000 + c.radius);
        auto image = imageOf (original, c.width, c.height);
        stackBlurARGB (image, c.radius);

        EXPECT_EQ (bytesOf (image), blurDirectly (original, c.width, c.height, c.radius))
            << c.width << " x " << c.height << ", radius " << c.radius;
    }
}

// Constant input must come back unchanged. At radius 254 white weighs in at 255 * 255 * 255 =
// 16,581,375, and times the multiplier 259 that is 4,294,576,125, just under 2^32.
TEST (StackBlurTest, AnEvenImageStaysEvenAtEveryRadius)
{
    // White at the largest radius drives the running sums to their maximum.
    for (const auto radius : { 2, 52, 181, 254 })
    {
        for (const juce::uint8 value : { 0xff, 0x80, 0x01 })
        {
            const Bytes even ((size_t) (40 * 30 * 4), value);
            auto image = imageOf (even, 40, 30);
            stackBlurARGB (image, radius);

            EXPECT_EQ (bytesOf (image), even) << "radius " << radius << ", value " << (int) value;
        }
    }
}

TEST (StackBlurTest, RadiusIsClampedToTwoThrough254)
{
    const auto original = noise (30, 20, 7);

    const std::pair<int, int> askedAndUsed[] = { { -5, 2 }, { 0, 2 }, { 1, 2 }, { 255, 254 }, { 1000, 254 } };

    for (const auto& [asked, used] : askedAndUsed)
    {
        auto image = imageOf (original, 30, 20);
        stackBlurARGB (image, asked);
        EXPECT_EQ (bytesOf (image), blurDirectly (original, 30, 20, used)) << asked;
    }
}
