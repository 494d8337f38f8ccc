#include "InteractiveSlider.h"

#include "SyntheticMouse.h"

#include <gtest/gtest.h>

namespace
{
const auto shift = juce::ModifierKeys (juce::ModifierKeys::shiftModifier);

// A knob as the window sets one up: 80 x 80, turned by dragging right or up, 0 to 100.
struct Knob
{
    Knob()
    {
        slider.setSliderStyle (juce::Slider::RotaryHorizontalVerticalDrag);
        slider.setRange (0.0, 100.0);
        slider.setValue (initialValue, juce::dontSendNotification);
        slider.setBounds (0, 0, 80, 80);
    }

    static constexpr double initialValue = 10.0;
    const juce::Point<float> centre { 40.0f, 40.0f };

    InteractiveSlider slider;
    SyntheticMouse mouse { slider };
};
} // namespace

TEST (InteractiveSliderTest, DragsTheWholeRangePer500PixelsAndPer4000WithShift)
{
    struct Case
    {
        juce::Point<float> move;
        juce::ModifierKeys keys;
        double expectedChange;
    };

    const Case cases[] = {
        { { 0.0f, -400.0f }, {}, 80.0 },   // up: 80 % of the range
        { { 400.0f, 0.0f }, {}, 80.0 },    // right counts the same
        { { 100.0f, -100.0f }, {}, 40.0 }, // right and up add up
        { { 0.0f, 25.0f }, {}, -5.0 },     // down turns it back
        { { 0.0f, -400.0f }, shift, 10.0 },
        { { -40.0f, 0.0f }, shift, -1.0 },
    };

    for (const auto& c : cases)
    {
        Knob knob;
        knob.mouse.press (knob.centre, c.keys);
        knob.mouse.drag (knob.centre + c.move / 2.0f, c.keys);
        knob.mouse.drag (knob.centre + c.move, c.keys);

        EXPECT_NEAR (knob.slider.getValue(), Knob::initialValue + c.expectedChange, 1.0e-9) << c.move.toString() << (c.keys.isShiftDown() ? " with Shift" : "");
    }
}

// JUCE alone scales the whole drag by the extent of the moment, so letting go of Shift after a
// fine drag would multiply the distance covered by eight.
TEST (InteractiveSliderTest, ShiftChangesOnlyTheRateOfTheRestOfTheDrag)
{
    Knob knob;
    knob.mouse.press (knob.centre);
    knob.mouse.drag (knob.centre + juce::Point<float> (100.0f, 0.0f));
    EXPECT_NEAR (knob.slider.getValue(), 30.0, 1.0e-9);

    // Shift goes down where the pointer stands (JUCE sends such a drag), then the drag goes on.
    knob.mouse.drag (knob.centre + juce::Point<float> (100.0f, 0.0f), shift);
    EXPECT_NEAR (knob.slider.getValue(), 30.0, 1.0e-9);
    knob.mouse.drag (knob.centre + juce::Point<float> (300.0f, 0.0f), shift);
    EXPECT_NEAR (knob.slider.getValue(), 35.0, 1.0e-9);

    // Shift comes up together with a move: the move counts at the new rate.
    knob.mouse.drag (knob.centre + juce::Point<float> (300.0f, -50.0f));
    EXPECT_NEAR (knob.slider.getValue(), 45.0, 1.0e-9);

    // And back down again with Shift, past where the drag began.
    knob.mouse.drag (knob.centre + juce::Point<float> (300.0f, 350.0f), shift);
    EXPECT_NEAR (knob.slider.getValue(), 35.0, 1.0e-9);
    knob.mouse.drag (knob.centre + juce::Point<float> (300.0f, 350.0f));
    knob.mouse.drag (knob.centre + juce::Point<float> (-100.0f, 350.0f));
    EXPECT_NEAR (knob.slider.getValue(), 0.0, 1.0e-9);

    knob.mouse.release (knob.centre + juce::Point<float> (-100.0f, 350.0f));
}

TEST (InteractiveSliderTest, AFineDragFromTheEndOfTheRangeLosesTheOvershoot)
{
    // Pushed past the maximum, then Shift: the fine drag starts from the maximum, as it shows.
    Knob knob;
    knob.mouse.press (knob.centre);
    knob.mouse.drag (knob.centre + juce::Point<float> (600.0f, 0.0f));
    EXPECT_EQ (knob.slider.getValue(), 100.0);

    knob.mouse.drag (knob.centre + juce::Point<float> (600.0f, 0.0f), shift);
    knob.mouse.drag (knob.centre + juce::Point<float> (560.0f, 0.0f), shift);
    EXPECT_NEAR (knob.slider.getValue(), 99.0, 1.0e-9);
}

TEST (InteractiveSliderTest, ADragIsOneGestureWhateverShiftDoes)
{
    Knob knob;
    int starts = 0, ends = 0;
    knob.slider.onDragStart = [&] { ++starts; };
    knob.slider.onDragEnd = [&] { ++ends; };

    knob.mouse.press (knob.centre);
    knob.mouse.drag (knob.centre + juce::Point<float> (50.0f, 0.0f), shift);
    knob.mouse.drag (knob.centre + juce::Point<float> (80.0f, 0.0f));
    knob.mouse.release (knob.centre + juce::Point<float> (80.0f, 0.0f));

    EXPECT_EQ (starts, 1);
    EXPECT_EQ (ends, 1);
}
