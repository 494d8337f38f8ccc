/*
 * Wraps JUCE's slider attachment so that its destructor closes any change gesture still open from
 * a drag.
 */
#include "DragSafeSliderAttachment.h"

DragSafeSliderAttachment::DragSafeSliderAttachment (juce::RangedAudioParameter& parameterToControl, juce::Slider& sliderToControl, juce::UndoManager* undoManager)
    : parameter (parameterToControl),
      slider (sliderToControl),
      attachment (parameterToControl, sliderToControl, undoManager)
{
}

DragSafeSliderAttachment::~DragSafeSliderAttachment()
{
    // A thumb index of 0 or more means a drag is still under way.
    if (slider.getThumbBeingDragged() >= 0)
        parameter.endChangeGesture();
}
