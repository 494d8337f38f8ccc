#pragma once

#include "lookandfeel/KamGlobalLNF.h"

namespace KamDialog
{
/** The look of the in-window dialogs, set on each dialog's host so the content and all its
    children find it: the embedded fonts of KamGlobalLNF, a text field with corners of 12 that
    shows a white 2 px outline only while it has the keyboard focus, and no window frame or title
    bar should a dialog ever sit in a window of its own. */
class LookAndFeel : public KamGlobalLNF
{
public:
    LookAndFeel() = default;

    /** The field's background colour (TextEditor::backgroundColourId) with corners of 12. */
    void fillTextEditorBackground (juce::Graphics&, int width, int height, juce::TextEditor&) override;

    /** A white 2 px outline with corners of 12 while the field or a child of it has the focus. */
    void drawTextEditorOutline (juce::Graphics&, int width, int height, juce::TextEditor&) override;

    void drawResizableWindowBorder (juce::Graphics&, int, int, const juce::BorderSize<int>&, juce::ResizableWindow&) override {}
    void drawDocumentWindowTitleBar (juce::DocumentWindow&, juce::Graphics&, int, int, int, int, const juce::Image*, bool) override {}

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (LookAndFeel)
};
} // namespace KamDialog
