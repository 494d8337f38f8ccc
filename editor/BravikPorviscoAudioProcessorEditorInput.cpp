// What the window does with clicks and keys: the buttons' reactions, the keyboard commands, the
// two fold-out panels, the button flashes and the call-out boxes' tracking.

#include "BravikPorviscoAudioProcessorEditor.h"

#include "AnimationClock.h"
#include "ParameterStates.h"
#include "ParameterWrites.h"
#include "WebPageLauncher.h"
#include "lookandfeel/Palette.h"

#include <algorithm>

namespace
{
constexpr float clickFlashAlpha = 0.4f;
constexpr float slotFlashAlpha = 0.4f;
constexpr int slotFlashRepeats = 2;
constexpr int flashFadeInMs = 60;
constexpr int flashFadeOutMs = 260;
} // namespace

//==============================================================================
void BravikPorviscoAudioProcessorEditor::buttonClicked (juce::Button* button)
{
    auto* barButton = dynamic_cast<BarButton*> (button);

    if (barButton == nullptr)
        return;

    // The attached switches also announce the toggles their attachment makes for automation,
    // preset loads and slot switches: those are no clicks.
    const auto switches = attachedButtons();
    const auto isAttached = std::any_of (switches.begin(), switches.end(), [barButton] (const AttachedButton& attached) { return &attached.button == barButton; });

    if (isAttached && ! barButton->isHandlingPointer())
        return;

    if (barButton != &presetDisplayButton)
        flashButton (*barButton, clickFlashAlpha);

    if (barButton == &slotAButton)
    {
        audioProcessor.switchToA();
        showActiveSlot();
    }
    else if (barButton == &slotBButton)
    {
        audioProcessor.switchToB();
        showActiveSlot();
    }
    else if (barButton == &prevPresetButton || barButton == &nextPresetButton)
    {
        stepPreset (barButton == &nextPresetButton ? 1 : -1);
    }
    else if (barButton == &presetDisplayButton)
    {
        togglePresetCallout();
    }
    else if (barButton == &manualButton || barButton == &websiteButton)
    {
        WebPageLauncher::open (juce::URL (barButton == &manualButton ? WebPageLauncher::manualsPage : WebPageLauncher::website));
    }
    else if (barButton == &shortcutsButton)
    {
        audioProcessor.setUiShortcutsEnabled (! audioProcessor.areUiShortcutsEnabled());
        updateShortcutsButton();
    }
    else if (barButton == &limiterModeButton)
    {
        cycleLimiterMode();
        updateLimiterButton();
    }
    else if (barButton == &channelModeButton)
    {
        // Whichever listener of the click runs first, the attachment has flipped "channelMode"
        // by the time this runs.
        post ([] (auto& editor) { editor.updateChannelModeButton(); });
    }
}

void BravikPorviscoAudioProcessorEditor::handleCommandMessage (int commandId)
{
    switch (commandId)
    {
        case InfoKeyListener::toggleAdvancedPanelCommand:
            advancedToggleButton.setToggleState (! advancedToggleButton.getToggleState(), juce::dontSendNotification);
            setAdvancedPanelOpen (advancedToggleButton.getToggleState());
            break;
        case InfoKeyListener::switchSlotCommand:
            switchToOtherSlot();
            break;
        case InfoKeyListener::toggleBypassCommand:
            toggleBypass();
            break;
        case InfoKeyListener::copySlotCommand:
            copyShownSlotToOther();
            break;
        case InfoKeyListener::togglePresetBrowserCommand:
            togglePresetCallout();
            break;
        case InfoKeyListener::nextPresetCommand:
            buttonClicked (&nextPresetButton);
            break;
        case InfoKeyListener::previousPresetCommand:
            buttonClicked (&prevPresetButton);
            break;
        default:
            break;
    }
}

void BravikPorviscoAudioProcessorEditor::switchToOtherSlot()
{
    if (audioProcessor.getActiveSlot() == 0)
        audioProcessor.switchToB();
    else
        audioProcessor.switchToA();

    showActiveSlot();
}

