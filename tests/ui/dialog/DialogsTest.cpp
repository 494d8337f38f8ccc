#include "dialog/Dialogs.h"
#include "dialog/EmbeddedDialogHost.h"
#include "dialog/KamDialogLookAndFeel.h"
#include "dialog/KamDialogTextEditor.h"
#include "lookandfeel/Palette.h"

#include "AnswerLog.h"
#include "DialogChildren.h"
#include "DialogOwnerStandIn.h"
#include "MessageLoop.h"
#include "PixelProbe.h"
#include "SyntheticMouse.h"

#include <gtest/gtest.h>

using KamDialog::EmbeddedDialogHost;

namespace
{
// The show functions over the window stand-in, with no display: buttons pressed by made-up mouse
// events, keys handed straight to the components' key handlers.
class DialogsTest : public ::testing::Test
{
protected:
    // Precondition: a dialog is showing and its top host is an EmbeddedDialogHost, because the
    // pointer from dynamic_cast is dereferenced unchecked.
    EmbeddedDialogHost& host() const { return *dynamic_cast<EmbeddedDialogHost*> (owner.getTopDialogHost()); }
    juce::Component& content() const { return *host().getContent(); }
    KamDialog::KamDialogTextEditor& field() const { return DialogChildren::field (content()); }

    void click (const juce::String& buttonName) const
    {
        // A press followed by a release at the same point makes one whole click, which is what the
        // click-answering tests count on.
        SyntheticMouse mouse (DialogChildren::button (content(), buttonName));
        mouse.press ({ 10.0f, 10.0f });
        mouse.release ({ 10.0f, 10.0f });
    }

    // Skips the window's key dispatch entirely. The result tells whether this one component
    // consumed the key.
    static bool press (juce::Component& component, int keyCode)
    {
        return component.keyPressed (juce::KeyPress (keyCode));
    }

    void showNamePrompt()
    {
        // The ASSERT in a void helper ends only this helper on failure, not the calling test.
        KamDialog::showPresetNameDialog (&owner, "Save Preset", "Enter a name for the new preset", "My Preset", log.prompt());
        ASSERT_EQ (owner.getDialogHostCount(), 1);
    }

    using Answers = AnswerLog::ResultsWithTexts;

    DialogOwnerStandIn owner;
    // Declared after owner, so the log is built over an owner that already exists and is destroyed
    // before it.
    AnswerLog log { owner };
};
} // namespace

//==============================================================================
TEST_F (DialogsTest, AButtonAnswersInsideItsClickWhileTheDialogStillShows)
{
    // Each case gives a way to show a dialog, the button to click, and the expected answer: 1 to
    // confirm, 0 to cancel, and for prompts the field's text even on cancel. The message case
    // passes empty button texts and still gets an OK button.
    const struct
    {
        const char* name;
        std::function<void (DialogOwnerStandIn&, AnswerLog&)> show;
        const char* button;
        int result;
        const char* text;
    } cases[] = {
        { "question, confirm", [] (auto& o, auto& l) { KamDialog::showConfirmDialog (&o, "Delete Preset", "Sure?", "Delete", "Cancel", l.question()); },
          "Delete", 1, "" },
        { "question, cancel", [] (auto& o, auto& l) { KamDialog::showConfirmDialog (&o, "Delete Preset", "Sure?", "Delete", "Cancel", l.question()); },
          "Cancel", 0, "" },
        { "message", [] (auto& o, auto& l) { KamDialog::showConfirmDialog (&o, "Save Failed", "Could not write the preset file.", "", "", l.question()); },
          "OK", 1, "" },
        { "name, confirm", [] (auto& o, auto& l) { KamDialog::showPresetNameDialog (&o, "Save Preset", "Enter a name", "My Preset", l.prompt()); },
          "CONFIRM", 1, "My Preset" },
        { "name, cancel", [] (auto& o, auto& l) { KamDialog::showPresetNameDialog (&o, "Save Preset", "Enter a name", "My Preset", l.prompt()); },
          "CANCEL", 0, "My Preset" },
        { "notes, confirm", [] (auto& o, auto& l) { KamDialog::showTextInputDialog (&o, "Notes", "Write it down", "one\ntwo", l.prompt()); },
          "CONFIRM", 1, "one\ntwo" },
    };

    for (const auto& c : cases)
    {
        // Cleared on each pass so that answers[0] is this case's answer.
        log.answers.clear();
        c.show (owner, log);
        ASSERT_EQ (owner.getDialogHostCount(), 1) << c.name;

        click (c.button);

        // ASSERT rather than EXPECT, because the next line reads answers[0].
        ASSERT_EQ (log.resultsWithTexts(), (Answers { { c.result, c.text } })) << c.name;
        // A count of 1 means the answer came while the dialog was still up, inside the click.
        EXPECT_EQ (log.answers[0].openDialogs, 1) << c.name;
        EXPECT_EQ (owner.getDialogHostCount(), 0) << c.name;
        // The host must also be gone from the owner's children, not just from its dialog count.
        EXPECT_EQ (owner.getNumChildComponents(), 0) << c.name;
    }
}

