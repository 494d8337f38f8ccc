#pragma once

#include <juce_graphics/juce_graphics.h>

/** One of the plug-in's PNG images. A painter draws in window pixels; the image file holds
    twice that resolution, so it stays sharp on high-density screens.
    Call writeTo to render the image and save it as an 8-bit RGBA PNG.
*/
class ImagePainter
{
public:
    static constexpr int pixelScale = 2;

    ImagePainter (juce::String fileName, int logicalWidth, int logicalHeight);
    virtual ~ImagePainter() = default;

    const juce::String& getFileName() const noexcept { return fileName; }

    /** Renders the image at pixelScale on a transparent ARGB image. */
    juce::Image render() const;

    /** Renders the image and writes it into the folder, replacing an older file; false on failure. */
    bool writeTo (const juce::File& folder) const;

protected:
    /** Draws the image in window pixels, (0, 0) to (logicalWidth, logicalHeight). */
    virtual void paint (juce::Graphics& g) const = 0;

private:
    juce::String fileName;
    int logicalWidth, logicalHeight;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ImagePainter)
};
