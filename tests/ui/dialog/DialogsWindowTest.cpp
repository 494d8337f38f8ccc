#include "dialog/Dialogs.h"
#include "dialog/EmbeddedDialogHost.h"
#include "dialog/IsTextEditorFocused.h"
#include "lookandfeel/Palette.h"

#include "AnswerLog.h"
#include "DialogChildren.h"
#include "DialogOwnerStandIn.h"
#include "MessageLoop.h"
#include "PixelProbe.h"
#include "TestWindow.h"

#include <gtest/gtest.h>

using KamDialog::EmbeddedDialogHost;
using Key = juce::KeyPress;

namespace
{
// Modifier flags for building Ctrl and Shift key presses.
const auto ctrl = juce::ModifierKeys::ctrlModifier;
const auto shift = juce::ModifierKeys::shiftModifier;

// The keys that get past the dialogs to the window, where the window's shortcuts listen. It
// takes none of them, so JUCE goes on with each as a window without shortcuts would (Tab moves
// the focus on).
class KeysReachingTheWindow : public juce::KeyListener
{
public:
    bool keyPressed (const juce::KeyPress& key, juce::Component*) override
    {
        // Records each key that reaches the owner. Tests expect an empty array to show that a
        // dialog kept every key.
        keys.add (key);
        return false;
    }

    juce::Array<juce::KeyPress> keys;
};

// Dialogs in the plug-in window's stand-in, shown as a real window with the X focus, worked with
// real keys and clicks.
class DialogsWindowTest : public ::testing::Test
{
protected:
    // Runs after every member is built, including the window and the log.
    DialogsWindowTest()
    {
        // Listens on the owner itself, so it sees only keys that no dialog component consumed.
        owner.addKeyListener (&windowKeys);
        owner.addAndMakeVisible (windowButton);
        windowButton.setBounds (20, 480, 100, 30);
    }

    // windowKeys is destroyed before owner because of member order, so it is unregistered here
    // first.
    ~DialogsWindowTest() override { owner.removeKeyListener (&windowKeys); }

    // Null when no dialog shows. content and field dereference it, so call them only while a
    // dialog is up.
    EmbeddedDialogHost* topHost() const { return dynamic_cast<EmbeddedDialogHost*> (owner.getTopDialogHost()); }
    juce::Component& content() const { return *topHost()->getContent(); }
    KamDialog::KamDialogTextEditor& field() const { return DialogChildren::field (content()); }

    // The centre of a button of the top dialog, in the window.
    juce::Point<int> buttonCentre (const juce::String& name) const
    {
        auto& button = DialogChildren::button (content(), name);
        // Converts the button's centre from the button's coordinates into the owner's, the form
        // the window's clicks take.
        return owner.getLocalPoint (&button, button.getLocalBounds().getCentre());
    }

    // question records a result alone; prompt, used by the two text dialogs, also records the
    // text.
    void showQuestion() { KamDialog::showConfirmDialog (&owner, "Delete Preset", "Sure?", "Delete", "Cancel", log.question()); }
    void showNamePrompt() { KamDialog::showPresetNameDialog (&owner, "Save Preset", "Enter a name for the new preset", "My Preset", log.prompt()); }
    void showNotes() { KamDialog::showTextInputDialog (&owner, "Notes", "Write it down", "one", log.prompt()); }

    void type (const juce::String& text)
    {
        // Each character is sent as a key whose code is that character, enough for the lower-case
        // letters the tests type.
        for (auto character : text)
            window.pressKey (Key ((int) character));
    }

    // Lets posted answers arrive.
    static void settle() { MessageLoop::pumpFor (30); }

    using Answers = AnswerLog::ResultsWithTexts;

    // window and log take owner at construction, so they are declared after it and destroyed
    // before it.
    DialogOwnerStandIn owner;
    juce::TextButton windowButton { "a button of the window, under the dialogs" };
    KeysReachingTheWindow windowKeys;
    TestWindow window { owner };
    AnswerLog log { owner };
};

bool hasWhiteOutline (juce::Component& field)
{
    // Reads the left edge at half height. Opaque white there is the focus outline; unfocused, that
    // pixel is the charcoal fill.
    return PixelProbe::storedPixel (PixelProbe::snapshotOf (field), 0, field.getHeight() / 2).getInARGBMaskOrder() == 0xffffffff;
}
} // namespace

