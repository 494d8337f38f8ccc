// Where the window's children sit, their stacking order, and the groups the window deals with
// together.

#include "BravikPorviscoAudioProcessorEditor.h"

// Gives the window's children their ids and positions, fixes their stacking order, and names the
// groups of controls the window handles together. Each list is built afresh on every call and
// holds pointers or references to the editor's own members. The `placements` list drives both
// `nameChildrenForLookUp`, which sets component ids, and `resized`, which sets bounds. `resized`
// then calls `restackOverlays`, which moves the veil, panels, top bar, flashes, call-out boxes and
// topmost dialog to the front in that order, so each later one ends up above the earlier ones.
std::vector<BravikPorviscoAudioProcessorEditor::Placement> BravikPorviscoAudioProcessorEditor::placements()
{
    namespace layout = EditorLayout;

    // Entries whose bounds are `std::nullopt` still get an id, but `resized` leaves their bounds
    // alone.
    return {
        { &prevPresetButton, "prevPresetButton", layout::prevPresetButton },
        { &nextPresetButton, "nextPresetButton", layout::nextPresetButton },
        { &presetDisplayButton, "presetDisplayButton", layout::presetDisplay },
        { &slotAButton, "slotAButton", layout::slotAButton },
        { &slotBButton, "slotBButton", layout::slotBButton },
        { &advancedToggleButton, "advancedToggleButton", layout::advancedToggleButton },
        { &driveKnob, "driveKnob", layout::driveKnob },
        { &levelKnob, "levelKnob", layout::levelKnob },
        { &toneKnob, "toneKnob", layout::toneKnob },
        { &biteKnob, "biteKnob", layout::biteKnob },
        { &bypassButton, "bypassButton", layout::bypassSwitch },
        { &bypassLed, "bypassLed", layout::bypassLed },
        { &inputMeter, "inputMeter", layout::inputMeter },
        { &outputMeter, "outputMeter", layout::outputMeter },
        { &inputSlider, "inputSlider", layout::inputSlider },
        { &outputSlider, "outputSlider", layout::outputSlider },
        { &infoHitboxButton, "infoHitboxButton", layout::logoArea },
        { &infoPanel, "infoPanel", layout::infoPanel },
        { &manualButton, "manualButton", layout::manualButton },
        { &websiteButton, "websiteButton", layout::websiteButton },
        { &shortcutsButton, "shortcutsButton", layout::shortcutsButton },
        { &advancedPanel, "advancedPanel", layout::advancedPanel },
        { &channelModeButton, "channelModeButton", layout::channelModeButton },
        { &limiterModeButton, "limiterModeButton", layout::limiterModeButton },
        { &phaseButton, "phaseButton", layout::phaseButton },
        { &msDelayControl, "msDelayControl", layout::msDelayControl },
        { &filterPositionButton, "filterPositionButton", layout::filterPositionButton },
        { &hpfKnob, "hpfKnob", layout::hpfKnob },
        { &mixKnob, "mixKnob", layout::mixKnob },
        { &lpfKnob, "lpfKnob", layout::lpfKnob },
        { &hpfOverlay, "hpfOverlay", layout::hpfCaption },
        { &mixOverlay, "mixOverlay", layout::mixCaption },
        { &lpfOverlay, "lpfOverlay", layout::lpfCaption },
        { &versionLabel, "versionLabel", layout::versionLabel },
        // The veil follows the window's size; the flashes take the bounds of what they flash.
        { &bypassDimOverlay, "bypassDimOverlay", std::nullopt },
        { &presetFlashOverlay, "presetFlashOverlay", std::nullopt },
        { &buttonFlashOverlay, "buttonFlashOverlay", std::nullopt },
    };
}

std::vector<BarButton*> BravikPorviscoAudioProcessorEditor::listenedToButtons()
{
    return { &prevPresetButton, &nextPresetButton, &presetDisplayButton, &slotAButton, &slotBButton, &advancedToggleButton,
             &manualButton, &websiteButton, &shortcutsButton,
             &channelModeButton, &limiterModeButton, &phaseButton, &filterPositionButton };
}

std::vector<BarButton*> BravikPorviscoAudioProcessorEditor::topBarButtons()
{
    // `restackOverlays` brings these to the front in this order, so the last one ends up
    // frontmost.
    return { &prevPresetButton, &nextPresetButton, &presetDisplayButton, &slotAButton, &slotBButton, &advancedToggleButton };
}

std::vector<BarButton*> BravikPorviscoAudioProcessorEditor::presetBarButtons()
{
    // `openPresetCallout` locks these in their hover look while the browser hangs from them.
    return { &prevPresetButton, &presetDisplayButton, &nextPresetButton };
}

