// The compare slots as the window shows them, and the preset display.

#include "BravikPorviscoAudioProcessorEditor.h"

void BravikPorviscoAudioProcessorEditor::showActiveSlot()
{
    // A switch can fail (before the first prepare, or on an unusable block) and a host restore
    // can change the active slot: the processor alone says which slot is shown.
    shownSlot = audioProcessor.getActiveSlot();
    slotAButton.setActive (shownSlot == 0);
    slotBButton.setActive (shownSlot == 1);

    for (int slot = 0; slot < CompareSlotMirror::numSlots; ++slot)
        slotMirror.reload (slot);

    updatePresetDisplay();
}

void BravikPorviscoAudioProcessorEditor::showSlot (int slot)
{
    slotMirror.reload (slot);
    updatePresetDisplay();
    repaint();
}

void BravikPorviscoAudioProcessorEditor::updatePresetDisplay()
{
    const auto& font = presetDisplayButton.getFont();
    const auto width = EditorLayout::presetDisplay.getWidth();

    presetDisplayButton.setButtonText (slotMirror.getDisplayText (shownSlot, [&font, width] (const juce::String& text) { return font.getStringWidthFloat (text) <= width; }));
}
