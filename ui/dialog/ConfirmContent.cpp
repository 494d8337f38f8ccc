#include "ConfirmContent.h"

#include "DialogContentParts.h"
#include "lookandfeel/EmbeddedFonts.h"

namespace KamDialog
{
ConfirmContent::ConfirmContent (const juce::String& title, const juce::String& message, const juce::String& confirmText, const juce::String& cancelText)
    : confirmButton (confirmText.isNotEmpty() ? confirmText : "OK", fontMedium (16.0f)),
      cancelButton (cancelText.isNotEmpty() ? cancelText : "CANCEL", fontMedium (16.0f))
{
    addHeaderAndMessage (*this, prefixLabel, titleLabel, messageLabel, title, message);
    addDialogButton (*this, confirmButton);
    addDialogButton (*this, cancelButton);

    if (cancelText.isEmpty())
        cancelButton.setVisible (false);

    setSize (480, 180);
}

void ConfirmContent::resized()
{
    const auto width = getWidth(), height = getHeight();
    const auto headerBottom = juce::jmin (height, 40);

    layoutHeaderRow (prefixLabel, titleLabel, width, juce::jmax (0, headerBottom - 12));

    // Below a short content the message shrinks with it; otherwise it keeps 68 pixels.
    const auto below = height - headerBottom;
    messageLabel.setBounds (14, headerBottom + 6, juce::jmax (0, width - 28), juce::jmax (0, below < 80 ? below - 12 : 68));

    layoutDialogButtons (confirmButton, cancelButton, width, height);
}
} // namespace KamDialog
