#include "AnimationClock.h"
#include "MsDelayForPhaseControl.h"

#include "MessageLoop.h"
#include "PixelProbe.h"
#include "RecordingDelayParameter.h"
#include "TestWindow.h"

#include <gtest/gtest.h>

using Calls = std::vector<juce::String>;

namespace
{
// A tall form, so a drag can travel the whole 750 pixels of the range above the control.
struct Form : public juce::Component
{
    Form()
    {
        addAndMakeVisible (control);
        control.setBounds (20, 840, 60, 32);
        setSize (200, 900);
    }

    MsDelayForPhaseControl control;
};

const juce::Point<int> onControl { 50, 856 };

juce::Point<int> above (int pixels)
{
    return onControl - juce::Point<int> (0, pixels);
}

// Real wheel notches through the X server, where the pointer is: up for a positive count.
void turnWheel (XTestInput& input, int notches)
{
    const auto button = notches > 0 ? 4 : 5;

    for (int i = 0; i < std::abs (notches); ++i)
    {
        input.setButton (button, true);
        input.setButton (button, false);
    }

    input.sync();
    MessageLoop::pumpFor (20);
}

// Wheel movements X cannot make (sideways, reversed), handed to the window's peer as a platform
// would, with the modifier keys that are held.
void turnWheelThroughPeer (juce::Component& form, float deltaX, float deltaY, bool reversed)
{
    const juce::MouseWheelDetails wheel { deltaX, deltaY, reversed, false, false };
    form.getPeer()->handleMouseWheel (juce::MouseInputSource::InputSourceType::mouse, onControl.toFloat(), juce::Time::currentTimeMillis(), wheel);
}

class MsDelayForPhaseControlWindowTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE (window.isActive()); }

    // The editor's timer: time passes, then the control's tick.
    void tickAfter (juce::uint32 ms)
    {
        clock.advance (ms);
        control.tick (AnimationClock::now());
    }

    // A change from elsewhere (automation, a preset), taken up at the control's next poll.
    void changeElsewhere (float ms)
    {
        parameter.value = ms;
        tickAfter (100);
        ASSERT_EQ (control.getValueMs(), MsDelayForPhaseControl::quantiseDelayMs (ms));
    }

    AnimationClock::Manual clock { 1000 };
    Form form;
    MsDelayForPhaseControl& control = form.control;
    RecordingDelayParameter parameter { control };
    TestWindow window { form };
    XTestInput wheel;
};
} // namespace

TEST_F (MsDelayForPhaseControlWindowTest, ADragIsOneGestureUpLengthensAndShiftIsFiner)
{
    window.pressMouse (onControl);
    window.pressMouse (above (75));
    window.releaseMouse (above (75));
    EXPECT_EQ (parameter.takeCalls(), (Calls { "begin", "set 0.60", "set 0.60", "end" }));

    // With Shift, 7.5 hundredths, rounded away from zero.
    parameter.value = 0.0f;
    const auto shiftDrag = juce::ModifierKeys::leftButtonModifier | juce::ModifierKeys::shiftModifier;
    window.pressMouse (onControl, shiftDrag);
    window.pressMouse (above (75), shiftDrag);
    window.releaseMouse (above (75));
    EXPECT_EQ (parameter.takeCalls(), (Calls { "begin", "set 0.08", "set 0.08", "end" }));

    // The whole range is 750 pixels; beyond it the value stays at 6.
    parameter.value = 0.0f;
    window.pressMouse (onControl);
    window.pressMouse (above (750));
    window.pressMouse (above (800));
    window.releaseMouse (above (800));
    EXPECT_EQ (parameter.takeCalls(), (Calls { "begin", "set 6.00", "set 6.00", "end" }));

    // Down shortens, from the value the press read.
    window.pressMouse (onControl);
    window.pressMouse (onControl + juce::Point<int> (0, 25));
    window.releaseMouse (onControl + juce::Point<int> (0, 25));
    EXPECT_EQ (parameter.takeCalls(), (Calls { "begin", "set 5.80", "set 5.80", "end" }));
}

