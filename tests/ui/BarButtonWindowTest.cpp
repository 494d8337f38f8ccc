#include "AnimationClock.h"
#include "BarButton.h"
#include "lookandfeel/EmbeddedFonts.h"

#include "MessageLoop.h"
#include "PixelProbe.h"
#include "TestWindow.h"

#include <gtest/gtest.h>

namespace
{
const juce::Colour grey (0xff4c4c4c);

// A button on a form that records the keys reaching it.
struct Form : public juce::Component
{
    Form()
    {
        addAndMakeVisible (button);
        button.setBounds (20, 20, 120, 40);
        button.onClick = [this] { ++clicks; };
        setWantsKeyboardFocus (true);
        setSize (200, 100);
    }

    bool keyPressed (const juce::KeyPress& key) override
    {
        keys.add (key);
        return true;
    }

    BarButton button { "HH", fontBold (28.0f) };
    int clicks = 0;
    juce::Array<juce::KeyPress> keys;
};

const juce::Point<int> onButton { 80, 40 }, offButton { 180, 85 };

// Lets the button's own timer run until its fade is over.
bool fadeEnds (BarButton& button)
{
    return MessageLoop::pumpUntil ([&button] { return ! button.isHoverFading(); });
}
} // namespace

TEST (BarButtonWindowTest, ThePointerFadesTheHoverOnTheButtonsOwnTimerAtTheClocksPace)
{
    AnimationClock::Manual clock (1000);
    Form form;
    TestWindow window (form);
    ASSERT_TRUE (window.isActive());
    auto& button = form.button;

    window.moveMouse (onButton);
    ASSERT_TRUE (button.isHoverFading());

    // The timer fires in real time, but the fade follows the clock, which stands still.
    MessageLoop::pumpFor (100);
    EXPECT_EQ (button.getHoverAmount(), 0.0f);

    clock.advance (33);
    ASSERT_TRUE (MessageLoop::pumpUntil ([&button] { return button.getHoverAmount() > 0.0f; }));
    EXPECT_NEAR (button.getHoverAmount(), 0.22f, 1.0e-6f);

    // At 150 ms the fade ends and the timer stops.
    clock.advance (117);
    ASSERT_TRUE (fadeEnds (button));
    EXPECT_EQ (button.getHoverAmount(), 1.0f);
    EXPECT_TRUE (PixelProbe::pixelNear (PixelProbe::snapshotOf (button), 60, 0, juce::Colours::white, 1));

    window.moveMouse (offButton);
    clock.advance (150);
    ASSERT_TRUE (fadeEnds (button));
    EXPECT_EQ (button.getHoverAmount(), 0.0f);
    EXPECT_TRUE (PixelProbe::pixelNear (PixelProbe::snapshotOf (button), 60, 0, grey, 1));

    // A fade nobody sees stops where it is.
    window.moveMouse (onButton);
    clock.advance (75);
    button.setVisible (false);
    ASSERT_TRUE (fadeEnds (button));
    EXPECT_EQ (button.getHoverAmount(), 0.0f);
}

TEST (BarButtonWindowTest, APressLooksLikeAFullHoverAndAClickToggles)
{
    AnimationClock::Manual clock (1000);
    Form form;
    form.button.setClickingTogglesState (true);
    TestWindow window (form);
    ASSERT_TRUE (window.isActive());
    auto& button = form.button;

    window.pressMouse (onButton);
    clock.advance (150);
    ASSERT_TRUE (fadeEnds (button));
    EXPECT_TRUE (button.isDown());

    const auto image = PixelProbe::snapshotOf (button);
    EXPECT_TRUE (PixelProbe::pixelNear (image, 6, 20, grey, 1));
    EXPECT_TRUE (PixelProbe::pixelNear (image, 60, 0, juce::Colours::white, 1));
    EXPECT_EQ (form.clicks, 0);

    window.releaseMouse (onButton);
    EXPECT_EQ (form.clicks, 1);
    EXPECT_TRUE (button.getToggleState());
}

TEST (BarButtonWindowTest, TellsTheClicksOfThePointerFromTogglesAnnouncedByCode)
{
    Form form;
    auto& button = form.button;
    button.setClickingTogglesState (true);
    juce::Array<bool> byPointer;
    button.onClick = [&] { byPointer.add (button.isHandlingPointer()); };

    TestWindow window (form);
    ASSERT_TRUE (window.isActive());

    window.click (onButton);
    button.setToggleState (false, juce::sendNotificationSync); // as a parameter attachment does
    form.button.setTriggeredOnMouseDown (true);
    window.click (onButton);

    EXPECT_EQ (byPointer, juce::Array<bool> ({ true, false, true }));
    EXPECT_FALSE (button.isHandlingPointer());
}

