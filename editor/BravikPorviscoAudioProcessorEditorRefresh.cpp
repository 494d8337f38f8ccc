// The window's 16 ms timer, the parameter-driven refresh, and the processor's change messages.

#include "BravikPorviscoAudioProcessorEditor.h"

#include "AnimationClock.h"
#include "ParameterStates.h"

namespace
{
constexpr int bypassFadeMs = 200;
constexpr float bypassDimAlpha = 0.72f;
} // namespace

//==============================================================================
void BravikPorviscoAudioProcessorEditor::timerCallback()
{
    if (isClosing)
        return;

    const auto now = AnimationClock::now();
    animateTick (now);
    syncParameterDrivenUI();

    // The meters, the audio flag and the bus width are read at about 30 per second.
    if (now - lastSlowTick < slowStepMs)
        return;

    lastSlowTick = now;
    audioRunningCopy = audioProcessor.isAudioRunning();

    if (const auto widths = mainBusWidths(); widths != shownBusWidths)
    {
        shownBusWidths = widths;
        updateChannelModeButton();
    }

    inputMeter.tick();
    outputMeter.tick();
}

void BravikPorviscoAudioProcessorEditor::animateTick (juce::uint32 now)
{
    infoHitboxButton.tick (now);

    for (auto* overlay : { &bypassDimOverlay, &presetFlashOverlay, &buttonFlashOverlay })
        overlay->tick (now);

    inputSlider.tick (now);
    outputSlider.tick (now);

    for (const auto& small : smallKnobs())
        small.overlay.tick (now);

    msDelayControl.tick (now);
    panelAnimator.tick (now);
}

void BravikPorviscoAudioProcessorEditor::syncParameterDrivenUI()
{
    if (const auto bypass = ParameterStates::isOn (bypassParameter); bypass != shownBypass)
    {
        shownBypass = bypass;
        bypassLed.setVisible (! bypass);

        // At the first sync the veil is clear and hidden already: fading it out then does nothing.
        if (bypass)
            bypassDimOverlay.fadeInAndHold (bypassFadeMs, bypassDimAlpha);
        else
            bypassDimOverlay.fadeOutAndHide (bypassFadeMs);

        restackOverlays();
    }

    const auto post = ParameterStates::isOn (filterParameter);
    const auto flip = ParameterStates::isOn (phaseParameter);

    if (post != shownFilterPost || flip != shownPhaseFlip)
    {
        shownFilterPost = post;
        shownPhaseFlip = flip;
        updateFilterAndPhaseButtons();
    }

    if (const auto index = ParameterStates::limiterIndex (limiterParameter); index != shownLimiterIndex)
    {
        shownLimiterIndex = index;
        updateLimiterButton();
    }

    if (const auto dual = ParameterStates::isOn (channelModeParameter); dual != shownChannelMode)
    {
        shownChannelMode = dual;
        updateChannelModeButton();
    }

    // The dirty mark follows knob edits within a step, even before the change message arrives.
    if (slotMirror.takeDirtyFlag (shownSlot))
        updatePresetDisplay();
}

std::pair<int, int> BravikPorviscoAudioProcessorEditor::mainBusWidths() const
{
    const auto layout = audioProcessor.getBusesLayout();
    return { layout.getMainInputChannels(), layout.getMainOutputChannels() };
}

//==============================================================================
void BravikPorviscoAudioProcessorEditor::visibilityChanged() { followShowing(); }

void BravikPorviscoAudioProcessorEditor::parentHierarchyChanged() { followShowing(); }

void BravikPorviscoAudioProcessorEditor::followShowing()
{
    if (isClosing)
        return;

    if (! isShowing())
    {
        stopTimer();
        msDelayControl.closeOpenGesture(); // nothing ticks it now to close a wheel gesture
        return;
    }

    updateChannelModeButton();
    startTimer (timerIntervalMs);
    lastSlowTick = AnimationClock::now();
    timerCallback();

    // A change message that came while the window was hidden was kept for now.
    if (stateChangedFlag)
        triggerAsyncUpdate();
}

void BravikPorviscoAudioProcessorEditor::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    if (isClosing)
        return;

    if (source == static_cast<juce::ChangeBroadcaster*> (&audioProcessor) && juce::MessageManager::getInstanceWithoutCreating() != nullptr)
    {
        stateChangedFlag = true;
        triggerAsyncUpdate();
    }
}

void BravikPorviscoAudioProcessorEditor::handleAsyncUpdate()
{
    if (isClosing || ! isShowing())
        return;

    if (! stateChangedFlag.exchange (false))
        return;

    // A host restore can change the active slot, both slots and the shortcut switch at once.
    showActiveSlot();
    updateShortcutsButton();
    repaint();
}