void BravikPorviscoAudioProcessorEditor::toggleBypass()
{
    ParameterWrites::setAsCompleteGesture (bypassParameter, ParameterStates::isOn (bypassParameter) ? 0.0f : 1.0f);
}

void BravikPorviscoAudioProcessorEditor::copyShownSlotToOther()
{
    const auto from = audioProcessor.getActiveSlot();
    const auto to = 1 - from;

    // The other slot's button flashes either way: after a copy the slot shows its new contents.
    if (copySlotSafely (from, to))
        showSlot (to);

    flashSlotButton (to);
}

void BravikPorviscoAudioProcessorEditor::cycleLimiterMode()
{
    // OFF, SAFE, AGGRO, OFF.
    const auto next = (ParameterStates::limiterIndex (limiterParameter) + 1) % ParameterStates::numLimiterModes;
    ParameterWrites::setAsCompleteGesture (limiterParameter, (float) next);
}

void BravikPorviscoAudioProcessorEditor::updateShortcutsButton()
{
    const auto on = audioProcessor.areUiShortcutsEnabled();
    shortcutsButton.setToggleState (on, juce::dontSendNotification);
    shortcutsButton.setCustomColours (on ? colourAccentPink() : colourCharcoal(), juce::Colours::white);
}

//==============================================================================
void BravikPorviscoAudioProcessorEditor::mouseDown (const juce::MouseEvent& e)
{
    closeInfoPanelOnOutsideClick (e);

    // A click on the bare window gives it the keyboard, so the shortcuts work after it.
    if (e.eventComponent == this && ! hasKeyboardFocus (true))
        grabKeyboardFocus();
}

void BravikPorviscoAudioProcessorEditor::KamVOXGlobalMouseCloser::mouseDown (const juce::MouseEvent& e)
{
    if (editor != nullptr)
        editor->closeInfoPanelOnOutsideClick (e);
}

void BravikPorviscoAudioProcessorEditor::closeInfoPanelOnOutsideClick (const juce::MouseEvent& e)
{
    // The window and the global listener both hear a press on the window itself: the press's
    // time and place tell the second delivery apart from a new press.
    const auto position = e.getScreenPosition();

    if ((e.eventTime == lastClickTime && position == lastClickPosition) || ! isOutsideInfoPanel (position))
        return;

    lastClickTime = e.eventTime;
    lastClickPosition = position;

    // Posted: the press still goes where it was aimed (a knob turns, a button clicks).
    post ([] (auto& editor) {
        if (editor.infoPanel.isVisible())
            editor.toggleInfoPanel();
    });
}

bool BravikPorviscoAudioProcessorEditor::isOutsideInfoPanel (juce::Point<int> screenPosition) const
{
    return infoPanel.isVisible() && getDialogHostCount() == 0 && ! infoPanel.getScreenBounds().contains (screenPosition) && ! infoHitboxButton.getScreenBounds().contains (screenPosition);
}

//==============================================================================
void BravikPorviscoAudioProcessorEditor::toggleInfoPanel()
{
    if (infoPanel.isVisible())
    {
        panelAnimator.fadeOut (infoPanel, panelFadeMs);
        setGlobalMouseCloserActive (false);
    }
    else
    {
        // Shown at once the first time (at full alpha already); faded in after a fade-out.
        infoPanel.setVisible (true);
        panelAnimator.fadeIn (infoPanel, panelFadeMs);
        setGlobalMouseCloserActive (true);
    }

    restackOverlays();
}

void BravikPorviscoAudioProcessorEditor::setGlobalMouseCloserActive (bool shouldBeActive)
{
    if (globalMouseCloserActive == shouldBeActive)
        return;

    globalMouseCloserActive = shouldBeActive;

    if (shouldBeActive)
        juce::Desktop::getInstance().addGlobalMouseListener (&globalMouseCloser);
    else
        juce::Desktop::getInstance().removeGlobalMouseListener (&globalMouseCloser);
}

void BravikPorviscoAudioProcessorEditor::setAdvancedPanelOpen (bool open)
{
    advancedToggleButton.setButtonText (open ? "-" : "+");

    if (open)
    {
        // The mode buttons are current before they show.
        syncParameterDrivenUI();
        advancedPanel.setVisible (true);
        panelAnimator.fadeIn (advancedPanel, panelFadeMs);
    }
    else
    {
        panelAnimator.fadeOut (advancedPanel, panelFadeMs);
    }

    restackOverlays();
}

