#include "IOVerticalSlider.h"

#include "TestWindow.h"

#include <gtest/gtest.h>

// Press with Shift, a fine drag, then Shift let go through the X server while the button stays
// down: the drag goes on at the coarse rate from where it was.
TEST (IOVerticalSliderWindowTest, LettingGoOfShiftMidDragMovesOnWithoutAJump)
{
    IOVerticalSlider slider ("OUT");
    slider.setRange (-30.0, 30.0);
    slider.setValue (0.0, juce::dontSendNotification);
    slider.setThumbSize (16);
    slider.setSize (80, 300);

    TestWindow window (slider);
    ASSERT_TRUE (window.isActive());

    const auto button = juce::ModifierKeys (juce::ModifierKeys::leftButtonModifier);
    const auto buttonAndShift = button.withFlags (juce::ModifierKeys::shiftModifier);

    window.pressMouse ({ 40, 230 }, buttonAndShift);
    EXPECT_EQ (slider.getValue(), 0.0);

    window.pressMouse ({ 40, 30 }, buttonAndShift);
    EXPECT_NEAR (slider.getValue(), 3.0, 1.0e-9);

    window.pressMouse ({ 40, 30 }, button);
    EXPECT_NEAR (slider.getValue(), 3.0, 1.0e-9);

    window.pressMouse ({ 40, 10 }, button);
    EXPECT_NEAR (slider.getValue(), 5.4, 1.0e-9);

    window.releaseMouse ({ 40, 10 });
    EXPECT_NEAR (slider.getValue(), 5.4, 1.0e-9);
    EXPECT_EQ (slider.getPopupState(), IOVerticalSlider::PopupState::holdingAfterRelease);
}
