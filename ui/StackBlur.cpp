#include "StackBlur.h"

#include <array>
#include <vector>

namespace
{
constexpr int minRadius = 2;
constexpr int maxRadius = 254;
constexpr int channelsPerPixel = 4;

struct Tables
{
    std::array<juce::uint32, maxRadius + 1> multiplier {};
    std::array<int, maxRadius + 1> shift {};
};

// The published tables follow one rule: for the window weight (r + 1)^2, the smallest shift whose
// 2^shift / weight exceeds 256, and that quotient rounded up as the multiplier.
constexpr Tables makeTables()
{
    Tables tables;

    for (int r = 0; r <= maxRadius; ++r)
    {
        const auto weight = (juce::uint64) (r + 1) * (juce::uint64) (r + 1);
        int shift = 0;

        while ((juce::uint64 { 1 } << shift) <= 256 * weight)
            ++shift;

        tables.shift[(size_t) r] = shift;
        tables.multiplier[(size_t) r] = (juce::uint32) (((juce::uint64 { 1 } << shift) + weight - 1) / weight);
    }

    return tables;
}

constexpr Tables tables = makeTables();

/** Blurs one row or column of `count` pixels, `step` bytes apart, each of their four bytes in turn. */
class LineBlur
{
public:
    explicit LineBlur (int radiusToUse)
        : r (radiusToUse),
          d (2 * radiusToUse + 1),
          multiplier (tables.multiplier[(size_t) radiusToUse]),
          shift (tables.shift[(size_t) radiusToUse]),
          stack ((size_t) d)
    {
    }

    void blur (juce::uint8* first, int count, int step)
    {
        for (int channel = 0; channel < channelsPerPixel; ++channel)
            blurChannel (first + channel, count, step);
    }

private:
    // The running sums reach 255 (r + 1)^2, and times the multiplier nearly 2^32 at the largest
    // radius: unsigned sums, and the product in 64 bits.
    void blurChannel (juce::uint8* p, int count, int step)
    {
        const auto at = [p, step] (int index) -> juce::uint8& { return p[(size_t) index * (size_t) step]; };
        const auto last = count - 1;
        const auto first = (juce::uint32) at (0);

        for (int i = 0; i <= r; ++i)
            stack[(size_t) i] = (juce::uint8) first;

        auto sum = first * (juce::uint32) ((r + 1) * (r + 2) / 2);
        auto sumOut = first * (juce::uint32) (r + 1);
        juce::uint32 sumIn = 0;

        for (int i = 1; i <= r; ++i)
        {
            const auto value = at (juce::jmin (i, last));
            stack[(size_t) (r + i)] = value;
            sum += value * (juce::uint32) (r + 1 - i);
            sumIn += value;
        }

        auto sp = r;
        auto q = juce::jmin (r, last);

        for (int k = 0; k < count; ++k)
        {
            at (k) = (juce::uint8) (((juce::uint64) sum * multiplier) >> shift);
            sum -= sumOut;

            const auto e = (size_t) ((sp + d - r) % d);
            sumOut -= stack[e];

            if (q < last)
                ++q;

            // Samples ahead of k are still unblurred: the write above never reaches them.
            stack[e] = at (q);
            sumIn += stack[e];
            sum += sumIn;

            sp = (sp + 1) % d;
            sumOut += stack[(size_t) sp];
            sumIn -= stack[(size_t) sp];
        }
    }

    const int r, d;
    const juce::uint32 multiplier;
    const int shift;
    std::vector<juce::uint8> stack;

    JUCE_DECLARE_NON_COPYABLE (LineBlur)
};
} // namespace

void stackBlurARGB (juce::Image& image, int radius)
{
    if (image.getFormat() != juce::Image::ARGB)
        return;

    const juce::Image::BitmapData data (image, juce::Image::BitmapData::readWrite);
    LineBlur line (juce::jlimit (minRadius, maxRadius, radius));

    for (int y = 0; y < data.height; ++y)
        line.blur (data.getLinePointer (y), data.width, data.pixelStride);

    for (int x = 0; x < data.width; ++x)
        line.blur (data.getPixelPointer (x, 0), data.height, data.lineStride);
}

int stackBlurMultiplier (int radius)
{
    return (int) tables.multiplier[(size_t) juce::jlimit (0, maxRadius, radius)];
}

int stackBlurShift (int radius)
{
    return tables.shift[(size_t) juce::jlimit (0, maxRadius, radius)];
}
