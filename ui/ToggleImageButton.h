#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The bypass foot switch: shows one of two images by its toggle state, dimmed a little while
    held down, with an optional caption over it. A click toggles the state; the button never takes
    the keyboard focus.

    When the image for the state is missing the other one stands in, unless that fall-back is
    switched off. With paintOnlyWhenDown the button draws only while it is held down, so a switch
    drawn into the background image shows its pressed look on top of it.
*/
class ToggleImageButton : public juce::Button
{
public:
    explicit ToggleImageButton (const juce::String& name);

    // Each setter repaints.
    void setOnImage (const juce::Image& image);
    void setOffImage (const juce::Image& image);
    void setCaptions (const juce::String& captionWhenOn, const juce::String& captionWhenOff);
    void setPaintOnlyWhenDown (bool shouldPaintOnlyWhenDown);
    void setNoImageFallback (bool shouldDrawNothingWithoutImage);

    void paintButton (juce::Graphics&, bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;

private:
    const juce::Image* imageToDraw() const;

    juce::Image onImage, offImage;
    juce::String onCaption, offCaption;
    bool paintOnlyWhenDown = false;
    bool noImageFallback = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ToggleImageButton)
};
