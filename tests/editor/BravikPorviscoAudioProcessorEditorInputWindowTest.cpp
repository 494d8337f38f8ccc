/*
 * Drives the editor in a window on screen with real key presses and clicks, and checks how input
 * is routed. The shortcut keys act only under certain conditions, and a key the window does not
 * use passes on to the host. A text field, an open dialog or the shortcut switch turning off keeps
 * the shortcuts quiet. The mixing and info panels open and close with fades, and the slot, bypass,
 * limiter, channel and switch buttons act and flash. The fixture names both slots differently so
 * that a copy shows as two equal names, and its helpers find the flash overlay, a closed panel's
 * fading snapshot and the panels by component ID. Timed checks move the fixture's clock on with
 * step, so each fade's alpha is read at a known number of milliseconds.
 */
#include "EditorWindowFixture.h"

#include "PixelProbe.h"
#include "WebPageLauncher.h"
#include "dialog/Dialogs.h"
#include "lookandfeel/Palette.h"

using EditorTestSupport::setPlain;

namespace
{
// One step of an 8-bit alpha, about 0.0039, used as the tolerance when a fade's alpha is read
// part-way through.
constexpr float alphaStep = 1.0f / 255.0f;

// Fixture whose two slots carry distinct names, so that after a copy the slots can be told apart,
// or found equal, by name alone.
class EditorInputWindowTest : public EditorWindowFixture
{
protected:
    EditorInputWindowTest() { processor.setSlotPresetNames ("User/Alpha", "User/Beta"); }

    // The processor hands both names out through two out-parameters; the one at index slot, 0 or
    // 1, is returned.
    juce::String nameOfSlot (int slot)
    {
        juce::String names[2];
        processor.getSlotPresetNames (names[0], names[1]);
        return names[slot];
    }

    /** The flash laid over a button, while it shows: the button it covers, or "" when none shows. */
    juce::String flashedButton()
    {
        auto& flash = control<EphemeralOverlay> ("buttonFlashOverlay");

        // No flash showing gives an empty string, which is what every row without a copy or
        // preset-step key expects.
        if (! flash.isVisible())
            return {};

        // A button counts as flashed only when its bounds equal the overlay's exactly; the slot
        // tests expect the overlay to take the flashed button's bounds.
        for (auto* sibling : flash.getParentComponent()->getChildren())
            if (sibling != &flash && dynamic_cast<BarButton*> (sibling) != nullptr && sibling->getBounds() == flash.getBounds())
                return sibling->getComponentID();

        // A visible overlay that covers no button gives "?", which matches no expected ID and so
        // fails the check rather than passing as "no flash".
        return "?";
    }

    /** Lets every flash run out, tick by tick: each fade starts on the tick that ends the one before. */
    void endFlashes()
    {
        // Eight separate 200 ms steps, 1.6 s in all, rather than one long step, so that each
        // queued fade can start on the tick that ends the fade before it.
        for (int i = 0; i < 8; ++i)
            step (200);
    }

    /** Moves the pointer off the buttons and lets their hover fade out. */
    void parkPointer()
    {
        // Moving the pointer away alone leaves the hover colour fading; the 200 ms on the clock
        // and the 100 ms of pumping let it end before any pixel is probed.
        window->moveMouse (bareBackground);
        clock.advance (200);
        MessageLoop::pumpFor (100);
    }

    /** The snapshot fading in a closed panel's place, if one does. */
    juce::Component* fadingPicture()
    {
        // The snapshot is the only image child without a component ID, which is how it is told
        // apart from the editor's named children.
        for (auto* child : editor->getChildren())
            if (dynamic_cast<juce::ImageComponent*> (child) != nullptr && child->getComponentID().isEmpty())
                return child;

        // Null once the closing fade has ended and the picture has been taken out of the editor.
        return nullptr;
    }

    // Panels are looked up by component ID each time, so their visibility and alpha can be read
    // whether they are open or closed.
    juce::Component& advancedPanel() { return control<juce::Component> ("advancedPanel"); }
    juce::Component& infoPanel() { return control<juce::Component> ("infoPanel"); }