TEST_F (MsDelayForPhaseControlWindowTest, ADragCountsWholePixels)
{
    // A pointer that reports fractions of a pixel (a touch pad, a scaled display), handed to the
    // window's peer as a platform would: 0.6 pixels up is the next whole pixel, one step.
    const auto send = [this] (float pixelsUp, juce::ModifierKeys buttons) {
        form.getPeer()->handleMouseEvent (juce::MouseInputSource::InputSourceType::mouse, onControl.toFloat() - juce::Point<float> (0.0f, pixelsUp),
                                          buttons, juce::MouseInputSource::defaultPressure, juce::MouseInputSource::defaultOrientation,
                                          juce::Time::currentTimeMillis());
    };

    send (0.0f, juce::ModifierKeys::leftButtonModifier);
    send (0.6f, juce::ModifierKeys::leftButtonModifier);
    send (0.6f, {});
    EXPECT_EQ (parameter.takeCalls(), (Calls { "begin", "set 0.01", "set 0.01", "end" }));
}

TEST_F (MsDelayForPhaseControlWindowTest, WhileDraggedItIgnoresOutsideChangesAndDrawsDark)
{
    parameter.value = 2.0f;
    window.pressMouse (onControl);
    window.pressMouse (above (10));
    ASSERT_FLOAT_EQ (control.getValueMs(), 2.08f);

    const auto image = PixelProbe::snapshotOf (control);
    EXPECT_TRUE (PixelProbe::pixelNear (image, 5, 16, juce::Colour (0xff4c4c4c), 1));

    parameter.value = 4.0f;
    tickAfter (100);
    EXPECT_FLOAT_EQ (control.getValueMs(), 2.08f);

    window.releaseMouse (above (10));
    EXPECT_FLOAT_EQ (parameter.value, 2.08f);

    // Once released it takes changes up again.
    changeElsewhere (4.0f);
}

TEST_F (MsDelayForPhaseControlWindowTest, AnAltClickResetsInOneGestureAndItsReleaseSendsNothing)
{
    const auto altClick = juce::ModifierKeys::leftButtonModifier | juce::ModifierKeys::altModifier;

    parameter.value = 1.5f;
    window.pressMouse (onControl, altClick);
    EXPECT_EQ (parameter.takeCalls(), (Calls { "begin", "set 0.00", "end" }));
    window.pressMouse (above (40), altClick);
    window.releaseMouse (above (40));
    EXPECT_TRUE (parameter.takeCalls().empty());

    // At 0 already, it sends nothing at all. (Far enough from the first press not to make a
    // double-click with it.)
    window.click (onControl - juce::Point<int> (20, 0), altClick);
    EXPECT_TRUE (parameter.takeCalls().empty());
    EXPECT_EQ (control.getValueText(), "0.00ms");
}

TEST_F (MsDelayForPhaseControlWindowTest, ADoubleClickSendsAResetGestureEvenAtZero)
{
    window.click (onControl);
    window.click (onControl);

    // Each click is a drag of its own; then the double-click's own gesture.
    EXPECT_EQ (parameter.takeCalls(), (Calls { "begin", "set 0.00", "end", "begin", "set 0.00", "end", "begin", "end" }));
}

TEST_F (MsDelayForPhaseControlWindowTest, AWheelBurstIsOneGestureThatEndsAfter250QuietMilliseconds)
{
    changeElsewhere (1.0f);
    window.moveMouse (onControl);

    turnWheel (wheel, 1);
    EXPECT_EQ (parameter.takeCalls(), (Calls { "begin", "set 1.01" }));

    clock.advance (200);
    turnWheel (wheel, 2);
    EXPECT_EQ (parameter.takeCalls(), (Calls { "set 1.02", "set 1.03" }));

    // Outside changes wait while the wheel gesture is open; it closes once more than 250 ms have
    // passed since the last notch, and the change shows at the same tick.
    parameter.value = 4.0f;
    tickAfter (250);
    EXPECT_TRUE (parameter.takeCalls().empty());
    EXPECT_FLOAT_EQ (control.getValueMs(), 1.03f);

    tickAfter (1);
    EXPECT_EQ (parameter.takeCalls(), (Calls { "end" }));
    EXPECT_FLOAT_EQ (control.getValueMs(), 4.0f);

    // Down at 0 it stays there (but opens its gesture), and the next notch up steps up at once.
    changeElsewhere (0.0f);
    turnWheel (wheel, -2);
    EXPECT_EQ (parameter.takeCalls(), (Calls { "begin" }));
    turnWheel (wheel, 1);
    tickAfter (251);
    EXPECT_EQ (parameter.takeCalls(), (Calls { "set 0.01", "end" }));
}