TEST_F (DialogsTest, ThePromptAnswersWithTheTextAsItStands)
{
    showNamePrompt();
    // Passing true sends the change notification, as typing would.
    field().setText ("Crunch", true);

    click ("CANCEL");
    // Cancel still carries the edited text, not the suggested name.
    EXPECT_EQ (log.resultsWithTexts(), (Answers { { 0, "Crunch" } }));
}

TEST_F (DialogsTest, WithoutACallbackADialogJustCloses)
{
    // With a null callback the button must still close the dialog.
    KamDialog::showConfirmDialog (&owner, "Save Failed", "Could not write the preset file.", "", "", nullptr);
    click ("OK");
    EXPECT_EQ (owner.getDialogHostCount(), 0);

    KamDialog::showPresetNameDialog (&owner, "Save Preset", "Enter a name", "My Preset", nullptr);
    // Return in the field answers on a later pass, so the loop is pumped until the host goes away.
    press (field(), juce::KeyPress::returnKey);
    EXPECT_TRUE (MessageLoop::pumpUntil ([this] { return owner.getDialogHostCount() == 0; }));
}

TEST_F (DialogsTest, TheHostAndEverythingInTheDialogTakeTheDialogsLook)
{
    showNamePrompt();
    // The content's own look. The host, the field and a button must each point to this same
    // object, compared by address.
    auto& look = dynamic_cast<KamDialog::KamModalContent&> (content()).getDialogLookAndFeel();

    EXPECT_EQ (&host().getLookAndFeel(), &look);
    EXPECT_EQ (&field().getLookAndFeel(), &look);
    EXPECT_EQ (&DialogChildren::button (content(), "CONFIRM").getLookAndFeel(), &look);

    // The suggested name is selected, so typing replaces it.
    EXPECT_EQ (field().getHighlightedRegion(), juce::Range<int> (0, 9));
}

//==============================================================================
TEST_F (DialogsTest, ReturnInTheNameFieldAnswersOnTheNextPassOfTheMessageLoop)
{
    // Setting the text before Return shows that the answer carries the text as typed.
    showNamePrompt();
    field().setText ("Crunch", true);

    // The answer deletes the field, so it must not come while the field's key handler runs.
    EXPECT_TRUE (press (field(), juce::KeyPress::returnKey));
    // Nothing yet: the field's handler only posted the submit.
    EXPECT_TRUE (log.answers.empty());
    ASSERT_EQ (owner.getDialogHostCount(), 1);

    // Pumping lets the posted submit run, answer and delete the dialog.
    MessageLoop::pumpFor (30);
    ASSERT_EQ (log.resultsWithTexts(), (Answers { { 1, "Crunch" } }));
    // A count of 1 shows that the posted answer still came before the host was removed.
    EXPECT_EQ (log.answers[0].openDialogs, 1);
    EXPECT_EQ (owner.getDialogHostCount(), 0);
}