    /** A point of the info panel's button, in the window's coordinates. */
    juce::Point<int> onShortcutsButton() { return centreOf ("shortcutsButton"); }
};
} // namespace

//==============================================================================
TEST_F (EditorInputWindowTest, TheShortcutsActOnlyWhileSwitchedOnAndNoTextFieldHasTheKeyboard)
{
    // The single effect each key should have; none means the press must change nothing the test
    // watches.
    enum class Action
    {
        none,
        mixingPanel,
        slot,
        bypass,
        copy,
        flashNext,
        flashPrevious
    };

    // One case of the table: the key, whether the processor's shortcut switch is on, whether the
    // read-only field holds the focus, and the one effect expected.
    struct Row
    {
        juce::KeyPress key;
        bool shortcutsOn;
        bool textFieldFocused;
        Action expected;
    };

    const auto shift = juce::ModifierKeys::shiftModifier;
    // Each shortcut is listed on, then off, then with the field focused. 'p' expects no effect
    // here yet still counts as used, and an unshifted right arrow must pass through untouched.
    const Row rows[] = {
        { juce::KeyPress ('i'), true, false, Action::mixingPanel },
        { juce::KeyPress ('i', shift, 'I'), true, false, Action::mixingPanel },
        { juce::KeyPress ('a'), true, false, Action::slot },
        { juce::KeyPress ('a', shift, 'A'), true, false, Action::slot },
        { juce::KeyPress ('b'), true, false, Action::bypass },
        { juce::KeyPress ('c'), true, false, Action::copy },
        { juce::KeyPress ('p'), true, false, Action::none }, // used up: the preset browser's key
        { juce::KeyPress (juce::KeyPress::rightKey, shift, 0), true, false, Action::flashNext },
        { juce::KeyPress (juce::KeyPress::leftKey, shift, 0), true, false, Action::flashPrevious },
        { juce::KeyPress (juce::KeyPress::rightKey), true, false, Action::none },
        { juce::KeyPress ('x'), true, false, Action::none },
        { juce::KeyPress ('i'), false, false, Action::none },
        { juce::KeyPress ('a'), false, false, Action::none },
        { juce::KeyPress ('b'), false, false, Action::none },
        { juce::KeyPress ('p'), false, false, Action::none },
        { juce::KeyPress (juce::KeyPress::rightKey, shift, 0), false, false, Action::none },
        { juce::KeyPress ('a'), true, true, Action::none },
        { juce::KeyPress ('b'), true, true, Action::none },
        { juce::KeyPress ('i'), true, true, Action::none },
        { juce::KeyPress (juce::KeyPress::leftKey, shift, 0), true, true, Action::none },
    };

    // A field that takes the keyboard but types nothing passes every key on: only the window's
    // own check keeps the shortcuts quiet while it has the focus.
    juce::TextEditor field;
    field.setReadOnly (true);
    field.setBounds (10, 480, 100, 24);
    editor->addAndMakeVisible (field);

    show();

    for (const auto& row : rows)
    {
        // The trace names key, switch and focus so that a failing case can be found among the
        // twenty rows.
        SCOPED_TRACE (row.key.getTextDescription() + (row.shortcutsOn ? " on" : " off") + (row.textFieldFocused ? " in a text field" : ""));
        // Switch, names and flashes are reset for every row: an earlier C leaves both names equal
        // and a flash running, which would otherwise show up in this row's checks.
        processor.setUiShortcutsEnabled (row.shortcutsOn);
        processor.setSlotPresetNames ("User/Alpha", "User/Beta");
        endFlashes();

        // Focus is set afresh each row, on the field or on the editor, as the row asks.
        if (row.textFieldFocused)
            field.grabKeyboardFocus();
        else
            editor->grabKeyboardFocus();

        // Each state is taken before the press so that every effect is checked as a change.
        const auto panelWasOpen = advancedPanel().isVisible();
        const auto slotBefore = processor.getActiveSlot();
        const auto bypassWasOn = isOn ("bypassOn");
        const auto keysBefore = frame.keysReachingHost.size();

        window->pressKey (row.key);

        // Each check holds both ways: the change happened exactly when it is the row's expected
        // action, so a key must cause its own effect and no other.
        EXPECT_EQ (advancedPanel().isVisible() != panelWasOpen, row.expected == Action::mixingPanel);
        EXPECT_EQ (processor.getActiveSlot() != slotBefore, row.expected == Action::slot);
        EXPECT_EQ (isOn ("bypassOn") != bypassWasOn, row.expected == Action::bypass);
        // After C the other slot carries the shown slot's name, for example both read
        // "User/Alpha"; with the names reset each row, equal names can only come from a copy.
        EXPECT_EQ (nameOfSlot (1 - slotBefore) == nameOfSlot (slotBefore), row.expected == Action::copy);

        const auto flashed = flashedButton();
        // Shift-right flashes the next-preset button and shift-left the previous one; C flashes
        // the other slot's button, B when A is shown.
        EXPECT_EQ (flashed, row.expected == Action::flashNext ? "nextPresetButton" : row.expected == Action::flashPrevious ? "prevPresetButton"
                                                                                 : row.expected == Action::copy            ? (slotBefore == 0 ? "slotBButton" : "slotAButton")
                                                                                                                           : "");

        // What the window uses, the host never sees; everything else passes on.
        const auto used = row.shortcutsOn && ! row.textFieldFocused && (row.expected != Action::none || row.key == juce::KeyPress ('p'));
        // A used key adds nothing to the host's key record and any other key adds exactly one;
        // this is why 'p' counts as used even with no effect checked.
        EXPECT_EQ (frame.keysReachingHost.size() - keysBefore, used ? 0 : 1);
    }
}