//==============================================================================
TEST_F (DialogsWindowTest, AQuestionHoldsTheFocusAndAnswersEscAndReturn)
{
    // Every key and focus check below needs this window to be the active one.
    ASSERT_TRUE (window.isActive());

    // On a question, plain or Shift Esc cancels with 0, and plain or Ctrl Return confirms with 1.
    const struct
    {
        const char* name;
        Key key;
        int result;
    } cases[] = {
        { "Esc", Key (Key::escapeKey), 0 },
        { "Shift+Esc", Key (Key::escapeKey, shift, 0), 0 },
        { "Return", Key (Key::returnKey), 1 },
        { "Ctrl+Return", Key (Key::returnKey, ctrl, 0), 1 },
    };

    for (const auto& c : cases)
    {
        log.answers.clear();
        showQuestion();
        // A question puts the focus on its host, not on any button, so no text editor is focused.
        ASSERT_TRUE (topHost()->hasKeyboardFocus (false)) << c.name;
        EXPECT_FALSE (KamDialog::isTextEditorFocused());

        // The answer is posted, so settle runs before the log is read.
        window.pressKey (c.key);
        settle();

        EXPECT_EQ (log.resultsWithTexts(), (Answers { { c.result, {} } })) << c.name;
        EXPECT_EQ (owner.getDialogHostCount(), 0) << c.name;
    }

    // None of the four keys got past the question to the window.
    EXPECT_TRUE (windowKeys.keys.isEmpty());
}

TEST_F (DialogsWindowTest, OtherKeysAndClicksOnTheDimmedWindowChangeNothing)
{
    ASSERT_TRUE (window.isActive());
    showQuestion();

    // 'a' is not one of the question's keys.
    window.pressKey (Key ('a'));
    // Neither point is on the question's buttons, so neither click may answer or move the focus
    // off the host.
    window.click ({ 20, 20 });
    window.click ({ 256, 500 });
    settle();

    EXPECT_TRUE (log.answers.empty());
    EXPECT_EQ (owner.getDialogHostCount(), 1);
    EXPECT_TRUE (topHost()->hasKeyboardFocus (false));

    // The letter went on to the window; its shortcuts decide what to do with it.
    ASSERT_EQ (windowKeys.keys.size(), 1);
    EXPECT_EQ (windowKeys.keys[0].getTextCharacter(), 'a');

    // A click on Cancel answers inside the click, so no settle is needed before the check.
    window.click (buttonCentre ("Cancel"));
    EXPECT_EQ (log.resultsWithTexts(), (Answers { { 0, {} } }));
}

TEST_F (DialogsWindowTest, AClickedButtonAnswersOnceInsideTheClick)
{
    ASSERT_TRUE (window.isActive());
    showQuestion();
    const auto confirm = buttonCentre ("Delete");

    // The press alone must not answer; only the release does.
    window.pressMouse (confirm);
    EXPECT_TRUE (log.answers.empty());
    window.releaseMouse (confirm);
    ASSERT_EQ (log.resultsWithTexts(), (Answers { { 1, {} } }));
    // The answer came while its dialog was still up.
    EXPECT_EQ (log.answers[0].openDialogs, 1);

    // A second click lands on the window, no longer on a dialog.
    window.click (confirm);
    // Gives any stray posted answer a chance to show up as a second entry.
    settle();
    EXPECT_EQ (log.answers.size(), 1u);
    EXPECT_EQ (owner.getDialogHostCount(), 0);
}

TEST_F (DialogsWindowTest, PlainReturnConfirmsOnTheHostOnlyWhenTheContentSaysSo)
{
    ASSERT_TRUE (window.isActive());

    // The notes prompt takes several lines: with the focus on its host, plain Return goes on to
    // the window, and only Ctrl+Return confirms.
    showNotes();
    // The notes prompt starts with the focus in its field, so it is moved to the host to test the
    // host's Return.
    topHost()->grabKeyboardFocus();
    ASSERT_TRUE (topHost()->hasKeyboardFocus (false));

    // Plain Return passes the host and reaches the window's listener.
    window.pressKey (Key (Key::returnKey));
    settle();
    EXPECT_TRUE (log.answers.empty());
    ASSERT_EQ (windowKeys.keys.size(), 1);
    EXPECT_TRUE (windowKeys.keys[0].isKeyCode (Key::returnKey));

    // Ctrl+Return confirms with the field's unchanged text "one".
    window.pressKey (Key (Key::returnKey, ctrl, 0));
    settle();
    EXPECT_EQ (log.resultsWithTexts(), (Answers { { 1, "one" } }));
}

TEST_F (DialogsWindowTest, InTheNotesFieldReturnStartsALineAndCtrlReturnConfirms)
{
    ASSERT_TRUE (window.isActive());
    showNotes();
    ASSERT_TRUE (field().hasKeyboardFocus (false));

    // End puts the caret after "one", so the new line and "two" follow it, giving "one\ntwo".
    window.pressKey (Key (Key::endKey));
    window.pressKey (Key (Key::returnKey));
    type ("two");
    settle();
    EXPECT_TRUE (log.answers.empty());
    EXPECT_EQ (field().getText(), "one\ntwo");

    window.pressKey (Key (Key::returnKey, ctrl, 0));
    settle();
    EXPECT_EQ (log.resultsWithTexts(), (Answers { { 1, "one\ntwo" } }));
    // Neither Return nor Ctrl+Return went past the field to the window.
    EXPECT_TRUE (windowKeys.keys.isEmpty());
}

