/*
 * Puts the panel toggle hitbox button in a real test window and moves the pointer over it and away
 * under a manual clock. It checks the hover fade in both directions and that a press and release
 * counts one click.
 */
#include "AnimationClock.h"
#include "KamVOXPanelToggleHitboxButton.h"

#include "TestWindow.h"

#include <gtest/gtest.h>

TEST (KamVOXPanelToggleHitboxButtonWindowTest, ThePointerFadesItsShadeInAndOutAndAClickClicks)
{
    AnimationClock::Manual clock (1000);

    juce::Component form;
    form.setSize (200, 100);
    KamVOXPanelToggleHitboxButton button ("kamVOXPanelToggleHitbox");
    form.addAndMakeVisible (button);
    button.setBounds (16, 0, 128, 64);
    auto clicks = 0;
    button.onClick = [&clicks] { ++clicks; };

    TestWindow window (form);
    ASSERT_TRUE (window.isActive());

    // Advances the manual clock by ms, ticks the button with the new time and returns its hover
    // amount.
    const auto fadeFor = [&clock, &button] (juce::uint32 ms) {
        clock.advance (ms);
        button.tick (AnimationClock::now());
        return button.getHoverAmount();
    };

    window.moveMouse ({ 80, 32 });
    EXPECT_NEAR (fadeFor (75), 0.5f, 1.0e-6f);
    EXPECT_EQ (fadeFor (75), 1.0f);

    // (180, 90) lies outside the button's bounds of 16..144 by 0..64, so the fade runs back down.
    window.moveMouse ({ 180, 90 });
    EXPECT_EQ (fadeFor (150), 0.0f);

    // A press starts the fade as well (the pointer arrives and presses at once).
    window.pressMouse ({ 80, 32 });
    EXPECT_EQ (fadeFor (150), 1.0f);
    window.releaseMouse ({ 80, 32 });
    EXPECT_EQ (clicks, 1);
}
