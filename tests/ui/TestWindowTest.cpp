/*
 * Drives a real TestWindow holding a small Form to check that its synthetic key and mouse calls
 * reach components as real input would. Form counts button clicks and records the keys and drags
 * that reach it directly, while its field and button show what JUCE's own components make of the
 * same input. Focus decides which component gets each key, so the test sets it before sending any.
 */
#include "TestWindow.h"

#include <gtest/gtest.h>

namespace
{
struct Form : public juce::Component
{
    Form()
    {
        addAndMakeVisible (field);
        addAndMakeVisible (button);
        field.setBounds (10, 10, 200, 30);
        button.setBounds (10, 60, 100, 30);
        button.onClick = [this] { ++clicks; };
        setWantsKeyboardFocus (true);
        setSize (300, 120);
    }

    // Keys reach this only while the form itself has focus; returning true stops them going
    // further.
    bool keyPressed (const juce::KeyPress& key) override
    {
        keys.add (key);
        return true;
    }

    void mouseDrag (const juce::MouseEvent& e) override { drags.add ({ e.getPosition(), e.mods.isShiftDown() }); }

    juce::TextEditor field;
    juce::TextButton button { "OK" };
    int clicks = 0;
    juce::Array<juce::KeyPress> keys;
    juce::Array<std::pair<juce::Point<int>, bool>> drags;
};
} // namespace

TEST (TestWindowTest, KeysReachTheFocusedComponentWithTheirModifiers)
{
    Form form;
    TestWindow window (form);
    ASSERT_TRUE (window.isActive());

    form.field.grabKeyboardFocus();
    ASSERT_TRUE (form.field.hasKeyboardFocus (true));

    window.pressKey (juce::KeyPress ('o'));
    window.pressKey (juce::KeyPress ('k', juce::ModifierKeys::shiftModifier, 0));
    EXPECT_EQ (form.field.getText(), "oK");

    // From here the form holds focus, so the three presses reach keyPressed in order, each with
    // its modifiers intact.
    form.grabKeyboardFocus();
    window.pressKey (juce::KeyPress (juce::KeyPress::rightKey, juce::ModifierKeys::shiftModifier, 0));
    window.pressKey (juce::KeyPress (juce::KeyPress::escapeKey));
    window.pressKey (juce::KeyPress ('c', juce::ModifierKeys::ctrlModifier, 0));

    ASSERT_EQ (form.keys.size(), 3);
    EXPECT_EQ (form.keys[0], juce::KeyPress (juce::KeyPress::rightKey, juce::ModifierKeys::shiftModifier, 0));
    EXPECT_EQ (form.keys[1], juce::KeyPress (juce::KeyPress::escapeKey));
    EXPECT_EQ (form.keys[2], juce::KeyPress ('c', juce::ModifierKeys::ctrlModifier, 0));
}

TEST (TestWindowTest, ThePointerHoversClicksAndDrags)
{
    Form form;
    TestWindow window (form);
    ASSERT_TRUE (window.isActive());

    window.moveMouse ({ 50, 75 });
    EXPECT_TRUE (form.button.isMouseOver());
    EXPECT_TRUE (form.button.isOver());

    window.click ({ 50, 75 });
    EXPECT_EQ (form.clicks, 1);

    // Pressed on the button and released off it: no click.
    window.pressMouse ({ 50, 75 });
    // JUCE's Button clicks only when released over itself, so this press adds nothing to clicks.
    window.releaseMouse ({ 250, 75 });
    EXPECT_EQ (form.clicks, 1);
    EXPECT_FALSE (form.button.isMouseOver());

    // A drag on the form itself, with Shift taken up half way.
    window.pressMouse ({ 250, 100 }, juce::ModifierKeys::leftButtonModifier | juce::ModifierKeys::shiftModifier);
    // A second press at a new point while the button is held arrives as a drag, which Form records
    // together with whether Shift was down.
    window.pressMouse ({ 260, 100 }, juce::ModifierKeys::leftButtonModifier | juce::ModifierKeys::shiftModifier);
    window.pressMouse ({ 270, 105 }, juce::ModifierKeys::leftButtonModifier);
    window.releaseMouse ({ 270, 105 });

    // (JUCE may add drags in place of its own when modifiers change.)
    EXPECT_TRUE (form.drags.contains ({ { 260, 100 }, true }));
    EXPECT_EQ (form.drags.getLast(), std::pair (juce::Point<int> (270, 105), false));
}
