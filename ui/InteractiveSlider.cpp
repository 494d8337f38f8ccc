/*
 * Knob sliders that pass every press and drag through FineDrag, calling it before the base
 * handlers as FineDrag requires.
 */
#include "InteractiveSlider.h"

InteractiveSlider::InteractiveSlider()
{
    setTextBoxIsEditable (false);
    setTextBoxStyle (NoTextBox, false, 0, 0);
    setMouseDragSensitivity (FineDrag::dragPixels);
}

void InteractiveSlider::mouseDown (const juce::MouseEvent& e)
{
    fineDrag.pressed (e);
    juce::Slider::mouseDown (e);
}

void InteractiveSlider::mouseDrag (const juce::MouseEvent& e)
{
    juce::Slider::mouseDrag (fineDrag.dragged (e));
}
