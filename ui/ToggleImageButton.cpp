/*
 * Draws a toggle button as an image chosen by its toggle state, stretched over its bounds, with an
 * optional caption on top. imageToDraw chooses the image, falling back to the other state's image
 * unless that is switched off. paintButton then draws it, slightly transparent while pressed, or
 * draws nothing when the button is set to paint only while held down.
 */
#include "ToggleImageButton.h"

#include "lookandfeel/EmbeddedFonts.h"

ToggleImageButton::ToggleImageButton (const juce::String& name)
    : juce::Button (name)
{
    // Each click flips the toggle state, and the toggle state selects both the image and the
    // caption.
    setClickingTogglesState (true);
    setWantsKeyboardFocus (false);
}

void ToggleImageButton::setOnImage (const juce::Image& image)
{
    onImage = image;
    repaint();
}

void ToggleImageButton::setOffImage (const juce::Image& image)
{
    offImage = image;
    repaint();
}

void ToggleImageButton::setCaptions (const juce::String& captionWhenOn, const juce::String& captionWhenOff)
{
    onCaption = captionWhenOn;
    offCaption = captionWhenOff;
    repaint();
}

void ToggleImageButton::setPaintOnlyWhenDown (bool shouldPaintOnlyWhenDown)
{
    paintOnlyWhenDown = shouldPaintOnlyWhenDown;
    repaint();
}

void ToggleImageButton::setNoImageFallback (bool shouldDrawNothingWithoutImage)
{
    noImageFallback = shouldDrawNothingWithoutImage;
    repaint();
}

// Returns the image for the current state, else the other state's image, else null. With
// noImageFallback set, a missing own image gives null straight away.
const juce::Image* ToggleImageButton::imageToDraw() const
{
    const auto on = getToggleState();
    const auto& own = on ? onImage : offImage;

    if (own.isValid())
        return &own;

    if (noImageFallback)
        return nullptr;

    const auto& other = on ? offImage : onImage;
    return other.isValid() ? &other : nullptr;
}

void ToggleImageButton::paintButton (juce::Graphics& g, bool, bool shouldDrawButtonAsDown)
{
    // Up or between presses nothing is drawn at all, caption included.
    if (paintOnlyWhenDown && ! shouldDrawButtonAsDown)
        return;

    const auto* image = imageToDraw();

    if (image == nullptr)
        return;

    const auto bounds = getLocalBounds().toFloat();

    g.setOpacity (shouldDrawButtonAsDown ? 0.85f : 1.0f);
    g.setImageResamplingQuality (juce::Graphics::highResamplingQuality);
    // fillDestination stretches the image to the bounds without keeping its proportions.
    g.drawImage (*image, bounds, juce::RectanglePlacement::fillDestination);

    // Chosen by state alone, even when the other state's image stands in.
    const auto& caption = getToggleState() ? onCaption : offCaption;

    if (caption.isNotEmpty())
    {
        g.setColour (juce::Colours::white); // opaque again
        g.setFont (fontMedium (12.0f));
        g.drawText (caption, bounds, juce::Justification::centred, false);
    }
}