//==============================================================================
TEST_F (DialogsWindowTest, TypingReplacesTheSuggestedNameAndReturnAnswersOnce)
{
    ASSERT_TRUE (window.isActive());
    showNamePrompt();
    ASSERT_TRUE (field().hasKeyboardFocus (false));
    // A prompt puts the focus in its field, which isTextEditorFocused reports.
    EXPECT_TRUE (KamDialog::isTextEditorFocused());

    // The suggested name starts out selected, so the first letter replaces it and the text ends as
    // "crunch".
    type ("crunch");
    EXPECT_EQ (field().getText(), "crunch");

    // Return in the field: the field hands the submit on to the next pass of the message loop,
    // which answers and deletes the dialog, field and all, with JUCE out of the field's handler.
    window.pressKey (Key (Key::returnKey));
    settle();

    ASSERT_EQ (log.resultsWithTexts(), (Answers { { 1, "crunch" } }));
    EXPECT_EQ (log.answers[0].openDialogs, 1);
    EXPECT_EQ (owner.getDialogHostCount(), 0);
    // The dialog and its field are deleted, so no text editor holds the focus any more.
    EXPECT_FALSE (KamDialog::isTextEditorFocused());

    // Letters typed into the field never reached the window's shortcuts.
    EXPECT_TRUE (windowKeys.keys.isEmpty());
}

TEST_F (DialogsWindowTest, EscStaysInTheNameFieldWhileModifiedReturnReachesTheHost)
{
    ASSERT_TRUE (window.isActive());

    // In the name field, Esc with or without modifiers is kept and does nothing, while Shift or
    // Ctrl with Return reaches the host and confirms.
    const struct
    {
        const char* name;
        Key key;
        bool answers;
    } cases[] = {
        { "Esc", Key (Key::escapeKey), false },
        { "Shift+Esc", Key (Key::escapeKey, shift, 0), false },
        { "Ctrl+Esc", Key (Key::escapeKey, ctrl, 0), false },
        { "Shift+Return", Key (Key::returnKey, shift, 0), true },
        { "Ctrl+Return", Key (Key::returnKey, ctrl, 0), true },
    };

    for (const auto& c : cases)
    {
        log.answers.clear();
        showNamePrompt();

        window.pressKey (c.key);
        settle();

        if (c.answers)
        {
            EXPECT_EQ (log.resultsWithTexts(), (Answers { { 1, "My Preset" } })) << c.name;
            EXPECT_EQ (owner.getDialogHostCount(), 0) << c.name;
        }
        else
        {
            EXPECT_TRUE (log.answers.empty()) << c.name;
            ASSERT_EQ (owner.getDialogHostCount(), 1) << c.name;
            EXPECT_TRUE (field().hasKeyboardFocus (false)) << c.name;
            // Closes the dialog so the next case starts with none. The click answers at once with
            // the untouched name.
            window.click (buttonCentre ("CANCEL"));
            EXPECT_EQ (log.resultsWithTexts(), (Answers { { 0, "My Preset" } })) << c.name;
        }
    }

    EXPECT_TRUE (windowKeys.keys.isEmpty());
}

TEST_F (DialogsWindowTest, TabNeverTakesTheFocusOutOfADialogNorOntoItsButtons)
{
    ASSERT_TRUE (window.isActive());

    // backTab is Shift+Tab.
    const Key tab (Key::tabKey), backTab (Key::tabKey, shift, 0), esc (Key::escapeKey);

    // Whatever was tabbed through, the key after it answers as it would have at once: a question
    // holds the focus on its host, a prompt in its field (which keeps Esc and takes no tab).
    const struct
    {
        const char* name;
        std::function<void()> show;
        Key answerKey;
        Answers answer;
    } cases[] = {
        { "question, Return", [this] { showQuestion(); }, Key (Key::returnKey), { { 1, {} } } },
        { "question, Esc", [this] { showQuestion(); }, esc, { { 0, {} } } },
        { "name prompt, Return", [this] { showNamePrompt(); }, Key (Key::returnKey), { { 1, "My Preset" } } },
        { "name prompt, Esc", [this] { showNamePrompt(); }, esc, {} },
        { "notes, Ctrl+Return", [this] { showNotes(); }, Key (Key::returnKey, ctrl, 0), { { 1, "one" } } },
        { "notes, Esc", [this] { showNotes(); }, esc, {} },
    };

    for (const auto& c : cases)
    {
        log.answers.clear();
        c.show();
        auto* const host = topHost();
        // The focus the dialog took when shown: the host for a question, the field for a prompt.
        auto* const focused = juce::Component::getCurrentlyFocusedComponent();
        ASSERT_TRUE (focused == host || host->isParentOf (focused)) << c.name;

        // Three steps forward, then four back; after each one the focus must not have moved.
        for (const auto& key : { tab, tab, tab, backTab, backTab, backTab, backTab })
        {
            window.pressKey (key);
            ASSERT_EQ (juce::Component::getCurrentlyFocusedComponent(), focused) << c.name;
        }

        window.pressKey (c.answerKey);
        settle();
        EXPECT_EQ (log.resultsWithTexts(), c.answer) << c.name;

        // An empty expected answer means Esc in a prompt's field did nothing, so Cancel closes the
        // dialog before the next case.
        if (c.answer.empty())
        {
            ASSERT_EQ (owner.getDialogHostCount(), 1) << c.name;
            window.click (buttonCentre ("CANCEL"));
        }

        EXPECT_EQ (owner.getDialogHostCount(), 0) << c.name;
    }

    // No Tab, Shift+Tab or answer key reached the window.
    EXPECT_TRUE (windowKeys.keys.isEmpty());
}

