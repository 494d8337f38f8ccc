#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

class MsDelayForPhaseControl;

/** How the window writes the parameters it sets itself rather than through an attachment (the
    bypass shortcut, the limiter button, the delay field): every change reaches the host inside a
    gesture. A missing parameter (null) is left alone. Message thread only. */
namespace ParameterWrites
{
/** Sets the plain value in a gesture of its own (begin, set, end), so the host records one
    automation step, as JUCE's ParameterAttachment::setValueAsCompleteGesture does for an attached
    control. */
void setAsCompleteGesture (juce::RangedAudioParameter* parameter, float plainValue);

/** Hands the delay field the callbacks for its parameter: they read and write the plain value (in
    milliseconds) and open and close the parameter's gestures. With no parameter the field reads 0
    and writes nothing. */
void connectDelayControl (MsDelayForPhaseControl& control, juce::RangedAudioParameter* delay);
} // namespace ParameterWrites
