/*
 * Captures a visible window's client area by copying its device context into a 32-bit top-down DIB
 * section with BitBlt, then converts the blue-green-red bytes into a JUCE RGB image. Every GDI
 * object created along the way is released before returning, whether or not the copy succeeded.
 */
#include "WindowCapture.h"

#include <windows.h>

juce::Image WindowCapture::capture (const juce::Component& windowOnDesktop)
{
    auto* peer = windowOnDesktop.getPeer();

    if (peer == nullptr)
        return {};

    const auto window = static_cast<HWND> (peer->getNativeHandle());
    RECT client {};

    // A client area with no width or height would give an empty bitmap, so it is rejected before
    // any GDI object is made.
    if (! IsWindowVisible (window) || GetClientRect (window, &client) == 0 || client.right <= 0 || client.bottom <= 0)
        return {};

    const int width = client.right;
    const int height = client.bottom;
    juce::Image image (juce::Image::RGB, width, height, false);

    // The window's pixels as the screen shows them, copied into a 32-bit top-down DIB.
    const auto windowDC = GetDC (window);
    const auto memoryDC = CreateCompatibleDC (windowDC);
    BITMAPINFO format {};
    format.bmiHeader.biSize = sizeof (format.bmiHeader);
    format.bmiHeader.biWidth = width;
    // A negative height makes the DIB top-down, so the first row of bits is the top row, matching
    // the image's y.
    format.bmiHeader.biHeight = -height;
    format.bmiHeader.biPlanes = 1;
    format.bmiHeader.biBitCount = 32;
    format.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    const auto bitmap = CreateDIBSection (windowDC, &format, DIB_RGB_COLORS, &bits, nullptr, 0);
    const auto previous = SelectObject (memoryDC, bitmap);
    const auto copied = bitmap != nullptr && BitBlt (memoryDC, 0, 0, width, height, windowDC, 0, 0, SRCCOPY) != 0;
    // Flushes batched GDI work so that the bits hold the copied pixels before they are read
    // directly.
    GdiFlush();

    if (copied)
    {
        const juce::Image::BitmapData pixels (image, juce::Image::BitmapData::writeOnly);
        const auto* row = static_cast<const juce::uint8*> (bits);

        // Each row is width * 4 bytes, and 32-bit rows need no padding. Within a pixel the bytes
        // run blue, green, red, so offset 2 is red.
        for (int y = 0; y < height; ++y, row += width * 4)
            for (int x = 0; x < width; ++x)
                pixels.setPixelColour (x, y, juce::Colour (row[x * 4 + 2], row[x * 4 + 1], row[x * 4]));
    }

    // Puts the original object back before deleting the bitmap, because a bitmap still selected
    // into a DC is not deleted.
    SelectObject (memoryDC, previous);
    DeleteObject (bitmap);
    DeleteDC (memoryDC);
    ReleaseDC (window, windowDC);
    return copied ? image : juce::Image();
}