TEST_F (EditorInputWindowTest, TypingIntoANameDialogTypesTheLetterAndSwitchesNothing)
{
    show();
    juce::String typed;
    // The callback keeps the dialog's text; 'a' and 'b' would otherwise switch the slot and toggle
    // bypass.
    KamDialog::showPresetNameDialog (editor.get(), "Save Preset", "Name", {}, [&] (int, const juce::String& text) { typed = text; });

    window->pressKey (juce::KeyPress ('a'));
    window->pressKey (juce::KeyPress ('b'));
    window->pressKey (juce::KeyPress (juce::KeyPress::returnKey));
    // Gives the Return key's handling time to reach the callback before typed is read.
    MessageLoop::pumpFor (50);

    EXPECT_EQ (typed, "ab");
    // Slot and bypass unchanged show that neither letter also reached the shortcuts.
    EXPECT_EQ (processor.getActiveSlot(), 0);
    EXPECT_FALSE (isOn ("bypassOn"));
}

TEST_F (EditorInputWindowTest, NoShortcutActsBehindAnOpenQuestion)
{
    // A question about a preset: a key that changed the slot or the preset behind it would make
    // its answer act on something else than it asked about.
    show();
    // Collects each result the question reports; after Return exactly one, 1, is expected.
    std::vector<int> answers;
    KamDialog::showConfirmDialog (editor.get(), "Delete", "Delete User/Alpha?", "Delete", "Cancel", [&] (int result) { answers.push_back (result); });

    // Five keys covering the slot, bypass, copy, mixing panel and preset-step shortcuts.
    for (const auto& key : { juce::KeyPress ('a'), juce::KeyPress ('b'), juce::KeyPress ('c'), juce::KeyPress ('i'),
                             juce::KeyPress (juce::KeyPress::rightKey, juce::ModifierKeys::shiftModifier, 0) })
        window->pressKey (key);

    EXPECT_EQ (processor.getActiveSlot(), 0);
    EXPECT_FALSE (isOn ("bypassOn"));
    EXPECT_EQ (nameOfSlot (1), "User/Beta");
    EXPECT_FALSE (advancedPanel().isVisible());
    EXPECT_EQ (flashedButton(), "");
    // All five presses reach the host, since the window uses none of them while the question is
    // open.
    EXPECT_EQ (frame.keysReachingHost.size(), 5);

    // The answer is the question's; then the keys work again.
    window->pressKey (juce::KeyPress (juce::KeyPress::returnKey));
    // The dialog goes away through the message loop, so the answers are read only once the editor
    // reports no dialog host left.
    ASSERT_TRUE (MessageLoop::pumpUntil ([&] { return editor->getDialogHostCount() == 0; }));
    EXPECT_EQ (answers, std::vector<int> { 1 });

    // With the question gone, 'a' switches the slot again.
    window->pressKey (juce::KeyPress ('a'));
    EXPECT_EQ (processor.getActiveSlot(), 1);
}