TEST_F (MsDelayForPhaseControlWindowTest, APressClosesTheWheelGestureBeforeItsDragOpensAnother)
{
    window.moveMouse (onControl);
    turnWheel (wheel, 1);
    window.pressMouse (onControl);
    window.releaseMouse (onControl);

    EXPECT_EQ (parameter.takeCalls(), (Calls { "begin", "set 0.01", "end", "begin", "set 0.01", "end" }));

    // The press ended it: the quiet time ends nothing more.
    tickAfter (1000);
    EXPECT_TRUE (parameter.takeCalls().empty());
}

TEST_F (MsDelayForPhaseControlWindowTest, ASidewaysWheelCountsAsUpAndAReversedWheelTurnsRound)
{
    changeElsewhere (1.0f);
    window.moveMouse (onControl);

    turnWheelThroughPeer (form, -0.2f, 0.0f, false);
    turnWheelThroughPeer (form, 0.0f, -0.2f, true);
    turnWheelThroughPeer (form, 0.0f, 0.2f, true);
    EXPECT_EQ (parameter.takeCalls(), (Calls { "begin", "set 1.01", "set 1.02", "set 1.01" }));
}

TEST_F (MsDelayForPhaseControlWindowTest, WithShiftTheWheelsNotchesAddUpToFinerSteps)
{
    changeElsewhere (1.0f);
    window.pressMouse (onControl, juce::ModifierKeys::shiftModifier);

    // A notch is a thousandth of a millisecond: the fifth one makes a step.
    turnWheel (wheel, 4);
    EXPECT_EQ (parameter.takeCalls(), (Calls { "begin" }));
    turnWheel (wheel, 1);
    EXPECT_EQ (parameter.takeCalls(), (Calls { "set 1.01" }));

    // Turning back undoes notches before it steps down.
    turnWheel (wheel, -10);
    EXPECT_EQ (parameter.takeCalls(), (Calls { "set 1.00" }));

    // A platform that turns a shifted wheel sideways moves it the sideways way: down here.
    for (int i = 0; i < 6; ++i)
        turnWheelThroughPeer (form, -0.2f, 0.0f, false);

    EXPECT_EQ (parameter.takeCalls(), (Calls { "set 0.99" }));
    window.moveMouse (onControl);
}

TEST_F (MsDelayForPhaseControlWindowTest, TheWheelDoesNothingDuringADrag)
{
    window.pressMouse (onControl);
    turnWheel (wheel, 3);
    window.releaseMouse (onControl);

    EXPECT_EQ (parameter.takeCalls(), (Calls { "begin", "set 0.00", "end" }));
}

TEST_F (MsDelayForPhaseControlWindowTest, ItsOwnerCanCloseAnOpenDragOrWheelGesture)
{
    window.pressMouse (onControl);
    window.pressMouse (above (75));
    control.closeOpenGesture();
    EXPECT_EQ (parameter.takeCalls(), (Calls { "begin", "set 0.60", "set 0.60", "end" }));

    // The rest of that drag goes nowhere.
    window.pressMouse (above (150));
    window.releaseMouse (above (150));
    EXPECT_TRUE (parameter.takeCalls().empty());

    window.moveMouse (onControl);
    turnWheel (wheel, 1);
    control.closeOpenGesture();
    tickAfter (1000);
    EXPECT_EQ (parameter.takeCalls(), (Calls { "begin", "set 0.61", "end" }));

    // Nothing open: nothing to close.
    control.closeOpenGesture();
    EXPECT_TRUE (parameter.takeCalls().empty());
}
