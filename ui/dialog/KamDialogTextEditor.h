#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

namespace KamDialog
{
/** The dialogs' text field: a juce::TextEditor whose Return can be taken over by the dialog.

    With onReturnPressed set, plain Return in a single-line field calls it, posted to the next pass
    of the message loop: the call usually closes the dialog and so deletes this field, which must
    not happen while JUCE is still inside the field's key handler. Without it the field does what
    juce::TextEditor does (its listeners and onReturnKey hear of it, likewise posted).
*/
class KamDialogTextEditor : public juce::TextEditor
{
public:
    KamDialogTextEditor() = default;

    std::function<void()> onReturnPressed;

    void returnPressed() override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KamDialogTextEditor)
};
} // namespace KamDialog