TEST_F (EditorInputWindowTest, BypassAutomationLeavesTheKeyboardInTheNameBeingTyped)
{
    show();
    juce::String typed;
    KamDialog::showPresetNameDialog (editor.get(), "Save Preset", "Name", {}, [&] (int, const juce::String& text) { typed = text; });

    window->pressKey (juce::KeyPress ('a'));

    // The veil fading in restacks the window, the dialog staying on top.
    setPlain (processor, "bypassOn", 1.0f);
    // One 16 ms step starts the veil's fade, the moment a restack could take the keyboard away
    // from the name field.
    step (16);

    window->pressKey (juce::KeyPress ('b'));
    window->pressKey (juce::KeyPress (juce::KeyPress::returnKey));
    MessageLoop::pumpFor (50);
    // "ab" shows the keyboard stayed in the name field across the bypass change.
    EXPECT_EQ (typed, "ab");
}

//==============================================================================
TEST_F (EditorInputWindowTest, IOpensTheMixingPanelAtOnceThenClosesAndReopensItWithFades)
{
    show();
    auto& plus = control<BarButton> ("advancedToggleButton");

    // The first opening is not faded: the panel shows at full alpha at once and the toggle reads
    // "-".
    window->pressKey (juce::KeyPress ('i'));
    EXPECT_TRUE (advancedPanel().isVisible());
    EXPECT_EQ (advancedPanel().getAlpha(), 1.0f);
    EXPECT_EQ (plus.getButtonText(), "-");
    EXPECT_TRUE (plus.getToggleState());

    // Closing: the panel goes at once, its picture fades out over 200 ms.
    window->pressKey (juce::KeyPress ('i'));
    EXPECT_FALSE (advancedPanel().isVisible());
    EXPECT_EQ (plus.getButtonText(), "+");
    auto* picture = fadingPicture();
    ASSERT_NE (picture, nullptr);
    // 96 ms into the 200 ms fade the alpha is 1 - 96/200 = 0.52, checked to within one alpha step.
    step (96);
    EXPECT_NEAR (picture->getAlpha(), 0.52f, alphaStep);
    // 96 + 112 = 208 ms passes the 200 ms fade, so the picture is gone by then.
    step (112);
    EXPECT_EQ (fadingPicture(), nullptr);

    // Later openings fade in over 200 ms.
    window->pressKey (juce::KeyPress ('i'));
    EXPECT_TRUE (advancedPanel().isVisible());
    // Alpha 0 at the press, 0.5 after 100 ms and 1 after 200 ms: a linear fade-in.
    EXPECT_EQ (advancedPanel().getAlpha(), 0.0f);
    step (100);
    EXPECT_NEAR (advancedPanel().getAlpha(), 0.5f, alphaStep);
    step (100);
    EXPECT_EQ (advancedPanel().getAlpha(), 1.0f);
}

TEST_F (EditorInputWindowTest, APanelReopenedWithinItsClosingFadeStaysOpen)
{
    show();

    // "+" clicked three times quickly: open, close, open again within the closing fade.
    for (int i = 0; i < 3; ++i)
    {
        // Three clicks 40 ms apart: open at 0, close at 40 and reopen at 80 ms, well inside the
        // 200 ms closing fade.
        window->click (centreOf ("advancedToggleButton"));
        step (40);
    }

    // A further 320 ms lets every fade end before the final state is read.
    for (int i = 0; i < 20; ++i)
        step (16);

    EXPECT_TRUE (advancedPanel().isVisible());
    EXPECT_EQ (advancedPanel().getAlpha(), 1.0f);
    EXPECT_EQ (control<BarButton> ("advancedToggleButton").getButtonText(), "-");
    // No leftover picture: the reopening drops the closing snapshot instead of letting it fade
    // over the open panel.
    EXPECT_EQ (fadingPicture(), nullptr);
}

