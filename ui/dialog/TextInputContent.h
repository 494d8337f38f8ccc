#pragma once

#include "BarButton.h"
#include "KamDialogTextEditor.h"
#include "KamModalContent.h"

#include <functional>

namespace KamDialog
{
/** A prompt for a text, 480 x 384: the header row, the message, a text field and the buttons
    "CONFIRM" and "CANCEL".

    With `returnConfirms` the field is a single line and Return in it submits (onSubmit, called
    on the message loop's next pass); otherwise it takes several word-wrapped lines, Return starts
    a new one, and plain Return on the dialog does not confirm.
*/
class TextInputContent : public KamModalContent
{
public:
    TextInputContent (const juce::String& title, const juce::String& message, const juce::String& initialText, bool returnConfirms);
    ~TextInputContent() override = default;

    /** Called when Return in a single-line field submits. */
    std::function<void()> onSubmit;

    KamDialogTextEditor& getTextEditor() noexcept { return textEditor; }
    BarButton& getConfirmButton() noexcept { return confirmButton; }
    BarButton& getCancelButton() noexcept { return cancelButton; }

    bool returnKeyConfirms() const override { return returnConfirms; }
    void resized() override;

protected:
    juce::Label prefixLabel, titleLabel, messageLabel;
    KamDialogTextEditor textEditor;
    BarButton confirmButton, cancelButton;

private:
    const bool returnConfirms;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TextInputContent)
};
} // namespace KamDialog
