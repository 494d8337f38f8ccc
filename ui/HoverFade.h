#pragma once

#include <juce_core/juce_core.h>

/** x clamped to 0..1, eased in and out: x² (3 − 2x). */
float smoothstep (float x) noexcept;

/** The hover highlight of a control: an amount 0..1 that fades over 150 ms from wherever it is to
    a new target. The control starts fades on the pointer's moves and advances the fade from its
    own timer or from the editor's tick, with times read from the clock seam. */
class HoverFade
{
public:
    enum class Easing
    {
        linear,
        smoothstep
    };

    static constexpr juce::uint32 durationMs = 150;

    explicit HoverFade (Easing easingToUse) noexcept : easing (easingToUse) {}

    /** Starts a fade from the current amount to the target (clamped to 0..1) at the given time. */
    void fadeTo (float target, juce::uint32 nowMs) noexcept;

    /** Moves a running fade on to the given time; false (and nothing changes) when none runs. */
    bool advance (juce::uint32 nowMs) noexcept;

    /** Leaves the amount where it is and ends the fade. */
    void stop() noexcept { animating = false; }

    /** Amount 0, no fade. */
    void reset() noexcept;

    float getAmount() const noexcept { return amount; }
    bool isAnimating() const noexcept { return animating; }

private:
    const Easing easing;
    float amount = 0.0f;
    float from = 0.0f;
    float target = 0.0f;
    juce::uint32 startMs = 0;
    bool animating = false;
};
