/*
 * Builds the text prompt: a header and message, a styled text field, and confirm and cancel
 * buttons. One flag decides whether the field is a single line that submits on Return or a
 * word-wrapped multi-line one. The constructor fixes the field's look and Return handling. resized
 * places the field under the message and above the buttons, sizing it by the same flag.
 */
#include "TextInputContent.h"

#include "DialogContentParts.h"
#include "lookandfeel/EmbeddedFonts.h"
#include "lookandfeel/Palette.h"

namespace KamDialog
{
namespace
{
// As wide as the field's corner radius.
constexpr int textInset = 12;
} // namespace

TextInputContent::TextInputContent (const juce::String& title, const juce::String& message, const juce::String& initialText, bool shouldReturnConfirm)
    : confirmButton ("CONFIRM", fontMedium (16.0f)),
      cancelButton ("CANCEL", fontMedium (16.0f)),
      returnConfirms (shouldReturnConfirm)
{
    addHeaderAndMessage (*this, prefixLabel, titleLabel, messageLabel, title, message);

    addAndMakeVisible (textEditor);
    // Both settings follow the flag together: a single-line field does not start a new line on
    // Return, so Return reaches onReturnPressed instead.
    textEditor.setMultiLine (! returnConfirms, true);
    textEditor.setReturnKeyStartsNewLine (! returnConfirms);
    textEditor.setFont (fontMediumWithFallback (16.0f));
    textEditor.setText (initialText, true);
    textEditor.setColour (juce::TextEditor::backgroundColourId, colourCharcoal());
    textEditor.setColour (juce::TextEditor::textColourId, juce::Colours::white);
    textEditor.setColour (juce::TextEditor::outlineColourId, juce::Colours::transparentBlack);
    textEditor.setColour (juce::TextEditor::focusedOutlineColourId, juce::Colours::transparentBlack);
    textEditor.setColour (juce::TextEditor::highlightColourId, colourAccentPink().withAlpha ((juce::uint8) 0x42));
    textEditor.setColour (juce::TextEditor::highlightedTextColourId, juce::Colours::white);
    textEditor.setColour (juce::CaretComponent::caretColourId, colourAccentPink());
    textEditor.setColour (juce::ScrollBar::thumbColourId, juce::Colours::white.withAlpha ((juce::uint8) 0x80));
    textEditor.setColour (juce::ScrollBar::trackColourId, colourDarkGrey());
    textEditor.setJustification (juce::Justification::centred);
    textEditor.setPopupMenuEnabled (true);

    // Text scrolled along a long line stays clear of the field's rounded ends.
    textEditor.setBorder ({ 1, textInset, 1, textInset });

    addDialogButton (*this, confirmButton);
    addDialogButton (*this, cancelButton);

    // onSubmit is read when Return is pressed, not here, so a caller may set it after
    // construction.
    if (returnConfirms)
        textEditor.onReturnPressed = [this] {
            if (onSubmit != nullptr)
                onSubmit();
        };

    // This is the size of the full prompt; PresetNameContent sets its own smaller size in its
    // constructor.
    setSize (480, 384);
}

void TextInputContent::resized()
{
    const auto width = getWidth(), height = getHeight();
    // The header takes the top 48 px and the message up to 40 more, so in a 384 px content the
    // field starts at y 88.
    const auto headerBottom = juce::jmin (height, 48);
    const auto messageSpace = juce::jmin (height - headerBottom, 40);

    layoutHeaderRow (prefixLabel, titleLabel, width, juce::jmax (0, headerBottom - 12));
    messageLabel.setBounds (12, headerBottom + 6, juce::jmax (0, width - 24), juce::jmax (0, messageSpace - 12));

    auto fieldY = headerBottom + messageSpace;
    const auto rest = height - fieldY;
    // A single-line field is 32 px high, or less when under 32 px remain.
    auto fieldHeight = juce::jmin (rest, 32);

    if (! returnConfirms)
    {
        // A multi-line field leaves room above the buttons.
        fieldHeight = juce::jmin (rest, height - 160) - 12;
        fieldY += 6;
    }

    // The jmax guards keep bounds non-negative when the content is smaller than its parts.
    textEditor.setBounds (24, fieldY, juce::jmax (0, width - 48), juce::jmax (0, fieldHeight));
    layoutDialogButtons (confirmButton, cancelButton, width, height);
}
} // namespace KamDialog