TEST_F (DialogsWindowTest, TheFocusedFieldShowsAWhiteOutline)
{
    ASSERT_TRUE (window.isActive());
    showNamePrompt();
    ASSERT_TRUE (field().hasKeyboardFocus (false));
    EXPECT_TRUE (hasWhiteOutline (field()));

    // A click on the dimmed window leaves the focus in the field.
    window.click ({ 20, 20 });
    EXPECT_TRUE (field().hasKeyboardFocus (false));

    topHost()->grabKeyboardFocus();
    // With the focus on the host, the outline is gone and the left edge shows the plain charcoal
    // fill.
    EXPECT_FALSE (hasWhiteOutline (field()));
    EXPECT_TRUE (PixelProbe::pixelNear (PixelProbe::snapshotOf (field()), 0, 16, colourCharcoal(), 0));

    // With the focus on the host, Esc cancels.
    window.pressKey (Key (Key::escapeKey));
    settle();
    EXPECT_EQ (log.resultsWithTexts(), (Answers { { 0, "My Preset" } }));
}

TEST_F (DialogsWindowTest, AStackedDialogTakesTheKeysAndHandsTheFocusBackWhenItCloses)
{
    ASSERT_TRUE (window.isActive());
    showNamePrompt();
    // lower is the name prompt; upper is the question shown on top of it.
    auto* lower = topHost();
    showQuestion();
    auto* upper = topHost();

    ASSERT_NE (lower, upper);
    EXPECT_TRUE (upper->hasKeyboardFocus (false));

    // Only the top question takes the Esc.
    window.pressKey (Key (Key::escapeKey));
    settle();
    EXPECT_EQ (log.resultsWithTexts(), (Answers { { 0, {} } }));
    ASSERT_EQ (topHost(), lower);
    // The focus goes back to the prompt's host, not to its field.
    EXPECT_TRUE (lower->hasKeyboardFocus (false));

    // On the name prompt's host, plain Return confirms, unlike on the notes prompt's host.
    window.pressKey (Key (Key::returnKey));
    settle();
    EXPECT_EQ (log.resultsWithTexts(), (Answers { { 0, {} }, { 1, "My Preset" } }));
    EXPECT_EQ (owner.getDialogHostCount(), 0);
}

TEST_F (DialogsWindowTest, AnAnswerThatAsksTheNextQuestionLeavesOnlyThatOneWithTheFocus)
{
    ASSERT_TRUE (window.isActive());
    // The answer callback shows the next question from inside the prompt's answer.
    KamDialog::showPresetNameDialog (&owner, "Save Preset", "Enter a name", "Fat Solo", [this] (int result, const juce::String& name) {
        log.record (result, name);
        KamDialog::showConfirmDialog (&owner, "Overwrite Preset", "\"" + name + "\" already exists. Overwrite it?",
                                      "Overwrite", "Cancel", log.question());
    });

    window.pressKey (Key (Key::returnKey));
    settle();

    // Only the new question is left: the prompt was removed even though a new host was added
    // during its answer.
    EXPECT_EQ (owner.getDialogHostCount(), 1);
    ASSERT_NE (topHost(), nullptr);
    EXPECT_TRUE (topHost()->hasKeyboardFocus (false));
    EXPECT_NO_FATAL_FAILURE (DialogChildren::label (content(), "\"Fat Solo\" already exists. Overwrite it?"));

    // The first entry is the prompt's answer and the second is the question's confirm.
    window.click (buttonCentre ("Overwrite"));
    EXPECT_EQ (log.resultsWithTexts(), (Answers { { 1, "Fat Solo" }, { 1, {} } }));
}
