#include "TestWindow.h"

#include "Environment.h"
#include "MessageLoop.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace
{
// X keysyms of the keys JUCE names by constants; every other key is its character's own keysym.
struct NamedKey
{
    int keyCode;
    unsigned long keysym;
};

const NamedKey namedKeys[] = {
    { juce::KeyPress::returnKey, 0xff0d },
    { juce::KeyPress::escapeKey, 0xff1b },
    { juce::KeyPress::tabKey, 0xff09 },
    { juce::KeyPress::backspaceKey, 0xff08 },
    { juce::KeyPress::deleteKey, 0xffff },
    { juce::KeyPress::insertKey, 0xff63 },
    { juce::KeyPress::homeKey, 0xff50 },
    { juce::KeyPress::leftKey, 0xff51 },
    { juce::KeyPress::upKey, 0xff52 },
    { juce::KeyPress::rightKey, 0xff53 },
    { juce::KeyPress::downKey, 0xff54 },
    { juce::KeyPress::pageUpKey, 0xff55 },
    { juce::KeyPress::pageDownKey, 0xff56 },
    { juce::KeyPress::endKey, 0xff57 },
};

unsigned long keysymFor (const juce::KeyPress& key)
{
    for (const auto& named : namedKeys)
        if (named.keyCode == key.getKeyCode())
            return named.keysym;

    return (unsigned long) juce::CharacterFunctions::toLowerCase ((juce::juce_wchar) key.getKeyCode());
}

// Shift_L, Control_L and Alt_L, and the buttons, with the modifier flags JUCE reads them as.
struct HeldInput
{
    int flag;
    unsigned long keysym; // 0 for a mouse button
    int button;
};

const HeldInput keysThenButtons[] = {
    { juce::ModifierKeys::shiftModifier, 0xffe1, 0 },
    { juce::ModifierKeys::ctrlModifier, 0xffe3, 0 },
    { juce::ModifierKeys::altModifier, 0xffe9, 0 },
    { juce::ModifierKeys::leftButtonModifier, 0, 1 },
    { juce::ModifierKeys::middleButtonModifier, 0, 2 },
    { juce::ModifierKeys::rightButtonModifier, 0, 3 },
};
} // namespace

TestWindow::TestWindow (juce::Component& contentToShow)
    : content (contentToShow)
{
    // JUCE reads a key's character in the locale the environment names, as a user's session sets
    // it, and X settles on its character set at the first key it reads: without a UTF-8 one
    // named from the start, nothing but ASCII could be typed.
    if (const auto* set = std::getenv ("LC_ALL"))
        environmentLocale = set;

    Environment::set ("LC_ALL", "C.UTF-8");

    if (! input.isAvailable())
    {
        ADD_FAILURE() << "this test needs an X display with XTEST: run it through scripts/test";
        return;
    }

    // Out of the way, so the new window starts without the pointer over it.
    input.movePointerTo (0, 0);

    content.setTopLeftPosition (100, 100);
    content.setVisible (true);
    content.addToDesktop (0);
    content.toFront (true);

    MessageLoop::pumpUntil ([this] { return isActive(); });

    // JUCE takes up the window's first focus-in only with the next X event, and then moves the
    // keyboard focus to the top-level component: pass the pointer over the window once, so that
    // happens now and not on the test's first key, taking the focus the test gave.
    const auto corner = content.getScreenPosition();
    input.movePointerTo (corner.x, corner.y);
    input.movePointerTo (0, 0);
    settle();
}

TestWindow::~TestWindow()
{
    hold ({});
    content.removeFromDesktop();

    if (environmentLocale.has_value())
        Environment::set ("LC_ALL", *environmentLocale);
    else
        Environment::unset ("LC_ALL");
}

bool TestWindow::isActive() const
{
    return content.isShowing() && juce::Process::isForegroundProcess();
}

void TestWindow::pressKey (const juce::KeyPress& key)
{
    hold (key.getModifiers().withoutMouseButtons());

    const auto keysym = keysymFor (key);

    if (input.setKey (keysym, true))
        input.setKey (keysym, false);
    else
        ADD_FAILURE() << "no key on the X keyboard map for " << key.getTextDescription();

    hold ({});
}

void TestWindow::typeText (const juce::String& text)
{
    hold ({});

    for (const auto c : text)
    {
        if (! input.typeCharacter ((unsigned int) c))
            ADD_FAILURE() << "no spare key on the X keyboard map for " << juce::String::charToString (c);

        settle();
    }
}

void TestWindow::moveMouse (juce::Point<int> position)
{
    hold ({});
    movePointer (position);
}

void TestWindow::pressMouse (juce::Point<int> position, juce::ModifierKeys modifiers)
{
    // Keys change before the move, buttons after it: a drag then carries the new keys, and a
    // press lands on the new position.
    hold (held.withOnlyMouseButtons().withFlags (modifiers.withoutMouseButtons().getRawFlags()));
    movePointer (position);
    hold (modifiers);
}

void TestWindow::releaseMouse (juce::Point<int> position)
{
    movePointer (position);
    hold ({});
}

void TestWindow::click (juce::Point<int> position, juce::ModifierKeys modifiers)
{
    pressMouse (position, modifiers);
    releaseMouse (position);
}

void TestWindow::movePointer (juce::Point<int> position)
{
    const auto onScreen = content.localPointToGlobal (position);
    input.movePointerTo (onScreen.x, onScreen.y);
    settle();
}

void TestWindow::hold (juce::ModifierKeys wanted)
{
    const auto set = [this] (const HeldInput& item, bool down) {
        if (item.button != 0)
            input.setButton (item.button, down);
        else
            input.setKey (item.keysym, down);
    };

    // Buttons come up before keys; keys go down before buttons (a shift-click).
    for (auto it = std::rbegin (keysThenButtons); it != std::rend (keysThenButtons); ++it)
        if (held.testFlags (it->flag) && ! wanted.testFlags (it->flag))
            set (*it, false);

    for (const auto& item : keysThenButtons)
        if (wanted.testFlags (item.flag) && ! held.testFlags (item.flag))
            set (item, true);

    held = wanted;
    settle();
}

void TestWindow::settle()
{
    // After the round trip the server has sent the events on; one short pump dispatches them.
    input.sync();
    MessageLoop::pumpFor (10);
}
