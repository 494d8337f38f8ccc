#include "dialog/MessageLabel.h"
#include "dialog/MessageLines.h"
#include "lookandfeel/EmbeddedFonts.h"

#include "LongestDialogMessages.h"
#include "PixelProbe.h"

#include <gtest/gtest.h>

using KamDialog::MessageLabel;

namespace
{
// Set up as a question's message: 452 x 68 at the usual size.
void setUp (juce::Label& label, const juce::String& text, int height = 68)
{
    label.setText (text, juce::dontSendNotification);
    label.setFont (fontMediumWithFallback (16.0f));
    label.setColour (juce::Label::textColourId, juce::Colours::white);
    label.setJustificationType (juce::Justification::centred);
    label.setSize (452, height);
}

const juce::String ellipsis = juce::String::fromUTF8 ("\xe2\x80\xa6");
} // namespace

//==============================================================================
TEST (MessageLabelTest, AMessageThatFitsDrawsAsAPlainLabelDrawsIt)
{
    // The window's messages that fit the usual size, on one line or on the lines given.
    const juce::String messages[] = {
        "Preset name is reserved on Windows.",
        "\"Fat Solo\" already exists. Overwrite it?",
        "Are you sure you want to permanently delete\n\"User/Fat Solo\"?",
        juce::String::fromUTF8 ("Are you sure you want to permanently delete\n\"User/\xc3\xbc"
                                "berdrive \xc3\xb1 \xe6\x97\xa5\xe6\x9c\xac \xe2\x9c\x93\"?"),
        "Factory presets cannot be deleted.",
    };

    for (const auto& message : messages)
    {
        MessageLabel label;
        juce::Label plain;
        setUp (label, message);
        setUp (plain, message);

        EXPECT_TRUE (PixelProbe::imagesMatch (PixelProbe::snapshotOf (label), PixelProbe::snapshotOf (plain))) << message;
        EXPECT_EQ (label.getShownLines(), juce::StringArray::fromLines (message));
        EXPECT_LE (label.getHeightToShowAll (452), 68) << message;
    }
}

TEST (MessageLabelTest, AsTallAsItAsksForItShowsEveryLineAndShorterTheFirstAndLast)
{
    const auto message = LongestDialogMessages::saveFailed (LongestDialogMessages::presetName ('W', 64), LongestDialogMessages::userFolder ('W', 15));
    MessageLabel label;
    setUp (label, message);

    const auto allLines = KamDialog::wrapMessageLines (message, label.getFont(), 442.0f);
    const auto height = label.getHeightToShowAll (452);
    EXPECT_EQ (height, allLines.size() * 16 + 2);

    // Each line of a taller label in the text's order; three lines shorter, the first and the last
    // lines show, with "…" in place of the four between. The text stays the message as given.
    for (const auto& [labelHeight, expected] : { std::pair (height, allLines), std::pair (height - 48, KamDialog::keepFirstAndLastLines (allLines, allLines.size() - 3)) })
    {
        label.setSize (452, labelHeight);
        EXPECT_EQ (label.getShownLines(), expected) << labelHeight;
        EXPECT_TRUE (label.getLocalBounds().contains (PixelProbe::paintedArea (label))) << labelHeight;
        EXPECT_EQ (label.getText(), message);
    }

    EXPECT_TRUE (label.getShownLines().contains (ellipsis));
    EXPECT_EQ (label.getShownLines()[0], "Could not write the preset file.");
    EXPECT_TRUE (message.endsWith (label.getShownLines()[allLines.size() - 4]));
}