std::vector<BravikPorviscoAudioProcessorEditor::SmallKnob> BravikPorviscoAudioProcessorEditor::smallKnobs()
{
    // `animateTick` rebuilds this list on every tick just to reach each overlay.
    return {
        { hpfKnob, hpfOverlay, 10.0, 20000.0, 1.0, 1000.0, 10.0, "Hz", "hpf", SmallKnobTextOverlay::hertzMode },
        { mixKnob, mixOverlay, 0.0, 100.0, 0.01, 0.0, 100.0, "%", "mix", SmallKnobTextOverlay::percentMode },
        { lpfKnob, lpfOverlay, 10.0, 20000.0, 1.0, 1000.0, 20000.0, "Hz", "lpf", SmallKnobTextOverlay::hertzMode },
    };
}

std::vector<BravikPorviscoAudioProcessorEditor::AttachedSlider> BravikPorviscoAudioProcessorEditor::attachedSliders()
{
    return {
        { driveKnob, ParameterIds::ts9DriveKnob, driveAttachment, true },
        { levelKnob, ParameterIds::ts9LevelKnob, levelAttachment, true },
        { toneKnob, ParameterIds::ts9ToneKnob, toneAttachment, true },
        { biteKnob, ParameterIds::ts9BiteKnob, biteAttachment, true },
        { inputSlider, ParameterIds::inputGain, inputGainAttachment, false },
        { outputSlider, ParameterIds::outputGain, outputGainAttachment, false },
        { hpfKnob, ParameterIds::hpfHz, hpfAttachment, true },
        { lpfKnob, ParameterIds::lpfHz, lpfAttachment, true },
        { mixKnob, ParameterIds::globalMix, mixAttachment, true },
    };
}

std::vector<BravikPorviscoAudioProcessorEditor::AttachedButton> BravikPorviscoAudioProcessorEditor::attachedButtons()
{
    return {
        { bypassButton, ParameterIds::bypassOn, bypassAttachment },
        { filterPositionButton, ParameterIds::filterButton, filterPositionAttachment },
        { phaseButton, ParameterIds::wetPolarity, phaseAttachment },
        { channelModeButton, ParameterIds::channelMode, channelModeAttachment },
    };
}

void BravikPorviscoAudioProcessorEditor::nameChildrenForLookUp()
{
    // Every placement gets an id, including the overlays that have no fixed bounds.
    for (const auto& placement : placements())
        placement.component->setComponentID (placement.id);
}

void BravikPorviscoAudioProcessorEditor::resized()
{
    // Layout bounds are float rectangles, rounded to whole pixels here.
    for (const auto& placement : placements())
        if (placement.bounds.has_value())
            placement.component->setBounds (placement.bounds->toNearestInt());

    // Setting bounds does not change the stacking order, so each meter is put directly behind its
    // slider to let the slider draw over it.
    inputMeter.toBehind (&inputSlider);
    outputMeter.toBehind (&outputSlider);

    // The veil darkens the pedal below the top bar.
    const auto topBar = (int) EditorLayout::topBarHeight;
    // `jmax` stops a window shorter than the top bar from giving a negative height. For example, a
    // height of 30 with a top bar of 40 gives 0.
    bypassDimOverlay.setBounds (0, topBar, getWidth(), juce::jmax (0, getHeight() - topBar));

    // Restacking comes last so the overlays end up above the meters and sliders just reordered.
    restackOverlays();
}

void BravikPorviscoAudioProcessorEditor::restackOverlays()
{
    // Once closing has begun, nothing is reordered.
    if (isClosing)
        return;

    // Back to front: the pedal, the veil, the panels, the top bar, the flashes, the call-out
    // boxes, the topmost dialog.
    for (auto* component : std::initializer_list<juce::Component*> { &bypassDimOverlay, &infoPanel, &advancedPanel })
        component->toFront (false);

    // The top bar is raised after the panels, so an open panel never covers it.
    for (auto* button : topBarButtons())
        button->toFront (false);

    // `toFront (false)` raises the flashes without taking keyboard focus from anything.
    for (auto* flash : { &presetFlashOverlay, &buttonFlashOverlay })
        flash->toFront (false);

    // A call-out box that is not showing yields `nullptr` and is skipped. A showing one is raised
    // and also given focus.
    for (auto* callout : { &presetCalloutBox, &stateMenuBox })
        if (auto* box = callout->getIfShowing())
            box->toFront (true);

    // The dialog goes last, so it sits above the call-out boxes too.
    bringTopDialogHostToFront();
}

void BravikPorviscoAudioProcessorEditor::bringTopDialogHostToFront()
{
    auto* top = getTopDialogHost();

    // With no dialog open there is nothing to raise.
    if (top == nullptr)
        return;

    // The dialog host covers the whole window, so it is resized on every restack to follow the
    // window's current size.
    top->setBounds (getLocalBounds());
    top->toFront (false);

    // The focus stays where it is inside the dialog: bypass automation restacking the window
    // must not take it from the text field the user is typing in.
    if (! top->hasKeyboardFocus (true))
        top->grabKeyboardFocus();
}
