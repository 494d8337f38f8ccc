/*
 * Captures a shown window's pixels over an X connection of its own. It reads the window's contents
 * as a ZPixmap image and turns each pixel into 8-bit RGB through the image's colour masks.
 * DisplayConnection's destructor closes that connection on every return path.
 */
#include "WindowCapture.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace
{
// The 8-bit channel a visual's colour mask selects from a pixel.
juce::uint8 channel (unsigned long pixel, unsigned long mask)
{
    if (mask == 0)
        return 0;

    // Finds the mask's lowest set bit. The mask is non-zero here, so the loop always ends.
    auto shift = 0;
    while (((mask >> shift) & 1) == 0)
        ++shift;

    // Example: a red mask of 0xF800 gives shift 11 and maximum 31, so a field value of 31 scales
    // to 255 and 16 scales to 131.
    const auto maximum = mask >> shift;
    return (juce::uint8) (((pixel & mask) >> shift) * 255 / maximum);
}

struct DisplayConnection
{
    // A null name opens the display named by the DISPLAY environment variable. A null result means
    // there is no display, and capture checks for it.
    Display* const display = XOpenDisplay (nullptr);
    ~DisplayConnection()
    {
        if (display != nullptr)
            XCloseDisplay (display);
    }
};
} // namespace

juce::Image WindowCapture::capture (const juce::Component& windowOnDesktop)
{
    auto* peer = windowOnDesktop.getPeer();
    const DisplayConnection connection;

    if (peer == nullptr || connection.display == nullptr)
        return {};

    // The peer's native handle is taken as the X window ID.
    const auto window = (Window) (juce::pointer_sized_uint) peer->getNativeHandle();
    XWindowAttributes attributes;

    // Reading an unmapped window is an X protocol error, which would end the process.
    if (XGetWindowAttributes (connection.display, window, &attributes) == 0 || attributes.map_state != IsViewable)
        return {};

    auto* pixels = XGetImage (connection.display, window, 0, 0, (unsigned int) attributes.width, (unsigned int) attributes.height, AllPlanes, ZPixmap);

    if (pixels == nullptr)
        return {};

    juce::Image image (juce::Image::RGB, attributes.width, attributes.height, false);
    const juce::Image::BitmapData bitmap (image, juce::Image::BitmapData::writeOnly);

    for (int y = 0; y < attributes.height; ++y)
    {
        for (int x = 0; x < attributes.width; ++x)
        {
            const auto pixel = XGetPixel (pixels, x, y);
            // XGetPixel hides the image's byte order and depth, so the masks alone decide which
            // bits form each channel.
            bitmap.setPixelColour (x, y, juce::Colour (channel (pixel, pixels->red_mask), channel (pixel, pixels->green_mask), channel (pixel, pixels->blue_mask)));
        }
    }

    // The XImage is separate from the JUCE copy and has to be freed on its own.
    XDestroyImage (pixels);
    return image;
}
