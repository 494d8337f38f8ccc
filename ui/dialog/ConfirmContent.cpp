#include "ConfirmContent.h"

#include "DialogContentParts.h"
#include "lookandfeel/EmbeddedFonts.h"

namespace KamDialog
{
namespace
{
constexpr int usualWidth = 480;
constexpr int usualHeight = 180;
constexpr int usualMessageHeight = 68;

int messageWidthFor (int contentWidth)
{
    return juce::jmax (0, contentWidth - 28);
}
} // namespace

ConfirmContent::ConfirmContent (const juce::String& title, const juce::String& message, const juce::String& confirmText, const juce::String& cancelText)
    : confirmButton (confirmText.isNotEmpty() ? confirmText : "OK", fontMedium (16.0f)),
      cancelButton (cancelText.isNotEmpty() ? cancelText : "CANCEL", fontMedium (16.0f))
{
    addHeaderAndMessage (*this, prefixLabel, titleLabel, messageLabel, title, message);
    addDialogButton (*this, confirmButton);
    addDialogButton (*this, cancelButton);

    if (cancelText.isEmpty())
        cancelButton.setVisible (false);

    // A message longer than the usual size holds makes the dialog taller by what it needs.
    const auto messageHeight = messageLabel.getHeightToShowAll (messageWidthFor (usualWidth));
    setSize (usualWidth, usualHeight + juce::jmax (0, messageHeight - usualMessageHeight));
}

void ConfirmContent::keepWithinHeight (int maximumHeight)
{
    if (getHeight() > maximumHeight)
        setSize (getWidth(), juce::jmax (usualHeight, maximumHeight));
}

void ConfirmContent::resized()
{
    const auto width = getWidth(), height = getHeight();
    const auto headerBottom = juce::jmin (height, 40);

    layoutHeaderRow (prefixLabel, titleLabel, width, juce::jmax (0, headerBottom - 12));

    // Below a short content the message shrinks with it; otherwise it has 68 pixels, and all
    // that a content taller than usual has more.
    const auto below = height - headerBottom;
    const auto messageHeight = below < 80 ? below - 12 : juce::jmax (usualMessageHeight, below - 72);
    messageLabel.setBounds (14, headerBottom + 6, messageWidthFor (width), juce::jmax (0, messageHeight));

    layoutDialogButtons (confirmButton, cancelButton, width, height);
}
} // namespace KamDialog
