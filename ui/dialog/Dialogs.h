#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

/*  The dialogs the window asks its questions with. Each shows over the owner (the plug-in window,
    a juce::Component that is a DialogHostOwner) and returns at once; on the message thread the
    dialog is on screen when the call returns. The answer (1 confirm, 0 cancel) reaches the
    callback once, on the message thread, while the dialog still shows (see showModalContent);
    a button answers inside its click, a key a moment later. An empty callback just closes the
    dialog. Off the message thread, or without an owner, nothing shows and nothing is called.

    Button texts show in upper case.
*/

namespace KamDialog
{
/** The answer to a question: 1 confirm, 0 cancel. */
using QuestionCallback = std::function<void (int result)>;

/** The answer to a text prompt, with the field's text as it stands (on cancel too). */
using TextPromptCallback = std::function<void (int result, const juce::String& text)>;

/** A question or message: 1 for the confirm button or Return, 0 for the cancel button or Esc. An
    empty confirm text reads "OK"; an empty cancel text shows the confirm button alone. A message
    longer than the usual size holds makes the dialog taller, up to 12 pixels short of the owner's
    top and bottom; see ConfirmContent. */
void showConfirmDialog (juce::Component* owner, const juce::String& title, const juce::String& message,
                        const juce::String& confirmText, const juce::String& cancelText, QuestionCallback onResult);

/** A one-line name prompt with the initial text selected, so typing replaces it: (1, text) for
    "CONFIRM" or Return in the field, (0, text) for "CANCEL" or Esc while the field does not have
    the keyboard focus (the field keeps Esc to itself). */
void showPresetNameDialog (juce::Component* owner, const juce::String& title, const juce::String& message,
                           const juce::String& initialText, TextPromptCallback onResult);

/** A prompt for several lines: Return in the field starts a new line; "CONFIRM" or Ctrl+Return
    confirms, "CANCEL" or Esc on the dialog cancels. */
void showTextInputDialog (juce::Component* owner, const juce::String& title, const juce::String& message,
                          const juce::String& initialText, TextPromptCallback onResult);
} // namespace KamDialog
