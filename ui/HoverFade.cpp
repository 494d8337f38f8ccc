#include "HoverFade.h"

float smoothstep (float x) noexcept
{
    x = juce::jlimit (0.0f, 1.0f, x);
    return x * x * (3.0f - 2.0f * x);
}

void HoverFade::fadeTo (float newTarget, juce::uint32 nowMs) noexcept
{
    from = amount;
    target = juce::jlimit (0.0f, 1.0f, newTarget);
    startMs = nowMs;
    animating = true;
}

bool HoverFade::advance (juce::uint32 nowMs) noexcept
{
    if (! animating)
        return false;

    // An unsigned difference, so the fade survives the millisecond counter's wrap.
    const auto progress = juce::jlimit (0.0f, 1.0f, (float) (nowMs - startMs) / (float) durationMs);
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
