/*
 * Maps key presses to the editor's command ids and forwards a match to the editor, unless a
 * focused text field, an open dialog or the processor's shortcut switch holds the keys back.
 */
#include "InfoKeyListener.h"

#include "BravikPorviscoAudioProcessorEditor.h"
#include "dialog/IsTextEditorFocused.h"

InfoKeyListener::InfoKeyListener (BravikPorviscoAudioProcessorEditor& editorToCommand, const BravikPorviscoAudioProcessor& processorOfEditor)
    : editor (&editorToCommand), processor (processorOfEditor)
{
}

int InfoKeyListener::commandFor (const juce::KeyPress& key)
{
    // Lower-casing the typed character lets "I" and "i" reach the same command.
    switch (juce::CharacterFunctions::toLowerCase (key.getTextCharacter()))
    {
        case 'i':
            return toggleAdvancedPanelCommand;
        case 'a':
            return switchSlotCommand;
        case 'b':
            return toggleBypassCommand;
        case 'c':
            return copySlotCommand;
        case 'p':
            return togglePresetBrowserCommand;
        default:
            break;
    }

    // Arrows count as shortcuts only with Shift held; without it they pass on.
    if (! key.getModifiers().isShiftDown())
        return 0;

    if (key.getKeyCode() == juce::KeyPress::rightKey)
        return nextPresetCommand;

    if (key.getKeyCode() == juce::KeyPress::leftKey)
        return previousPresetCommand;

    return 0;
}

bool InfoKeyListener::keyPressed (const juce::KeyPress& key, juce::Component*)
{
    // The SafePointer is null once the editor is deleted; returning false hands the key on.
    if (editor == nullptr || KamDialog::isTextEditorFocused() || editor->getDialogHostCount() > 0 || ! processor.areUiShortcutsEnabled())
        return false;

    const auto command = commandFor (key);

    if (command == 0)
        return false;

    editor->handleCommandMessage (command);
    return true;
}

// Key releases are never consumed.
bool InfoKeyListener::keyStateChanged (bool, juce::Component*) { return false; }
