/*
 * Three show functions each build a dialog content and hand it to showModalContent with a wiring
 * function and a result adapter. The wiring function connects the content's buttons to the close
 * function: confirm answers 1 and cancel answers 0. It also gives the host the content's look and
 * feel and prepares any text field. The result adapter turns the closing answer into the caller's
 * callback, adding the field's text for the two prompts. Wiring and adapters check the content's
 * class with dynamic_cast, so a mismatched content is left unwired and yields an empty text.
 */
#include "Dialogs.h"

#include "ConfirmContent.h"
#include "PresetNameContent.h"
#include "ShowModalContent.h"

namespace KamDialog
{
namespace
{
using CloseFunction = std::function<void (int)>;

// The least a dialog grown for a long message leaves of the window above and below it.
constexpr int windowMargin = 12;

//==============================================================================
// Wiring: each does nothing for a content of another class or without a host.

void wireButtons (BarButton& confirm, BarButton& cancel, KamModalContent& content, juce::Component& host, const CloseFunction& close)
{
    // Each button holds its own copy of close; the answer is 1 for confirm and 0 for cancel.
    confirm.onClick = [close] { close (1); };
    cancel.onClick = [close] { close (0); };
    // The host draws with the content's look and feel, so the dialog and its dimming share one
    // style.
    host.setLookAndFeel (&content.getDialogLookAndFeel());
}

void wireConfirmContent (KamModalContent* content, juce::Component* host, CloseFunction close)
{
    // dynamic_cast gives null for any other content class, and then nothing is wired.
    if (auto* question = dynamic_cast<ConfirmContent*> (content); question != nullptr && host != nullptr)
        wireButtons (question->getConfirmButton(), question->getCancelButton(), *question, *host, close);
}

void wireTextInputContent (KamModalContent* content, juce::Component* host, CloseFunction close)
{
    auto* prompt = dynamic_cast<TextInputContent*> (content);

    if (prompt == nullptr || host == nullptr)
        return;

    wireButtons (prompt->getConfirmButton(), prompt->getCancelButton(), *prompt, *host, close);
    // The field gets the focus, since the buttons never take it.
    prompt->getTextEditor().grabKeyboardFocus();

    // Return closes with 1 only when the content asks for it; otherwise onSubmit is left unset.
    if (prompt->returnKeyConfirms())
        prompt->onSubmit = [close] { close (1); };
}

void wirePresetNameContent (KamModalContent* content, juce::Component* host, CloseFunction close)
{
    auto* prompt = dynamic_cast<PresetNameContent*> (content);

    if (prompt == nullptr || host == nullptr)
        return;

    // A one-line prompt: Return in the field submits. Typing replaces the suggested name.
    wireTextInputContent (prompt, host, std::move (close));
    // The select-all comes after the wiring grabs the focus, so the first keystroke replaces the
    // whole suggested name.
    prompt->getTextEditor().selectAll();
}

//==============================================================================
// Result adapters: the content's answer to the caller's callback, when there is one.

void deliverConfirmResult (const QuestionCallback& onResult, int result)
{
    // A null callback is allowed: the answer is then dropped.
    if (onResult != nullptr)
        onResult (result);
}

// The field's text when the content is of the expected class, else an empty text.
template<typename ExpectedContent>
void deliverTextResult (const TextPromptCallback& onResult, KamModalContent* content, int result)
{
    if (onResult == nullptr)
        return;

    auto* prompt = dynamic_cast<ExpectedContent*> (content);
    // The text is read even for answer 0, so a cancelled prompt still passes its field's text.
    onResult (result, prompt != nullptr ? prompt->getTextEditor().getText() : juce::String());
}

void deliverTextInputResult (const TextPromptCallback& onResult, KamModalContent* content, int result)
{
    deliverTextResult<TextInputContent> (onResult, content, result);
}

void deliverPresetNameResult (const TextPromptCallback& onResult, KamModalContent* content, int result)
{
    deliverTextResult<PresetNameContent> (onResult, content, result);
}
} // namespace

//==============================================================================
void showConfirmDialog (juce::Component* owner, const juce::String& title, const juce::String& message,
                        const juce::String& confirmText, const juce::String& cancelText, QuestionCallback onResult)
{
    auto content = std::make_unique<ConfirmContent> (title, message, confirmText, cancelText);

    if (owner != nullptr)
        content->keepWithinHeight (owner->getHeight() - 2 * windowMargin);

    showModalContent (owner, std::move (content), wireConfirmContent,
                      [onResult = std::move (onResult)] (KamModalContent*, int result) { deliverConfirmResult (onResult, result); });
}

void showPresetNameDialog (juce::Component* owner, const juce::String& title, const juce::String& message,
                           const juce::String& initialText, TextPromptCallback onResult)
{
    showModalContent (owner, std::make_unique<PresetNameContent> (title, message, initialText), wirePresetNameContent,
                      [onResult = std::move (onResult)] (KamModalContent* content, int result) { deliverPresetNameResult (onResult, content, result); });
}

void showTextInputDialog (juce::Component* owner, const juce::String& title, const juce::String& message,
                          const juce::String& initialText, TextPromptCallback onResult)
{
    showModalContent (owner, std::make_unique<TextInputContent> (title, message, initialText, false), wireTextInputContent,
                      [onResult = std::move (onResult)] (KamModalContent* content, int result) { deliverTextInputResult (onResult, content, result); });
}
} // namespace KamDialog