TEST_F (DialogsTest, KeysClicksAndSubmitsTogetherAnswerOnce)
{
    // Each source as it reaches the dialog: Esc and Return on the host post their answers, Return
    // in the field posts its submit, a button answers inside its click. The first close counts.
    const struct
    {
        // A label used only in failure messages.
        const char* name;
        // Each input is a token matched in the loop below: "host Esc", "host Return", "field
        // Return", or anything else for a Cancel click.
        std::vector<const char*> inputs;
        Answers expected;
    } cases[] = {
        { "Esc, Return in the field, then Cancel clicked", { "host Esc", "field Return", "click CANCEL" }, { { 0, "My Preset" } } },
        { "Return in the field, then Esc", { "field Return", "host Esc" }, { { 1, "My Preset" } } },
        { "Esc, then Return in the field", { "host Esc", "field Return" }, { { 0, "My Preset" } } },
        { "Return in the field twice", { "field Return", "field Return" }, { { 1, "My Preset" } } },
        { "Return on the host, then in the field", { "host Return", "field Return" }, { { 1, "My Preset" } } },
    };

    for (const auto& c : cases)
    {
        log.answers.clear();
        showNamePrompt();

        // All inputs go in before any pumping, so the answers they post queue up behind one
        // another.
        for (const juce::String input : c.inputs)
        {
            // Esc and Return on the host go to the host's own handler, while Return in the field
            // goes to the field's.
            if (input == "host Esc")
                press (host(), juce::KeyPress::escapeKey);
            else if (input == "host Return")
                press (host(), juce::KeyPress::returnKey);
            else if (input == "field Return")
                press (field(), juce::KeyPress::returnKey);
            else
                click ("CANCEL");
        }

        // Runs the queued answers. Example: Esc, then Return in the field queues a cancel and then
        // a submit; the cancel closes the dialog first, so the log holds only {0, "My Preset"}.
        MessageLoop::pumpFor (30);
        EXPECT_EQ (log.resultsWithTexts(), c.expected) << c.name;
        // Even with several closes queued, exactly one host is removed and none is left.
        EXPECT_EQ (owner.getDialogHostCount(), 0) << c.name;
    }
}

//==============================================================================
TEST (KamDialogTextEditorTest, WithoutItsOwnReturnActionReturnReachesJucesListeners)
{
    // A bare field with no dialog around it.
    KamDialog::KamDialogTextEditor field;
    auto returns = 0;
    // Only onReturnKey is set and not onReturnPressed, so Return takes JUCE's own path, which
    // posts its call, hence the pump.
    field.onReturnKey = [&returns] { ++returns; };

    field.keyPressed (juce::KeyPress (juce::KeyPress::returnKey));
    MessageLoop::pumpFor (20);
    EXPECT_EQ (returns, 1);
}

TEST (KamDialogTextEditorTest, AFieldDeletedBeforeItsPostedReturnCallsNothing)
{
    auto field = std::make_unique<KamDialog::KamDialogTextEditor>();
    auto calls = 0;
    field->onReturnPressed = [&calls] { ++calls; };

    field->keyPressed (juce::KeyPress (juce::KeyPress::returnKey));
    // The field is destroyed while its posted Return is still waiting.
    field.reset();
    // When the posted Return runs, it must find the field gone and call nothing.
    MessageLoop::pumpFor (20);
    EXPECT_EQ (calls, 0);
}

TEST (KamDialogLookAndFeelTest, TheFieldIsARoundedCharcoalBarWithNoOutlineWhileUnfocused)
{
    KamDialog::LookAndFeel look;
    KamDialog::KamDialogTextEditor field;
    field.setLookAndFeel (&look);
    // The charcoal fill that the corner and edge pixels are compared against.
    field.setColour (juce::TextEditor::backgroundColourId, colourCharcoal());
    field.setSize (432, 32);

    const auto image = PixelProbe::snapshotOf (field);
    // Pixel (0,0) lies outside the rounded corner, so it stays fully transparent.
    EXPECT_TRUE (PixelProbe::pixelNear (image, 0, 0, juce::Colours::transparentBlack, 0)); // a rounded corner
    // (0,16) is the left edge at half of the 32-pixel height. Charcoal there means no outline is
    // drawn while the field is unfocused.
    EXPECT_TRUE (PixelProbe::pixelNear (image, 0, 16, colourCharcoal(), 0));               // no outline
    // (216,31) is the middle of the bottom row, 432/2 across.
    EXPECT_TRUE (PixelProbe::pixelNear (image, 216, 31, colourCharcoal(), 0));

    // Detaches the look from the field before either one goes out of scope.
    field.setLookAndFeel (nullptr);
}
