// What the window does with clicks and keys.

#include "BravikPorviscoAudioProcessorEditor.h"

#include "lookandfeel/Palette.h"

void BravikPorviscoAudioProcessorEditor::buttonClicked (juce::Button*)
{
    // Knobs, sliders and switches act through their parameter attachments; the top bar's and
    // the panels' buttons get their reactions with the window's input handling.
}

void BravikPorviscoAudioProcessorEditor::updateShortcutsButton()
{
    const auto on = audioProcessor.areUiShortcutsEnabled();
    shortcutsButton.setToggleState (on, juce::dontSendNotification);
    shortcutsButton.setCustomColours (on ? colourAccentPink() : colourCharcoal(), juce::Colours::white);
}