//==============================================================================
void BravikPorviscoAudioProcessorEditor::flash (juce::Component& target, juce::Colour colour, float peakAlpha, int repeats)
{
    buttonFlashOverlay.setOverlayColour (colour);

    if (auto* bar = dynamic_cast<BarButton*> (&target))
    {
        const auto corners = bar->getRoundedCorners();
        buttonFlashOverlay.setCornerRadius (bar->getCornerRadius());
        buttonFlashOverlay.setRoundedCorners (corners.topLeft, corners.topRight, corners.bottomRight, corners.bottomLeft);
    }
    else
    {
        buttonFlashOverlay.setCornerRadius (kitCornerRadius);
        buttonFlashOverlay.setRoundedCorners (true, true, true, true);
    }

    // The flash lies over the button in the button's own parent (a panel, or the window).
    auto* parent = target.getParentComponent() != nullptr ? target.getParentComponent() : this;

    if (buttonFlashOverlay.getParentComponent() != parent)
        parent->addChildComponent (buttonFlashOverlay);

    buttonFlashOverlay.setBounds (target.getBounds());
    buttonFlashOverlay.trigger (flashFadeInMs, flashFadeOutMs, peakAlpha, repeats);
    bringTopDialogHostToFront();
}

void BravikPorviscoAudioProcessorEditor::flashButton (juce::Component& button, float peakAlpha)
{
    flash (button, juce::Colours::white, peakAlpha, 1);
}

void BravikPorviscoAudioProcessorEditor::flashSlotButton (int slot)
{
    flash (slotButton (slot), colourSlotFlash(), slotFlashAlpha, slotFlashRepeats);
}

//==============================================================================
void BravikPorviscoAudioProcessorEditor::togglePresetCallout()
{
    if (isClosing)
        return;

    // Only this toggle blocks: the click that closed the browser must not reopen it.
    if (presetCalloutBox.get() != nullptr)
    {
        closePresetCallout();
        presetReopenBlockedUntil = AnimationClock::now() + presetReopenBlockMs;
    }
    else if (const auto blockLeft = presetReopenBlockedUntil - AnimationClock::now(); blockLeft == 0 || blockLeft > presetReopenBlockMs)
    {
        // Unsigned: once the block has passed, what is left of it wraps round to a huge number.
        openPresetCallout();
    }
}

void BravikPorviscoAudioProcessorEditor::closePresetCallout()
{
    presetCalloutBox.close();
    releaseMenuHoverLock();
}

void BravikPorviscoAudioProcessorEditor::closeStateMenu() { stateMenuBox.close(); }

void BravikPorviscoAudioProcessorEditor::releaseMenuHoverLock()
{
    if (presetCalloutBox.getIfShowing() != nullptr)
        return;

    // A button still under the pointer keeps its hover look.
    const auto mouse = juce::Desktop::getMousePosition();

    for (auto* button : presetBarButtons())
    {
        button->getProperties().set (BarButton::menuHoverLockProperty, false);

        if (! button->getScreenBounds().contains (mouse))
            button->animateHoverTo (0.0f);
    }
}

void BravikPorviscoAudioProcessorEditor::componentVisibilityChanged (juce::Component& component)
{
    if (! isClosing && dynamic_cast<juce::CallOutBox*> (&component) != nullptr)
        post ([] (auto& editor) { editor.releaseMenuHoverLock(); },
              1);
}

void BravikPorviscoAudioProcessorEditor::componentBeingDeleted (juce::Component&)
{
    // The box's holder reads null from the start of its deletion: nothing to forget here.
    if (! isClosing)
        releaseMenuHoverLock();
}

//==============================================================================
void BravikPorviscoAudioProcessorEditor::post (std::function<void (BravikPorviscoAudioProcessorEditor&)> call, int delayMs)
{
    pendingCalls.post ([this, call = std::move (call)] { call (*this); },
                       delayMs);
}
