/*
 * Lays out the compact name prompt on top of TextInputContent's single-line setup. It uses a
 * smaller message font, then places the header row and the buttons, and puts the message and the
 * field as one block centred in the gap between them.
 */
#include "PresetNameContent.h"

#include "DialogContentParts.h"
#include "lookandfeel/EmbeddedFonts.h"

namespace KamDialog
{
PresetNameContent::PresetNameContent (const juce::String& title, const juce::String& message, const juce::String& initialText)
    : TextInputContent (title, message, initialText, true)
{
    setSize (480, 192);
    messageLabel.setFont (fontMediumWithFallback (15.0f));
}

void PresetNameContent::resized()
{
    const auto width = getWidth(), height = getHeight();
    const auto headerBottom = juce::jmin (height, 48);

    layoutHeaderRow (prefixLabel, titleLabel, width, juce::jmax (0, headerBottom - 12));
    layoutDialogButtons (confirmButton, cancelButton, width, height);

    // The 16-pixel message and the 32-pixel field below it, centred in the space between.
    const auto buttonsTop = confirmButton.getY();
    // The block is 60 px tall (message at +6, 16 high; field at +28, 32 high). A 100 px gap gives
    // a margin of 20 above it, and a gap under 60 gives 0.
    const auto margin = juce::jmax (0, (juce::jmax (0, buttonsTop - headerBottom) - 60) / 2);

    messageLabel.setBounds (12, headerBottom + 6 + margin, juce::jmax (0, width - 24), 16);
    textEditor.setBounds (24, headerBottom + 28 + margin, juce::jmax (0, width - 48), 32);
}
} // namespace KamDialog
