#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

/** A piece of the plug-in window, the given area in window pixels, on the window's background:
    the gallery's stage for controls shown where the window puts them. */
class WindowPiece : public juce::Component
{
public:
    /** `paintUnderControls` paints over the background in window pixels (a panel, say). */
    explicit WindowPiece (juce::Rectangle<int> areaInWindow, std::function<void (juce::Graphics&)> paintUnderControls = {});

    /** Shows the control with its bounds given in window pixels. */
    void place (juce::Component& control, juce::Rectangle<int> boundsInWindow);

    void paint (juce::Graphics& g) override;

private:
    const juce::Rectangle<int> area;
    const std::function<void (juce::Graphics&)> underControls;

    JUCE_DECLARE_NON_COPYABLE (WindowPiece)
};
