#pragma once

#include <gtest/gtest.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

/** Taking snapshots of components and reading the pixels of snapshots and rendered images. */
namespace PixelProbe
{
/** The component with its children as they paint now, pixel for pixel; transparent where nothing
    paints, unless the component is opaque. Needs no window. */
juce::Image snapshotOf (juce::Component& component);

/** Where the component's own paint routine puts any pixel when nothing clips it to its bounds, in
    its coordinates (empty when it paints nothing): what shows of a text drawn there, or would
    show beyond its edges, up to `margin` pixels out. Its children are not painted. Needs no
    window. */
juce::Rectangle<int> paintedArea (juce::Component& component, int margin = 64);

/** The pixel as the image stores it: premultiplied, opaque for RGB images. */
juce::PixelARGB storedPixel (const juce::Image& image, int x, int y);

/** Whether the pixel at (x, y) matches the expected colour within `tolerance` in each of its
    premultiplied channels (so the hue of an almost transparent pixel hardly counts). On failure
    the message gives both colours and the path of a PNG of the whole image, written for
    inspection to the temporary folder under the running test's name.
*/
::testing::AssertionResult pixelNear (const juce::Image& image, int x, int y, juce::Colour expected, int tolerance);

/** Whether two images have the same size and the same stored pixels. On failure the message
    names the first pixel that differs and the path of a PNG of the first image. */
::testing::AssertionResult imagesMatch (const juce::Image& actual, const juce::Image& expected);

/** Whether each of the characters, where the text holds it, draws a glyph of its own rather than
    a missing-glyph box: swapped for a character that no font has (U+FDD0, a noncharacter, which
    every face draws as its box), it must change the picture. `render` shows a text where it is
    drawn and returns the picture. On failure the message names the character and the path of a
    PNG of the picture. */
::testing::AssertionResult drawsEveryCharacter (const juce::String& text, const juce::String& characters,
                                                const std::function<juce::Image (const juce::String&)>& render);
} // namespace PixelProbe
