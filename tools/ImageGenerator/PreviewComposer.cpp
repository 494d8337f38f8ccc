/*
 * Builds a preview of the editor window from images already written to the resources folder. The
 * background is copied pixel for pixel. The context is then scaled by pixelScale, so everything
 * else is placed in window coordinates from EditorLayout. The knob image is drawn four times at
 * different rotations and the lit LED in its rectangle. Plain shapes with fixed sample values are
 * drawn for the sliders, meters and top-bar buttons.
 */
#include "PreviewComposer.h"

#include "ImagePainter.h"

#include "EditorLayout.h"
#include "lookandfeel/EmbeddedFonts.h"
#include "lookandfeel/Palette.h"

namespace
{
// JUCE's loadFrom returns an invalid image when the file is missing or unreadable.
juce::Image load (const juce::File& folder, const char* name)
{
    return juce::ImageFileFormat::loadFrom (folder.getChildFile (name));
}

// The knob bitmap turned and fitted into the slider box, as the pedal knobs' look-and-feel does.
void drawKnob (juce::Graphics& g, const juce::Image& knob, juce::Rectangle<float> box, float proportion)
{
    // Maps proportion 0 to 1 linearly onto the rotation range. For example, 0.5 gives the midpoint
    // of knobStartAngle and knobEndAngle.
    const auto angle = EditorLayout::knobStartAngle + proportion * (EditorLayout::knobEndAngle - EditorLayout::knobStartAngle);
    // A uniform scale that fits the whole bitmap into the box. The bitmap holds pixelScale times
    // the window size, so a box of the knob's layout size gives s = 0.5.
    const auto s = juce::jmin (box.getHeight() / (float) knob.getHeight(), box.getWidth() / (float) knob.getWidth());
    // The order matters. The bitmap is rotated about its own centre, then scaled, then shifted so
    // it is centred in the box.
    const auto transform = juce::AffineTransform::rotation (angle, (float) knob.getWidth() / 2.0f, (float) knob.getHeight() / 2.0f)
                               .scaled (s)
                               .translated (box.getX() + (box.getWidth() - s * (float) knob.getWidth()) / 2.0f,
                                            box.getY() + (box.getHeight() - s * (float) knob.getHeight()) / 2.0f);
    g.drawImageTransformed (knob, transform);
}

void drawSliderAndMeter (juce::Graphics& g, juce::Rectangle<float> slider, juce::Rectangle<float> meter, float level, float value, const juce::String& label)
{
    g.setColour (colourCharcoal());
    g.fillRoundedRectangle (meter, 3.0f);
    // level is the filled fraction from the bottom. For example, 0.62 of a 200 px meter trims the
    // top 76 px.
    const auto bar = meter.withTrimmedTop (meter.getHeight() * (1.0f - level));
    g.setColour (juce::Colours::white);
    g.fillRoundedRectangle (bar, 3.0f);

    // The thumb centre rises from the meter's bottom at value 0 to its top at value 1.
    const auto thumbY = meter.getBottom() - value * meter.getHeight();
    g.fillEllipse (juce::Rectangle<float> (24.0f, 24.0f).withCentre ({ slider.getCentreX(), thumbY }));

    g.setFont (fontMedium (18.0f));
    // The label sits in a 60 px square whose top is 190 px below the slider's top.
    g.drawText (label, juce::Rectangle<float> (slider.getX(), slider.getY() + 190.0f, 60.0f, 60.0f), juce::Justification::centred, false);
}

void drawBarButton (juce::Graphics& g, juce::Rectangle<float> area, const juce::String& text, float fontHeight, bool lightText)
{
    g.setColour (colourDarkGrey());
    g.fillRoundedRectangle (area, 12.0f);
    g.setColour (lightText ? colourOffWhite() : colourNearBlack());
    g.setFont (fontMedium (fontHeight));
    g.drawText (text, area, juce::Justification::centred, true);
}
} // namespace

juce::Image PreviewComposer::compose (const juce::File& folder)
{
    const auto background = load (folder, "BRAVIK_BG.png");
    const auto knob = load (folder, "XOV_BRAVIK_OD_KNOB.png");
    const auto led = load (folder, "QDX_BRAVIK_OD_LED.png");

    juce::Image preview (juce::Image::ARGB, background.getWidth(), background.getHeight(), true, juce::SoftwareImageType());
    juce::Graphics g (preview);
    g.drawImageAt (background, 0, 0);
    // This scale comes after the background, so the background is copied unscaled at full
    // resolution while the rest uses window coordinates.
    g.addTransform (juce::AffineTransform::scale ((float) ImagePainter::pixelScale));
    g.setImageResamplingQuality (juce::Graphics::highResamplingQuality);

    drawKnob (g, knob, EditorLayout::driveKnob, 0.72f);
    drawKnob (g, knob, EditorLayout::levelKnob, 0.5f);
    drawKnob (g, knob, EditorLayout::toneKnob, 0.3f);
    drawKnob (g, knob, EditorLayout::biteKnob, 0.0f);
    g.drawImage (led, EditorLayout::bypassLed, juce::RectanglePlacement::centred);

    drawSliderAndMeter (g, EditorLayout::inputSlider, EditorLayout::inputMeter, 0.62f, 0.8f, "IN");
    drawSliderAndMeter (g, EditorLayout::outputSlider, EditorLayout::outputMeter, 0.95f, 0.5f, "OUT");

    const auto bar = EditorLayout::topBarButtons;
    drawBarButton (g, bar.withWidth (32.0f), "<", 18.0f, true);
    // Button x positions and widths are fixed window coordinates along the bar; only y and height
    // come from topBarButtons.
    drawBarButton (g, { 168.0f, bar.getY(), 176.0f, bar.getHeight() }, "Factory/Default", 17.0f, true);
    drawBarButton (g, { 344.0f, bar.getY(), 32.0f, bar.getHeight() }, ">", 18.0f, true);
    drawBarButton (g, { 382.0f, bar.getY(), 34.0f, bar.getHeight() }, "A", 18.0f, true);
    drawBarButton (g, { 422.0f, bar.getY(), 34.0f, bar.getHeight() }, "B", 18.0f, false);
    drawBarButton (g, { 462.0f, bar.getY(), 34.0f, bar.getHeight() }, "+", 23.0f, false);
    return preview;
}
