/*
 * Pixel-level checks for UI tests: snapshots, the area a component's own paint covers, exact or
 * tolerant pixel comparisons, and whether each character of a text draws a real glyph. Pixels are
 * read as stored, so premultiplied values are compared as held. On failure the image is written as
 * a PNG named after the current test, for inspection.
 */
#include "PixelProbe.h"

#include <cstdlib>

namespace
{
juce::String describe (juce::PixelARGB pixel)
{
    return juce::String::formatted ("a %d r %d g %d b %d", pixel.getAlpha(), pixel.getRed(), pixel.getGreen(), pixel.getBlue());
}

juce::File writeForInspection (const juce::Image& image)
{
    if (image.isNull())
        return {};

    // Outside a running test there is no test info, so the file is named image.png.
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    const auto name = test != nullptr ? juce::String (test->test_suite_name()) + "." + test->name() : juce::String ("image");
    const auto file = juce::File::getSpecialLocation (juce::File::tempDirectory)
                          .getChildFile ("porvisco-ui-test-images")
                          .getChildFile (juce::File::createLegalFileName (name) + ".png");

    file.getParentDirectory().createDirectory();
    // The old file goes first because FileOutputStream appends to a file that already exists.
    file.deleteFile();
    juce::FileOutputStream stream (file);

    // An empty File comes back when writing fails, so the failure message shows an empty path.
    if (! stream.openedOk() || ! juce::PNGImageFormat().writeImageToStream (image, stream))
        return {};

    return file;
}
} // namespace

namespace PixelProbe
{
juce::Image snapshotOf (juce::Component& component)
{
    // Renders the component and its children at scale 1, so each image pixel is one component
    // pixel.
    return component.createComponentSnapshot (component.getLocalBounds(), true, 1.0f);
}

juce::Rectangle<int> paintedArea (juce::Component& component, int margin)
{
    // Paints only the component's own paint into a transparent image enlarged by the margin on
    // every side, so drawing that spills past the component still lands on pixels and counts.
    juce::Image image (juce::Image::ARGB, component.getWidth() + 2 * margin, component.getHeight() + 2 * margin, true);

    {
        juce::Graphics g (image);
        g.setOrigin ({ margin, margin });
        component.paint (g);
    }

    const juce::Image::BitmapData pixels (image, juce::Image::BitmapData::readOnly);
    juce::Rectangle<int> painted;

    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
            if (pixels.getPixelColour (x, y).getAlpha() > 0)
                painted = painted.isEmpty() ? juce::Rectangle<int> (x, y, 1, 1) : painted.getUnion ({ x, y, 1, 1 });

    // Shifts back to component coordinates: with margin 4, a pixel found at image x 2 lies at x
    // -2, left of the component.
    return painted.translated (-margin, -margin);
}

juce::PixelARGB storedPixel (const juce::Image& image, int x, int y)
{
    const juce::Image::BitmapData data (image, x, y, 1, 1);
    juce::PixelARGB pixel;

    // Each format is widened into an ARGB pixel from the bytes as stored; for UnknownFormat
    // nothing is copied in.
    switch (image.getFormat())
    {
        case juce::Image::ARGB:
            pixel.set (*reinterpret_cast<const juce::PixelARGB*> (data.data));
            break;
        case juce::Image::RGB:
            pixel.set (*reinterpret_cast<const juce::PixelRGB*> (data.data));
            break;
        case juce::Image::SingleChannel:
            pixel.set (*reinterpret_cast<const juce::PixelAlpha*> (data.data));
            break;
        case juce::Image::UnknownFormat:
            break;
    }

    return pixel;
}

::testing::AssertionResult pixelNear (const juce::Image& image, int x, int y, juce::Colour expected, int tolerance)
{
    if (! image.getBounds().contains (x, y))
        return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") lies outside the "
                                             << image.getWidth() << " x " << image.getHeight() << " image";

    const auto actual = storedPixel (image, x, y);
    const auto wanted = expected.getPixelARGB();

    // The tolerance holds for the worst single channel: with tolerance 2, a red of 130 against 128
    // passes and 131 fails.
    const auto worst = juce::jmax (std::abs (actual.getAlpha() - wanted.getAlpha()), std::abs (actual.getRed() - wanted.getRed()),
                                   std::abs (actual.getGreen() - wanted.getGreen()), std::abs (actual.getBlue() - wanted.getBlue()));

    if (worst <= tolerance)
        return ::testing::AssertionSuccess();

    return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is " << describe (actual)
                                         << ", expected " << describe (wanted) << " within " << tolerance
                                         << " (premultiplied); image: " << writeForInspection (image).getFullPathName();
}

::testing::AssertionResult imagesMatch (const juce::Image& actual, const juce::Image& expected)
{
    if (actual.getBounds() != expected.getBounds())
        return ::testing::AssertionFailure() << "the images differ in size: " << actual.getBounds().toString()
                                             << " and " << expected.getBounds().toString();

    for (int y = 0; y < actual.getHeight(); ++y)
    {
        for (int x = 0; x < actual.getWidth(); ++x)
        {
            const auto a = storedPixel (actual, x, y), e = storedPixel (expected, x, y);

            // Compares the packed value exactly and reports the first differing pixel, scanning
            // rows from the top.
            if (a.getNativeARGB() != e.getNativeARGB())
                return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is " << describe (a)
                                                     << ", expected " << describe (e)
                                                     << "; image: " << writeForInspection (actual).getFullPathName();
        }
    }

    return ::testing::AssertionSuccess();
}

::testing::AssertionResult drawsEveryCharacter (const juce::String& text, const juce::String& characters,
                                                const std::function<juce::Image (const juce::String&)>& render)
{
    // U+FDD0 is a Unicode noncharacter, so no font holds a glyph for it and it draws as the
    // missing-glyph box.
    const auto noFontHasIt = juce::String::charToString ((juce::juce_wchar) 0xfdd0);
    const auto picture = render (text);

    for (const auto character : characters)
    {
        // Replaces every occurrence of the character; if that render matches the original exactly,
        // the character itself drew only the missing-glyph box.
        const auto swapped = text.replace (juce::String::charToString (character), noFontHasIt);

        if (swapped == text)
            return ::testing::AssertionFailure() << "\"" << text << "\" holds no " << juce::String::charToString (character);

        if (imagesMatch (render (swapped), picture))
            return ::testing::AssertionFailure() << juce::String::charToString (character) << " of \"" << text
                                                 << "\" draws as the missing-glyph box; image: " << writeForInspection (picture).getFullPathName();
    }

    return ::testing::AssertionSuccess();
}
} // namespace PixelProbe
