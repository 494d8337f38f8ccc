/*
 * Drives the hitbox's hover fade. Entering or pressing starts a fade to 1 and leaving starts one
 * to 0, each after the base handler. tick advances the fade and repaints only while one runs.
 */
#include "KamVOXPanelToggleHitboxButton.h"

#include "AnimationClock.h"

void KamVOXPanelToggleHitboxButton::animateHoverTo (float target)
{
    hover.fadeTo (target, AnimationClock::now());
}

void KamVOXPanelToggleHitboxButton::tick (juce::uint32 nowMs)
{
    if (hover.advance (nowMs))
        repaint();
}

void KamVOXPanelToggleHitboxButton::mouseEnter (const juce::MouseEvent& e)
{
    juce::TextButton::mouseEnter (e);
    animateHoverTo (1.0f);
}

void KamVOXPanelToggleHitboxButton::mouseExit (const juce::MouseEvent& e)
{
    juce::TextButton::mouseExit (e);
    animateHoverTo (0.0f);
}

void KamVOXPanelToggleHitboxButton::mouseDown (const juce::MouseEvent& e)
{
    juce::TextButton::mouseDown (e);
    animateHoverTo (1.0f);
}