//==============================================================================
TEST_F (EditorInputWindowTest, TheLogoOpensTheInfoPanelAndAPressAnywhereElseClosesIt)
{
    show();
    const auto logo = centreOf ("infoHitboxButton");

    window->click (logo);
    EXPECT_TRUE (infoPanel().isVisible());
    EXPECT_EQ (infoPanel().getAlpha(), 1.0f);

    // A button inside the panel leaves it open.
    window->click (onShortcutsButton());
    // The 30 ms pump lets any posted close run, so a panel still shown means the click did not
    // close it.
    MessageLoop::pumpFor (30);
    EXPECT_TRUE (infoPanel().isVisible());

    // A drag on the Level knob closes it, posted, and still turns the knob.
    const auto levelBefore = EditorTestSupport::plainValue (processor, "ts9LevelKnob");
    // Pressed at the knob's centre and released 40 pixels above it; the upward drag is expected to
    // raise the Level value.
    const auto level = centreOf ("levelKnob");
    window->pressMouse (level);
    window->pressMouse (level - juce::Point<int> (0, 40));
    window->releaseMouse (level - juce::Point<int> (0, 40));
    // The close is posted, so the loop is pumped before the panel is checked.
    MessageLoop::pumpFor (30);
    EXPECT_FALSE (infoPanel().isVisible());
    EXPECT_GT (EditorTestSupport::plainValue (processor, "ts9LevelKnob"), levelBefore);

    // The logo closes it through its own click, once.
    window->click (logo);
    // Reopened first, so the next logo click is the one that must close it.
    ASSERT_TRUE (infoPanel().isVisible());
    window->click (logo);
    MessageLoop::pumpFor (30);
    EXPECT_FALSE (infoPanel().isVisible());

    // And the bare window's background closes it too.
    window->click (logo);
    window->click (bareBackground);
    MessageLoop::pumpFor (30);
    EXPECT_FALSE (infoPanel().isVisible());
}

TEST_F (EditorInputWindowTest, TheInfoPanelListensForPressesElsewhereOnlyWhileOpen)
{
    show();
    // Opened and then closed through the logo, with 250 ms for any closing fade to end.
    window->click (centreOf ("infoHitboxButton"));
    window->click (centreOf ("infoHitboxButton"));
    step (250);
    ASSERT_FALSE (infoPanel().isVisible());

    // Shown by other means than the logo, it is not closed by a press on a knob: the listener
    // went with the panel.
    infoPanel().setVisible (true);
    infoPanel().setAlpha (1.0f);
    window->click (centreOf ("levelKnob"));
    MessageLoop::pumpFor (30);
    EXPECT_TRUE (infoPanel().isVisible());
}

TEST_F (EditorInputWindowTest, APressOutsideTheInfoPanelLeavesItOpenWhileADialogIsOpen)
{
    show();
    window->click (centreOf ("infoHitboxButton"));
    // Empty buttons and no callback: the test only needs a dialog to be open.
    KamDialog::showConfirmDialog (editor.get(), "Invalid Name", "Preset name is invalid.", {}, {}, {});

    window->click (bareBackground);
    MessageLoop::pumpFor (30);
    EXPECT_TRUE (infoPanel().isVisible());
}

//==============================================================================
TEST_F (EditorInputWindowTest, TheSlotButtonsSwitchAndShowTheSlotTheProcessorHas)
{
    show();
    window->click (centreOf ("slotBButton"));
    EXPECT_EQ (processor.getActiveSlot(), 1);
    EXPECT_TRUE (control<BarButton> ("slotBButton").isActive());
    EXPECT_FALSE (control<BarButton> ("slotAButton").isActive());
    EXPECT_EQ (control<BarButton> ("presetDisplayButton").getButtonText(), " Beta ");
    // A click that switches the slot also flashes that slot's button.
    EXPECT_EQ (flashedButton(), "slotBButton");

    // 'a' switches back to A, and the preset display follows.
    window->pressKey (juce::KeyPress ('a'));
    EXPECT_EQ (processor.getActiveSlot(), 0);
    EXPECT_TRUE (control<BarButton> ("slotAButton").isActive());
    EXPECT_EQ (control<BarButton> ("presetDisplayButton").getButtonText(), " Alpha ");
}

