/*
 * Renders a painter's drawing into an ARGB image at pixelScale times its window size and saves it
 * as a PNG. The PNG goes first to a temporary file, so the target is replaced only after the whole
 * image has been written.
 */
#include "ImagePainter.h"

ImagePainter::ImagePainter (juce::String name, int width, int height)
    : fileName (std::move (name)), logicalWidth (width), logicalHeight (height)
{
}

juce::Image ImagePainter::render() const
{
    // Software pixels in ARGB: the PNG writer then stores 8-bit RGBA, opaque or not.
    juce::Image image (juce::Image::ARGB, logicalWidth * pixelScale, logicalHeight * pixelScale, true, juce::SoftwareImageType());
    juce::Graphics g (image);
    // With the context scaled, paint can work in window pixels while still filling every pixel of
    // the larger image.
    g.addTransform (juce::AffineTransform::scale ((float) pixelScale));
    g.setImageResamplingQuality (juce::Graphics::highResamplingQuality);
    paint (g);
    return image;
}

bool ImagePainter::writeTo (const juce::File& folder) const
{
    const auto target = folder.getChildFile (fileName);
    juce::TemporaryFile temporary (target);

    {
        juce::FileOutputStream stream (temporary.getFile());

        if (! stream.openedOk() || ! juce::PNGImageFormat().writeImageToStream (render(), stream))
            return false;
    }

    return temporary.overwriteTargetFileWithTemporary();
}