TEST (BarButtonWindowTest, AButtonMayGoInItsOwnClick)
{
    // As a dialog's buttons do: the click closes the dialog, and the button with it.
    Form form;
    auto doomed = std::make_unique<BarButton> ("OK", fontBold (20.0f));
    form.addAndMakeVisible (*doomed);
    doomed->setBounds (form.button.getBounds());
    doomed->onClick = [&doomed] { doomed.reset(); };

    TestWindow window (form);
    ASSERT_TRUE (window.isActive());

    window.click (onButton);
    EXPECT_EQ (doomed, nullptr);
}

TEST (BarButtonWindowTest, ARightClickGoesToItsHookAloneAndLeavesTheButtonAsItWas)
{
    Form form;
    auto& button = form.button;
    button.setClickingTogglesState (true);

    juce::Array<juce::Point<int>> rightClicks;
    button.onRightClick = [&rightClicks] (const juce::MouseEvent& e) {
        EXPECT_TRUE (e.mods.isPopupMenu());
        rightClicks.add (e.getPosition());
    };

    TestWindow window (form);
    ASSERT_TRUE (window.isActive());

    // The press takes the focus, which juce::Button answers by reading the mouse buttons.
    window.pressMouse (onButton, juce::ModifierKeys::rightButtonModifier);
    ASSERT_TRUE (button.hasKeyboardFocus (false));
    EXPECT_EQ (rightClicks, juce::Array<juce::Point<int>> ({ onButton - button.getPosition() }));
    EXPECT_FALSE (button.isDown());
    window.releaseMouse (onButton);
    EXPECT_FALSE (button.isDown());
    EXPECT_TRUE (button.isOver());
    EXPECT_EQ (form.clicks, 0);
    EXPECT_FALSE (button.getToggleState());

    // Dragged, and the focus moved away before the release (as to the menu the hook opens): not
    // left held down, no click.
    window.pressMouse (onButton, juce::ModifierKeys::rightButtonModifier);
    window.pressMouse (onButton + juce::Point<int> (10, 5), juce::ModifierKeys::rightButtonModifier);
    EXPECT_FALSE (button.isDown());
    form.grabKeyboardFocus();
    window.releaseMouse (onButton + juce::Point<int> (10, 5));
    EXPECT_FALSE (button.isDown());
    EXPECT_EQ (rightClicks.size(), 2);
    EXPECT_EQ (form.clicks, 0);

    // Without a hook a right click does nothing either; a left click still clicks.
    button.onRightClick = nullptr;
    window.click (onButton, juce::ModifierKeys::rightButtonModifier);
    EXPECT_EQ (form.clicks, 0);

    window.click (onButton);
    EXPECT_EQ (form.clicks, 1);
    EXPECT_TRUE (button.getToggleState());
}

TEST (BarButtonWindowTest, KeysPassTheFocusedButtonByToItsParent)
{
    Form form;
    TestWindow window (form);
    ASSERT_TRUE (window.isActive());

    window.click (onButton);
    ASSERT_TRUE (form.button.hasKeyboardFocus (false));
    ASSERT_EQ (form.clicks, 1);

    window.pressKey (juce::KeyPress (juce::KeyPress::returnKey));
    window.pressKey (juce::KeyPress (juce::KeyPress::spaceKey));
    EXPECT_EQ (form.clicks, 1);
    EXPECT_EQ (form.keys, juce::Array<juce::KeyPress> ({ juce::KeyPress (juce::KeyPress::returnKey), juce::KeyPress (juce::KeyPress::spaceKey) }));
}

TEST (BarButtonWindowTest, WhileItsMenuIsOpenTheBarStaysLitWhenThePointerLeaves)
{
    AnimationClock::Manual clock (1000);
    Form form;
    TestWindow window (form);
    ASSERT_TRUE (window.isActive());
    auto& button = form.button;

    window.moveMouse (onButton);
    clock.advance (150);
    ASSERT_TRUE (fadeEnds (button));

    // Leaving starts no fade at all.
    button.getProperties().set ("menuHoverLock", true);
    window.moveMouse (offButton);
    EXPECT_FALSE (button.isHoverFading());
    clock.advance (150);
    MessageLoop::pumpFor (50);
    EXPECT_EQ (button.getHoverAmount(), 1.0f);

    // Once the menu is gone its owner lets go, and the bar fades out.
    button.getProperties().set ("menuHoverLock", false);
    button.animateHoverTo (0.0f);
    clock.advance (150);
    ASSERT_TRUE (fadeEnds (button));
    EXPECT_EQ (button.getHoverAmount(), 0.0f);
}