class EditorInputBeforePrepareWindowTest : public EditorWindowFixture
{
protected:
    // Passing false sets up a processor the host has not prepared yet.
    EditorInputBeforePrepareWindowTest() : EditorWindowFixture (false) {}
};

TEST_F (EditorInputBeforePrepareWindowTest, ASlotThatCannotBeSwitchedToStaysUnshown)
{
    // Before the host's first prepare the other slot holds nothing to switch to.
    show();
    auto& b = control<BarButton> ("slotBButton");
    window->click (centreOf ("slotBButton"));
    // The click leaves slot A active, so B's button is never shown as active.
    EXPECT_EQ (processor.getActiveSlot(), 0);
    EXPECT_FALSE (b.isActive());
    EXPECT_TRUE (control<BarButton> ("slotAButton").isActive());

    // C then fails too, and flashes the other slot's button all the same.
    window->click (bareBackground);
    window->pressKey (juce::KeyPress ('c'));
    auto& flash = control<EphemeralOverlay> ("buttonFlashOverlay");
    EXPECT_TRUE (flash.isVisible());
    // The flash lies over B's button even though the copy failed.
    EXPECT_EQ (flash.getBounds(), b.getBounds());
}

TEST_F (EditorInputWindowTest, CCopiesTheShownSlotToTheOtherAndFlashesItTwiceInRed)
{
    show();
    window->pressKey (juce::KeyPress ('c'));
    // The copy carries A's name over to B.
    EXPECT_EQ (nameOfSlot (1), "User/Alpha");

    auto& flash = control<EphemeralOverlay> ("buttonFlashOverlay");
    EXPECT_EQ (flashedButton(), "slotBButton");
    // The overlay's pixel at (17, 17) has the slot-flash colour within 1 per channel.
    EXPECT_TRUE (PixelProbe::pixelNear (PixelProbe::snapshotOf (flash), 17, 17, colourSlotFlash(), 1));

    int pulses = 0;
    bool wasLit = false;

    // Counts rises above 0.3 alpha, sampled every 16 ms for up to 60 ticks (960 ms); two rises
    // means two pulses.
    for (int i = 0; i < 60 && flash.isVisible(); ++i)
    {
        const auto lit = flash.getAlpha() > 0.3f;
        pulses += lit && ! wasLit ? 1 : 0;
        wasLit = lit;
        step (16);
    }

    EXPECT_EQ (pulses, 2);
    EXPECT_FALSE (flash.isVisible());
}

TEST_F (EditorInputWindowTest, BToggleBypassAsOneHostGesture)
{
    show();
    // Records the bypass parameter's host gesture calls as begin, value and end entries.
    HostRecord host (parameter ("bypassOn"));

    window->pressKey (juce::KeyPress ('b'));
    EXPECT_TRUE (isOn ("bypassOn"));
    window->pressKey (juce::KeyPress ('b'));
    EXPECT_FALSE (isOn ("bypassOn"));

    // Each press is one complete gesture: begin, value, end.
    EXPECT_EQ (host.entries.joinIntoString (" "), "begin value end begin value end");
}

TEST_F (EditorInputWindowTest, TheLimiterButtonCyclesItsModesOneGestureAClick)
{
    show();
    // Opens the mixing panel so the limiter button can be clicked.
    window->pressKey (juce::KeyPress ('i'));
    setPlain (processor, "limiterButton", 0.0f);
    // The limiter mode is set to 0 and the clock stepped so the button shows it before the
    // recording starts.
    step (16);
    // Created after the setup, so the setPlain above is not counted.
    HostRecord host (parameter ("limiterButton"));
    auto& button = control<BarButton> ("limiterModeButton");

    for (const auto* expected : { "SAFE", "AGGRO", "OFF" })
    {
        window->click (centreOf ("limiterModeButton"));
        EXPECT_EQ (button.getButtonText(), expected);
    }

    // One begin and one end per click.
    EXPECT_EQ (host.count ("begin"), 3);
    EXPECT_EQ (host.count ("end"), 3);
}

