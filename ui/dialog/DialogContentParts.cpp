/*
 * Shared building blocks for the dialog contents. The add functions style and attach the header
 * labels and the buttons once, at construction. The layout functions are meant for a content's
 * resized and place the header row and the buttons from the content's current size. Every size and
 * gap comes from the constants below, so all dialogs built with these helpers line up alike.
 */
#include "DialogContentParts.h"

#include "MeasureTextWidth.h"
#include "lookandfeel/EmbeddedFonts.h"
#include "lookandfeel/Palette.h"

namespace KamDialog
{
namespace
{
constexpr int rowX = 12;
constexpr int rowY = 6;
constexpr int buttonWidth = 128;
constexpr int buttonHeight = 32;
constexpr int buttonGap = 20;
constexpr int buttonsAboveBottom = 44;

// Adds the label first, then styles it; the text is set without notifying listeners.
void addLabel (juce::Component& content, juce::Label& label, const juce::String& text, const juce::Font& font,
               juce::Colour colour, juce::Justification justification)
{
    content.addAndMakeVisible (label);
    label.setText (text, juce::dontSendNotification);
    label.setFont (font);
    label.setColour (juce::Label::textColourId, colour);
    label.setJustificationType (justification);
}
} // namespace

void addHeaderAndMessage (juce::Component& content, juce::Label& prefix, juce::Label& title, juce::Label& message,
                          const juce::String& titleText, const juce::String& messageText)
{
    addLabel (content, prefix, "kamVOX  |", fontBold (16.0f), colourOffWhite(), juce::Justification::centredLeft);
    addLabel (content, title, titleText, fontMedium (16.0f), colourOffWhite(), juce::Justification::centredLeft);
    // The message alone uses the font with fallback, white rather than off-white, centred.
    addLabel (content, message, messageText, fontMediumWithFallback (16.0f), juce::Colours::white, juce::Justification::centred);
}

void addDialogButton (juce::Component& content, BarButton& button)
{
    // The buttons never take the keyboard focus: no focus ring could show which one has it, and
    // Return answers for the dialog, not for a button the user cannot see is chosen.
    content.addAndMakeVisible (button);
    button.setWantsKeyboardFocus (false);
    // Built from the name rather than the current text, so calling this again still gives the
    // upper-case name.
    button.setButtonText (button.getName().toUpperCase());
    button.setFilledStyle();
    button.enableRoleColours();
    button.setForceLightText (true);
}

void layoutHeaderRow (juce::Label& prefix, juce::Label& title, int contentWidth, int rowHeight)
{
    // Example: a content 480 wide gives a 456 row. A prefix measured at 80 puts the title at x 92,
    // 376 wide. The jmax keeps the row at 0 for contents narrower than 24.
    const auto rowWidth = juce::jmax (0, contentWidth - 2 * rowX);
    const auto prefixWidth = juce::jmin (rowWidth, measureTextWidth (prefix.getText(), prefix.getFont()));

    prefix.setBounds (rowX, rowY, prefixWidth, rowHeight);
    title.setBounds (rowX + prefixWidth, rowY, rowWidth - prefixWidth, rowHeight);
}

void layoutDialogButtons (BarButton& confirm, BarButton& cancel, int contentWidth, int contentHeight)
{
    // Example: a content 180 tall puts the buttons' top at 136, leaving 12 below them.
    const auto y = contentHeight - buttonsAboveBottom;

    // Visibility alone decides the layout; a content hides the cancel button to get a single
    // centred one.
    if (! cancel.isVisible())
    {
        // Example: 480 wide gives x 176.
        confirm.setBounds ((contentWidth - buttonWidth) / 2, y, buttonWidth, buttonHeight);
        return;
    }

    // Example: 480 wide gives (480 - 276) / 2 = 102, so confirm is at 102 and cancel at 250.
    const auto x = (contentWidth - (2 * buttonWidth + buttonGap)) / 2;
    confirm.setBounds (x, y, buttonWidth, buttonHeight);
    cancel.setBounds (x + buttonWidth + buttonGap, y, buttonWidth, buttonHeight);
}
} // namespace KamDialog
