#include "KamDialogTextEditor.h"

namespace KamDialog
{
void KamDialogTextEditor::returnPressed()
{
    if (onReturnPressed == nullptr)
    {
        juce::TextEditor::returnPressed();
        return;
    }

    auto submit = [safeThis = juce::Component::SafePointer<KamDialogTextEditor> (this)] {
        if (safeThis == nullptr || safeThis->onReturnPressed == nullptr)
            return;

        // A copy: the call may delete this field, and the function with it.
        const auto call = safeThis->onReturnPressed;
        call();
    };

    juce::MessageManager::callAsync (std::move (submit));
}
} // namespace KamDialog
