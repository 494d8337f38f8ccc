// The compare slots' menu, opened by a right click on "A" or "B", and the state clipboard its
// "Copy state" and "Paste state" share with every other window of the plug-in in the process.

#include "BravikPorviscoAudioProcessorEditor.h"

#include "KamStateMenu.h"
#include "StateClipboard.h"

#include <new>

namespace
{
constexpr float copyStateFlashAlpha = 0.3f;
constexpr float pasteStateFlashAlpha = 0.35f;
constexpr float resetFlashAlpha = 0.3f;

// The box drops from just above the button, so it overlaps the button's lower edge.
constexpr int menuLiftPx = 12;
} // namespace

//==============================================================================
void BravikPorviscoAudioProcessorEditor::setupStateMenus()
{
    slotAButton.onRightClick = [this] (const juce::MouseEvent&) { openStateMenu (0, slotAButton); };
    slotBButton.onRightClick = [this] (const juce::MouseEvent&) { openStateMenu (1, slotBButton); };
}

void BravikPorviscoAudioProcessorEditor::openStateMenu (int slot, BarButton& slotButton)
{
    if (isClosing)
        return;

    slot = juce::jlimit (0, 1, slot);

    // Any box still held goes, also one already hidden and on its way out.
    closeStateMenu();
    closePresetCallout();

    // Decided now: a copy made in another window while the menu is open shows at its next opening.
    const auto canPaste = StateClipboard::getInstance().holdsValidBlock();

    // The window may close while the menu is open: then a row does nothing.
    const auto forThisSlot = [this, slot] (void (BravikPorviscoAudioProcessorEditor::*action) (int)) {
        return whileOpen<> ([slot, action] (auto& editor) { (editor.*action) (slot); });
    };

    auto menu = std::make_unique<KamStateMenu> (slot == 1 ? "Copy B to A" : "Copy A to B",
                                                canPaste,
                                                forThisSlot (&BravikPorviscoAudioProcessorEditor::copySlotToOther),
                                                forThisSlot (&BravikPorviscoAudioProcessorEditor::copySlotState),
                                                forThisSlot (&BravikPorviscoAudioProcessorEditor::pasteSlotState),
                                                forThisSlot (&BravikPorviscoAudioProcessorEditor::resetSlot));

    stateMenuBox.launch (std::move (menu), slotButton.getBounds().translated (0, -menuLiftPx), *this, panelAnimator);
    restackOverlays();
}

//==============================================================================
// The menu's rows. A failed action shows nothing.

void BravikPorviscoAudioProcessorEditor::copySlotToOther (int slot)
{
    const auto other = 1 - slot;

    if (copySlotSafely (slot, other))
    {
        showSlot (other);
        flashSlotButton (other);
    }
}

void BravikPorviscoAudioProcessorEditor::copySlotState (int slot)
{
    if (copySlotStateToClipboard (slot))
        flashButton (slotButton (slot), copyStateFlashAlpha);
}

void BravikPorviscoAudioProcessorEditor::pasteSlotState (int slot)
{
    if (pasteStateIntoSlot (slot))
        flashButton (slotButton (slot), pasteStateFlashAlpha);
}

void BravikPorviscoAudioProcessorEditor::resetSlot (int slot)
{
    if (audioProcessor.resetSlotToDefault (slot))
    {
        showSlot (slot);
        flashButton (slotButton (slot), resetFlashAlpha);
    }
}

BarButton& BravikPorviscoAudioProcessorEditor::slotButton (int slot) { return slot == 1 ? slotBButton : slotAButton; }

bool BravikPorviscoAudioProcessorEditor::copySlotSafely (int fromSlot, int toSlot)
{
    // A copy allocates (the state block, the name), and runs out of memory as std::bad_alloc:
    // that is a failed copy, which must not reach the host.
    try
    {
        return audioProcessor.copySlot (fromSlot, toSlot);
    }
    catch (const std::bad_alloc&)
    {
        return false;
    }
}

//==============================================================================
bool BravikPorviscoAudioProcessorEditor::copySlotStateToClipboard (int slot)
{
    // Everything from the processor, read together: the window's mirror may lag behind a host
    // restore, and a baseline it worked out itself would not belong to the block.
    StateClipboard::Contents contents;

    if (! audioProcessor.getSlotContents (juce::jlimit (0, 1, slot), contents))
        return false;

    StateClipboard::getInstance().store (contents);
    return true;
}

bool BravikPorviscoAudioProcessorEditor::pasteStateIntoSlot (int slot)
{
    slot = juce::jlimit (0, 1, slot);
    const auto contents = StateClipboard::getInstance().read();

    // The block may come from another instance: it is checked before anything changes.
    if (! BravikPorviscoAudioProcessor::isValidStateBlock (contents.block) || ! audioProcessor.setSlotContents (slot, contents))
        return false;

    showSlot (slot);
    return true;
}
