/*
 * Shows one rectangle of the window. Controls given window bounds are shifted by the area's
 * origin, and paint draws the backdrop and any underlay in window pixels.
 */
#include "WindowPiece.h"

#include "EditorBackdrop.h"

WindowPiece::WindowPiece (juce::Rectangle<int> areaInWindow, std::function<void (juce::Graphics&)> paintUnderControls)
    : area (areaInWindow), underControls (std::move (paintUnderControls))
{
    setSize (area.getWidth(), area.getHeight());
}

void WindowPiece::place (juce::Component& control, juce::Rectangle<int> boundsInWindow)
{
    // For example, with the area at (100, 50), a control at (120, 60) lands at (20, 10).
    control.setBounds (boundsInWindow - area.getPosition());
    addAndMakeVisible (control);
}

void WindowPiece::paint (juce::Graphics& g)
{
    paintEditorBackdrop (g, -area.getPosition());

    if (underControls != nullptr)
    {
        g.setOrigin (-area.getPosition());
        underControls (g);
    }
}
