/*
 * Writes parameters from the window inside host gestures and wires the delay field's read, write
 * and gesture callbacks to one parameter; a null parameter is skipped.
 */
#include "ParameterWrites.h"

#include "MsDelayForPhaseControl.h"
#include "ParameterStates.h"

namespace ParameterWrites
{
namespace
{
void beginGesture (juce::RangedAudioParameter* parameter)
{
    if (parameter != nullptr)
        parameter->beginChangeGesture();
}

void endGesture (juce::RangedAudioParameter* parameter)
{
    if (parameter != nullptr)
        parameter->endChangeGesture();
}

// Clamped to the parameter's range (and snapped to its steps) on the way.
void setPlainValue (juce::RangedAudioParameter* parameter, float plainValue)
{
    // convertTo0to1 turns the plain value into the normalised value the host sees; on a linear 0
    // to 20 range, 5 becomes 0.25.
    if (parameter != nullptr)
        parameter->setValueNotifyingHost (parameter->convertTo0to1 (plainValue));
}
} // namespace

void setAsCompleteGesture (juce::RangedAudioParameter* parameter, float plainValue)
{
    // Bracketing the single write lets the host see a touch and a release around one value.
    beginGesture (parameter);
    setPlainValue (parameter, plainValue);
    endGesture (parameter);
}

void connectDelayControl (MsDelayForPhaseControl& control, juce::RangedAudioParameter* delay)
{
    // Each lambda captures the raw pointer by value, so the parameter must outlive the field's
    // callbacks; with null, the reader returns 0 and the others do nothing.
    control.setCallbacks ([delay] { return ParameterStates::plainValue (delay); },
                          [delay] (float ms) { setPlainValue (delay, ms); },
                          [delay] { beginGesture (delay); },
                          [delay] { endGesture (delay); });
}
} // namespace ParameterWrites
