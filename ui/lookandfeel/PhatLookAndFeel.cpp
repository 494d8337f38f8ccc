/*
 * Draws pedal knobs by rotating a knob image to the slider's position, then fitting and centring
 * it in the bounds; the default constructor takes both images from the plug-in's binary resources
 * through JUCE's image cache.
 */
#include "PhatLookAndFeel.h"

#include "BinaryData.h"

PhatLookAndFeel::PhatLookAndFeel()
    : PhatLookAndFeel (juce::ImageCache::getFromMemory (BinaryData::XOV_BRAVIK_OD_KNOB_png, BinaryData::XOV_BRAVIK_OD_KNOB_pngSize),
                       juce::ImageCache::getFromMemory (BinaryData::BRAVIK_WHITE_KNOB_png, BinaryData::BRAVIK_WHITE_KNOB_pngSize))
{
}

PhatLookAndFeel::PhatLookAndFeel (juce::Image knobImageToUse, juce::Image whiteKnobImageToUse)
    : knobImage (std::move (knobImageToUse)), whiteKnobImage (std::move (whiteKnobImageToUse))
{
}

void PhatLookAndFeel::drawRotarySlider (juce::Graphics& g, int x, int y, int width, int height, float sliderPos,
                                        float rotaryStartAngle, float rotaryEndAngle, juce::Slider& slider)
{
    const auto wantsWhite = slider.getProperties()["knob_image"].toString() == "bravik_white";
    // The white image is used only when the property asks for it and it is valid; otherwise the
    // overdrive image is used, which may itself be invalid.
    const auto& image = wantsWhite && whiteKnobImage.isValid() ? whiteKnobImage : knobImage;

    // With no usable image, the base rotary is drawn instead, so the slider still shows its value.
    if (! image.isValid() || image.getWidth() <= 0 || image.getHeight() <= 0)
    {
        juce::LookAndFeel_V4::drawRotarySlider (g, x, y, width, height, sliderPos, rotaryStartAngle, rotaryEndAngle, slider);
        return;
    }

    const auto imageWidth = (float) image.getWidth();
    const auto imageHeight = (float) image.getHeight();
    const auto angle = rotaryStartAngle + sliderPos * (rotaryEndAngle - rotaryStartAngle);
    // The whole image fits: a 200×200 image in a 100×60 slider gets scale 0.3, is drawn 60 px wide
    // and is offset 20 px horizontally.
    const auto scale = juce::jmin ((float) height / imageHeight, (float) width / imageWidth);

    // Rotating about the image's own centre before scaling and translating keeps the knob turning
    // in place.
    const auto transform = juce::AffineTransform::rotation (angle, imageWidth / 2.0f, imageHeight / 2.0f)
                               .scaled (scale)
                               .translated ((float) x + ((float) width - scale * imageWidth) / 2.0f,
                                            (float) y + ((float) height - scale * imageHeight) / 2.0f);

    g.setImageResamplingQuality (juce::Graphics::highResamplingQuality);
    g.drawImageTransformed (image, transform);
}
