// The mixing panel's mode buttons, which show their parameter's state in words and colours.

#include "BravikPorviscoAudioProcessorEditor.h"

#include "ModeButtonLabels.h"
#include "ParameterStates.h"

void BravikPorviscoAudioProcessorEditor::updateChannelModeButton()
{
    const auto [inputs, outputs] = mainBusWidths();
    const auto stereo = inputs == 2 && outputs == 2;
    const auto dual = channelModeParameter != nullptr ? ParameterStates::isOn (channelModeParameter) : channelModeButton.getToggleState();
    channelModeButton.setToggleState (dual, juce::dontSendNotification);

    // On a mono bus the mode means nothing: the button ignores clicks, yet stays enabled, so
    // it keeps its own colours and hosts' accessibility still reads it.
    channelModeButton.setInterceptsMouseClicks (stereo, stereo);
    channelModeButton.setClickingTogglesState (stereo);
    channelModeButton.disableHoverOutline();

    if (! stereo)
        channelModeButton.resetHover();

    channelModeButton.setAutoContrastText (stereo);
    applyLook (channelModeButton, ModeButtonLabels::channelMode (stereo, dual));
}

void BravikPorviscoAudioProcessorEditor::updateFilterAndPhaseButtons()
{
    applyLook (filterPositionButton, ModeButtonLabels::filterPosition (ParameterStates::isOn (filterParameter)));
    applyLook (phaseButton, ModeButtonLabels::phase (ParameterStates::isOn (phaseParameter)));
}

void BravikPorviscoAudioProcessorEditor::updateLimiterButton()
{
    applyLook (limiterModeButton, ModeButtonLabels::limiter (ParameterStates::limiterIndex (limiterParameter)));
}

void BravikPorviscoAudioProcessorEditor::applyLook (BarButton& button, const ModeButtonLook& look)
{
    button.setButtonText (look.text);
    button.setCustomColours (look.background, look.textColour);
}
