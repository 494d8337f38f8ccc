#pragma once

#include "RoundedCorners.h"
#include "lookandfeel/Palette.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** A translucent rectangle laid over part of the window for visual feedback: a flash that pulses
    once or a few times (over a clicked button, over the preset display after a load), a veil that
    fades in and stays (while bypassed), or one that fades out and hides itself.

    It paints one colour and fades through the component's own alpha (which JUCE keeps in steps of
    1/255), multiplied with the colour's alpha. The owner's timer calls tick with the clock seam's
    time; a hidden, fully transparent overlay costs nothing per tick. It never takes clicks.
*/
class EphemeralOverlay : public juce::Component
{
public:
    EphemeralOverlay();

    // Appearance; each repaints.
    void setOverlayColour (juce::Colour newColour);
    void setCornerRadius (float newRadius);
    void setRoundedCorners (bool topLeft, bool topRight, bool bottomRight, bool bottomLeft);

    /** Pulses `repeats` times (at least once): a fade-in to the peak alpha, then a fade-out, each at
        least 1 ms; then hides. Shows the overlay in front of its siblings without taking focus. */
    void trigger (int fadeInMs, int fadeOutMs, float peakAlpha, int repeats);

    /** Fades in to the alpha and stays there until another start replaces it. */
    void fadeInAndHold (int fadeInMs, float alpha);

    /** Fades out from the alpha showing now, then hides; nothing when already hidden and clear. */
    void fadeOutAndHide (int fadeOutMs);

    /** Advances the running fade to the given time. */
    void tick (juce::uint32 nowMs);

    void paint (juce::Graphics&) override;

private:
    enum class Mode
    {
        pulse,
        fadeInAndHold,
        fadeOutAndHide
    };

    enum class Phase
    {
        fadingIn,
        fadingOut
    };

    void start (Mode newMode, Phase firstPhase, float alphaAtStart);
    void tickFadeIn (float progress, juce::uint32 nowMs);
    void tickFadeOut (float progress, juce::uint32 nowMs);

    Mode mode = Mode::pulse;
    int fadeInMs = 50;
    int fadeOutMs = 300;
    float peakAlpha = 0.2f;
    float fromAlpha = 0.0f;
    Phase phase = Phase::fadingIn;
    int repeats = 0;
    juce::uint32 startMs = 0;
    RoundedCorners corners;
    float cornerRadius = kitCornerRadius;
    juce::Colour colour { 0x33ffffff };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (EphemeralOverlay)
};
