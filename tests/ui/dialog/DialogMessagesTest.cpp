#include "dialog/Dialogs.h"
#include "dialog/EmbeddedDialogHost.h"
#include "dialog/MessageLabel.h"
#include "dialog/PresetNameContent.h"

#include "DialogChildren.h"
#include "DialogMessageCheck.h"
#include "DialogOwnerStandIn.h"
#include "LongestDialogMessages.h"
#include "PixelProbe.h"

#include <gtest/gtest.h>

namespace Longest = LongestDialogMessages;

namespace
{
// Questions and messages as the window shows them, in the 512 x 528 window's stand-in.
class DialogMessagesTest : public ::testing::Test
{
protected:
    /** Shows a question with the message; true when it shows it whole. */
    ::testing::AssertionResult show (const juce::String& title, const juce::String& message, const juce::String& confirmText = "OK", const juce::String& cancelText = {})
    {
        KamDialog::showConfirmDialog (&owner, title, message, confirmText, cancelText, {});
        return showsMessageWhole (owner, message);
    }

    juce::Component& content() const { return *dynamic_cast<KamDialog::EmbeddedDialogHost&> (*owner.getTopDialogHost()).getContent(); }
    juce::Rectangle<int> contentBounds() const { return owner.getLocalArea (&content(), content().getLocalBounds()); }
    KamDialog::MessageLabel& messageLabel (const juce::String& message) const { return dynamic_cast<KamDialog::MessageLabel&> (DialogChildren::label (content(), message)); }

    void closeDialog() { owner.removeDialogHost (owner.getTopDialogHost()); }

    DialogOwnerStandIn owner;
};
} // namespace

//==============================================================================
TEST_F (DialogMessagesTest, TheLongestMessageOfEachQuestionShowsWholeInsideTheWindow)
{
    // A preset name of 64 characters, a folder path of 260, their words or folders of every
    // length, in the widest Latin letter, a Chinese character, and one no font here has.
    const struct
    {
        const char* title;
        std::function<juce::String (juce::juce_wchar, int)> message;
        const char* confirm;
        const char* cancel;
    } dialogs[] = {
        { "Save Failed", [] (auto letter, int length) { return Longest::saveFailed (Longest::presetName (letter, length), Longest::userFolder (letter, length)); }, "OK", "" },
        { "Overwrite Preset", [] (auto letter, int length) { return Longest::overwriteQuestion (Longest::presetName (letter, length)); }, "Overwrite", "Cancel" },
        { "Delete Preset", [] (auto letter, int length) { return Longest::deleteQuestion ("User/" + Longest::presetName (letter, length)); }, "Delete", "Cancel" },
        // A preset put into folders of its own by hand, as deep as a path goes.
        { "Delete Preset", [] (auto letter, int length) { return Longest::deleteQuestion (Longest::deepDisplayName (letter, length)); }, "Delete", "Cancel" },
    };

    for (const auto& dialog : dialogs)
    {
        for (const auto letter : { (juce::juce_wchar) 'W', (juce::juce_wchar) 0x6f22, (juce::juce_wchar) 0x1f3b8 })
        {
            for (const auto length : Longest::runLengths())
            {
                const auto message = dialog.message (letter, length);
                EXPECT_TRUE (show (dialog.title, message, dialog.confirm, dialog.cancel)) << message;
                closeDialog();
            }
        }
    }
}

TEST_F (DialogMessagesTest, MessagesThatFitKeepTheUsualSizeAndLayout)
{
    const std::pair<const char*, juce::String> messages[] = {
        { "Invalid Name", "Preset name is invalid." },
        { "Invalid Name", "Preset name is reserved on Windows." },
        { "Delete Preset", "Factory presets cannot be deleted." },
        { "Delete Preset", "Only user presets can be deleted." },
        { "Delete Failed", "The preset file could not be found." },
        { "Delete Failed", "Could not delete the preset file." },
        { "Overwrite Preset", Longest::overwriteQuestion ("Fat Solo") },
        { "Delete Preset", Longest::deleteQuestion ("User/Fat Solo") },
        // Four lines: as many as the usual size holds.
        { "Save Failed", "Could not write the preset file.\n\nThe folder \"/home/k/.config/kamVOX/PORVISCO/Presets/User\"\ndoes not exist." },
    };

    for (const auto& [title, message] : messages)
    {
        EXPECT_TRUE (show (title, message)) << message;
        EXPECT_EQ (contentBounds(), juce::Rectangle<int> (16, 174, 480, 180)) << message;
        EXPECT_EQ (messageLabel (message).getBounds(), juce::Rectangle<int> (14, 46, 452, 68)) << message;
        closeDialog();
    }
}

TEST_F (DialogMessagesTest, AMessageTallerThanTheWindowShowsItsFirstAndLastLines)
{
    // A folder path far longer than Windows allows, as a Linux home may have: the dialog as tall
    // as the window leaves room for, the message without the lines in its middle.
    const auto folder = "/home/" + juce::String::repeatedString ("deep/", 800) + "kamVOX/PORVISCO/Presets/User";
    const auto message = Longest::saveFailed ("Fat Solo", folder);
    EXPECT_FALSE (show ("Save Failed", message));

    EXPECT_EQ (contentBounds(), juce::Rectangle<int> (16, 12, 480, 504));
    auto& label = messageLabel (message);
    const auto lines = label.getShownLines();
    EXPECT_EQ (lines.size(), (label.getHeight() - 2) / 16);
    EXPECT_EQ (lines[0], "Could not write the preset file.");
    EXPECT_TRUE (lines.contains (juce::String::fromUTF8 ("\xe2\x80\xa6")));
    EXPECT_TRUE (message.endsWith (lines[lines.size() - 1]));
    EXPECT_TRUE (label.getLocalBounds().contains (PixelProbe::paintedArea (label)));
}

TEST (DialogMessagesPromptTest, TheNamePromptsMessageFitsItsLabel)
{
    // The one message the name prompt shows.
    KamDialog::PresetNameContent prompt ("Save Preset", "Enter a name for the new preset", "My Preset");
    auto& label = DialogChildren::label (prompt, "Enter a name for the new preset");
    EXPECT_TRUE (label.getLocalBounds().contains (PixelProbe::paintedArea (label)));
    EXPECT_TRUE (prompt.getLocalBounds().contains (label.getBounds()));
}