TEST_F (EditorInputWindowTest, TheChannelButtonFlipsTheModeAndReadsItAfterThePostedRefresh)
{
    show();
    window->pressKey (juce::KeyPress ('i'));
    auto& button = control<BarButton> ("channelModeButton");
    ASSERT_EQ (button.getButtonText(), "STEREO");

    // The parameter changes at once; the label follows only after a posted refresh, hence the pump
    // until it reads DUAL MONO.
    window->click (centreOf ("channelModeButton"));
    EXPECT_TRUE (isOn ("channelMode"));
    EXPECT_TRUE (MessageLoop::pumpUntil ([&] { return button.getButtonText() == "DUAL MONO"; }));
}

TEST_F (EditorInputWindowTest, TheSwitchesFlashOnClicksButNotOnAutomationOrSlotSwitches)
{
    show();
    window->pressKey (juce::KeyPress ('i'));

    // Each click flashes the switch that was clicked.
    for (const auto* id : { "phaseButton", "filterPositionButton", "channelModeButton" })
    {
        SCOPED_TRACE (id);
        endFlashes();
        window->click (centreOf (id));
        EXPECT_EQ (flashedButton(), id);
    }

    // Slot B still holds them off: switching to it turns all three off, then the host's
    // automation turns them on again.
    endFlashes();
    // 'a' moves to B, whose switches are off; the change of slot flashes none of them.
    window->pressKey (juce::KeyPress ('a'));
    EXPECT_FALSE (control<juce::Button> ("phaseButton").getToggleState());
    EXPECT_EQ (flashedButton(), "");

    // Parameter IDs behind the three switches; the phase button follows wetPolarity.
    for (const auto* id : { "wetPolarity", "filterButton", "channelMode" })
        setPlain (processor, id, 1.0f);

    EXPECT_TRUE (control<juce::Button> ("phaseButton").getToggleState());
    // A change by automation shows on the switch without flashing it.
    EXPECT_EQ (flashedButton(), "");
}

TEST_F (EditorInputWindowTest, TheShortcutsButtonFlipsTheSwitchAndItsColours)
{
    show();
    // Opens the info panel so its shortcuts button can be clicked.
    window->click (centreOf ("infoHitboxButton"));
    auto& button = control<BarButton> ("shortcutsButton");

    window->click (onShortcutsButton());
    EXPECT_FALSE (processor.areUiShortcutsEnabled());
    EXPECT_FALSE (button.getToggleState());
    // The pointer is parked first so that a hover tint does not spoil the colour read at (6, 16).
    parkPointer();
    EXPECT_TRUE (PixelProbe::pixelNear (PixelProbe::snapshotOf (button), 6, 16, colourCharcoal(), 2));

    window->click (onShortcutsButton());
    EXPECT_TRUE (processor.areUiShortcutsEnabled());
    parkPointer();
    EXPECT_TRUE (PixelProbe::pixelNear (PixelProbe::snapshotOf (button), 6, 16, colourAccentPink(), 2));
}

TEST_F (EditorInputWindowTest, TheManualAndWebsiteButtonsOpenTheMakersPages)
{
    show();
    // Records the pages the buttons ask to open.
    WebPageLauncher::Recorder browser;
    window->click (centreOf ("infoHitboxButton"));

    window->click (centreOf ("manualButton"));
    window->click (centreOf ("websiteButton"));

    EXPECT_EQ (browser.getOpenedPages(), juce::StringArray ({ "https://kamvox.com/manuals", "https://kamvox.com/" }));
    // The panel stays open: presses on its own buttons do not count as presses elsewhere.
    EXPECT_TRUE (infoPanel().isVisible());
}
