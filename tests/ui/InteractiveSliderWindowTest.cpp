/*
 * Drives a rotary InteractiveSlider in a real test window, holding the left button throughout and
 * pressing and releasing Shift between moves, so the value must change speed without jumping.
 */
#include "InteractiveSlider.h"

#include "TestWindow.h"

#include <gtest/gtest.h>

// The user's own hands: Shift pressed and let go through the X server in the middle of a drag.
TEST (InteractiveSliderWindowTest, ShiftPressedAndReleasedMidDragMovesOnWithoutAJump)
{
    InteractiveSlider knob;
    knob.setSliderStyle (juce::Slider::RotaryHorizontalVerticalDrag);
    knob.setRange (0.0, 100.0);
    knob.setValue (10.0, juce::dontSendNotification);
    knob.setSize (80, 80);

    TestWindow window (knob);
    ASSERT_TRUE (window.isActive());

    const auto button = juce::ModifierKeys (juce::ModifierKeys::leftButtonModifier);
    const auto buttonAndShift = button.withFlags (juce::ModifierKeys::shiftModifier);

    window.pressMouse ({ 40, 40 }, button);
    window.pressMouse ({ 140, 40 }, button);
    // 100 pixels right takes the value from 10 to 30, which is 0.2 per pixel.
    EXPECT_NEAR (knob.getValue(), 30.0, 1.0e-9);

    window.pressMouse ({ 140, 40 }, buttonAndShift);
    EXPECT_NEAR (knob.getValue(), 30.0, 1.0e-9);

    window.pressMouse ({ 340, 40 }, buttonAndShift);
    // With Shift held, 200 pixels add just 5, which is 0.025 per pixel.
    EXPECT_NEAR (knob.getValue(), 35.0, 1.0e-9);

    window.pressMouse ({ 340, 40 }, button);
    EXPECT_NEAR (knob.getValue(), 35.0, 1.0e-9);

    window.pressMouse ({ 390, 40 }, button);
    // Back at normal speed, 50 pixels add 10 to 35, so the drag goes on from the current value and
    // not from the first press.
    EXPECT_NEAR (knob.getValue(), 45.0, 1.0e-9);

    window.releaseMouse ({ 390, 40 });
    EXPECT_NEAR (knob.getValue(), 45.0, 1.0e-9);
}
