/*
 * Runs a small fade state machine. trigger, fadeInAndHold and fadeOutAndHide each call start,
 * which records the mode, phase, start time and starting alpha and shows the overlay. tick then
 * turns the time since startMs into progress and hands it to the fade-in or fade-out step, which
 * may change phase, count down repeats or hide the overlay. All fading goes through the
 * component's alpha, and paint only fills the shape with the colour.
 */
#include "EphemeralOverlay.h"

#include "AnimationClock.h"

EphemeralOverlay::EphemeralOverlay()
{
    // Components start hidden; the overlay also starts clear and lets every click through.
    setAlpha (0.0f);
    setInterceptsMouseClicks (false, false);
}

void EphemeralOverlay::setOverlayColour (juce::Colour newColour)
{
    colour = newColour;
    repaint();
}

void EphemeralOverlay::setCornerRadius (float newRadius)
{
    cornerRadius = newRadius;
    repaint();
}

void EphemeralOverlay::setRoundedCorners (bool topLeft, bool topRight, bool bottomRight, bool bottomLeft)
{
    corners = { topLeft, topRight, bottomRight, bottomLeft };
    repaint();
}

//==============================================================================
void EphemeralOverlay::trigger (int newFadeInMs, int newFadeOutMs, float newPeakAlpha, int newRepeats)
{
    // Lengths below 1 ms become 1 ms and fewer than one repeat becomes one, so a trigger always
    // shows at least one pulse.
    fadeInMs = juce::jmax (1, newFadeInMs);
    fadeOutMs = juce::jmax (1, newFadeOutMs);
    peakAlpha = juce::jlimit (0.0f, 1.0f, newPeakAlpha);
    repeats = juce::jmax (1, newRepeats);
    start (Mode::pulse, Phase::fadingIn, 0.0f);
    toFront (false);
}

void EphemeralOverlay::fadeInAndHold (int newFadeInMs, float alpha)
{
    fadeInMs = newFadeInMs;
    peakAlpha = alpha;
    start (Mode::fadeInAndHold, Phase::fadingIn, 0.0f);
}

void EphemeralOverlay::fadeOutAndHide (int newFadeOutMs)
{
    // Starting a fade-out here would make a hidden, clear overlay visible again.
    if (! isVisible() && getAlpha() <= 0.001f)
        return;

    fadeOutMs = newFadeOutMs;
    // Fading from the alpha showing now lets a fade-out cut into a running fade-in without a jump.
    start (Mode::fadeOutAndHide, Phase::fadingOut, getAlpha());
}

void EphemeralOverlay::start (Mode newMode, Phase firstPhase, float alphaAtStart)
{
    mode = newMode;
    phase = firstPhase;
    // The shared clock is read here so a test's manual clock also sets the start of each fade.
    startMs = AnimationClock::now();
    fromAlpha = alphaAtStart;
    setAlpha (alphaAtStart);
    setVisible (true);
    repaint();
}

//==============================================================================
void EphemeralOverlay::tick (juce::uint32 nowMs)
{
    // A hidden, clear overlay skips all work, so the owner's timer can tick it freely.
    if (! isVisible() && getAlpha() <= 0.001f)
        return;

    if (phase == Phase::fadingIn)
        tickFadeIn (AnimationClock::progress (startMs, nowMs, fadeInMs), nowMs);
    else
        tickFadeOut (AnimationClock::progress (startMs, nowMs, fadeOutMs), nowMs);

    repaint();
}

void EphemeralOverlay::tickFadeIn (float progress, juce::uint32 nowMs)
{
    // Example: going from 0 to a peak of 0.2, progress 0.5 sets alpha 0.1.
    setAlpha (fromAlpha + (peakAlpha - fromAlpha) * progress);

    // A pulse turns round here, and its fade-out starts with the next tick; a veil just stays.
    if (progress >= 1.0f && mode == Mode::pulse)
    {
        fromAlpha = peakAlpha;
        phase = Phase::fadingOut;
        // The fade-out is timed from this tick, not from the exact moment the fade-in ended.
        startMs = nowMs;
    }
}

void EphemeralOverlay::tickFadeOut (float progress, juce::uint32 nowMs)
{
    // Example: a fromAlpha of 0.2 at progress 0.25 gives an alpha of 0.15.
    setAlpha ((1.0f - progress) * fromAlpha);

    if (progress < 1.0f)
        return;

    // With 3 repeats, the first two fade-outs count down to 2 and 1 and loop back to a fade-in.
    // The third reaches 0 and hides.
    if (mode == Mode::pulse && --repeats > 0)
    {
        fromAlpha = 0.0f;
        phase = Phase::fadingIn;
        startMs = nowMs;
        setAlpha (0.0f);
        return;
    }

    setAlpha (0.0f);
    // Hidden at alpha 0, later ticks return early until the next start.
    setVisible (false);
}

//==============================================================================
void EphemeralOverlay::paint (juce::Graphics& g)
{
    g.setColour (colour);
    g.fillPath (roundedRectanglePath (getLocalBounds().toFloat(), cornerRadius, corners));
}
