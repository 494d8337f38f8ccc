/*
 * Runs a hover fade: fadeTo records the current amount as the start and a clamped target, and
 * advance interpolates by elapsed-time progress, eased when chosen, landing exactly on the target
 * once progress reaches 1.
 */
#include "HoverFade.h"

#include "AnimationClock.h"

float smoothstep (float x) noexcept
{
    x = juce::jlimit (0.0f, 1.0f, x);
    return x * x * (3.0f - 2.0f * x);
}

void HoverFade::fadeTo (float newTarget, juce::uint32 nowMs) noexcept
{
    // Starting from the current amount lets a fade reverse halfway without a jump.
    from = amount;
    target = juce::jlimit (0.0f, 1.0f, newTarget);
    startMs = nowMs;
    animating = true;
}

bool HoverFade::advance (juce::uint32 nowMs) noexcept
{
    if (! animating)
        return false;

    const auto progress = AnimationClock::progress (startMs, nowMs, durationMs);
    const auto eased = easing == Easing::smoothstep ? smoothstep (progress) : progress;
    amount = from + (target - from) * eased;

    if (progress >= 1.0f)
    {
        amount = target;
        animating = false;
    }

    return true;
}

void HoverFade::reset() noexcept
{
    amount = from = target = 0.0f;
    animating = false;
}
