#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

/** A slider's parameter attachment that, released while its slider is still being dragged (the
    window closing under a held knob), ends the gesture the drag began: the slider would report
    the drag's end only to an attachment that is gone, and the host would keep the parameter
    touched.

    Message thread only.
*/
class DragSafeSliderAttachment
{
public:
    DragSafeSliderAttachment (juce::RangedAudioParameter& parameterToControl, juce::Slider& sliderToControl, juce::UndoManager* undoManager);
    ~DragSafeSliderAttachment();

private:
    juce::RangedAudioParameter& parameter;
    juce::Slider& slider;
    juce::SliderParameterAttachment attachment;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (DragSafeSliderAttachment)
};
