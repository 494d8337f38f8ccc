/*
 * Draws the dialogs' text fields as rounded boxes: the background fills with the field's own
 * colour, and the outline shows only while the keyboard focus is in the field.
 */
#include "KamDialogLookAndFeel.h"

#include "lookandfeel/Palette.h"

namespace KamDialog
{

void LookAndFeel::fillTextEditorBackground (juce::Graphics& g, int width, int height, juce::TextEditor& textEditor)
{
    g.setColour (textEditor.findColour (juce::TextEditor::backgroundColourId));
    g.fillRoundedRectangle (0.0f, 0.0f, (float) width, (float) height, kitCornerRadius);
}

void LookAndFeel::drawTextEditorOutline (juce::Graphics& g, int width, int height, juce::TextEditor& textEditor)
{
    if (! textEditor.hasKeyboardFocus (true))
        return;

    g.setColour (juce::Colours::white);
    g.drawRoundedRectangle (0.5f, 0.5f, (float) width - 1.0f, (float) height - 1.0f, kitCornerRadius, 2.0f);
}
} // namespace KamDialog
