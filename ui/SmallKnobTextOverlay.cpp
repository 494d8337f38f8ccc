/*
 * Shows either a fixed caption or the knob's current value in one centred spot, and cross-fades
 * between them by a single blend value from 0 (caption only) to 1 (value only). The drag calls
 * drive a small state machine. startValueDisplay jumps straight to the value. releaseValueDisplay
 * freezes the value text and starts the hold. tick, called with the same clock's milliseconds,
 * ends the hold, lowers blend during the fade and finally returns to idle. paint reads only
 * caption, valueText and blend, so every state change just sets these and repaints.
 */
#include "SmallKnobTextOverlay.h"

#include "AnimationClock.h"
#include "RoundHalfToEven.h"
#include "lookandfeel/EmbeddedFonts.h"

SmallKnobTextOverlay::SmallKnobTextOverlay()
{
    // Not opaque, so whatever lies under the text shows through around the glyphs.
    setOpaque (false);
    // Neither this component nor any child takes clicks, so they go to whatever lies beneath.
    setInterceptsMouseClicks (false, false);
}

void SmallKnobTextOverlay::setKnob (juce::Slider* knobToShow)
{
    // Kept in a SafePointer: once the knob is deleted it reads as null, and the value text becomes
    // empty instead of touching a dead slider.
    knob = knobToShow;
}

void SmallKnobTextOverlay::setCaption (const juce::String& newCaption)
{
    caption = newCaption;
    repaint();
}

void SmallKnobTextOverlay::setDisplayMode (int newMode)
{
    displayMode = newMode;
    repaint();
}

//==============================================================================
void SmallKnobTextOverlay::startValueDisplay()
{
    state = State::showingValue;
    blend = 1.0f;
    valueText = getValueText();
    repaint();
}

void SmallKnobTextOverlay::refreshValueText()
{
    // Only while dragging; during the hold and the fade the text stays frozen at the value read on
    // release.
    if (state != State::showingValue)
        return;

    valueText = getValueText();
    repaint();
}

void SmallKnobTextOverlay::releaseValueDisplay (juce::uint32 nowMs)
{
    if (state != State::showingValue)
        return;

    // Start of the hold, measured by tick against holdMs.
    releaseMs = nowMs;
    state = State::holdingAfterRelease;
    valueText = getValueText();
    blend = 1.0f;
    repaint();
}

void SmallKnobTextOverlay::tick (juce::uint32 nowMs)
{
    if (state == State::holdingAfterRelease)
    {
        // Unsigned subtraction, so the elapsed time stays right even when the millisecond counter
        // wraps past zero.
        if (nowMs - releaseMs < holdMs)
            return;

        // The fade starts from the current blend (1 after a release), and falls through to compute
        // this tick's progress at once.
        fadeFrom = blend;
        state = State::fadingBack;
        fadeStartMs = nowMs;
    }

    if (state != State::fadingBack)
        return;

    const auto progress = AnimationClock::progress (fadeStartMs, nowMs, fadeMs);
    // Blend falls with progress from fadeFrom, e.g. fadeFrom 1 and progress 0.4 give 0.6.
    blend = fadeFrom * (1.0f - progress);

    if (progress >= 1.0f)
    {
        state = State::idle;
        blend = 0.0f;
    }

    repaint();
}

void SmallKnobTextOverlay::reset()
{
    state = State::idle;
    blend = 0.0f;
    repaint();
}

juce::String SmallKnobTextOverlay::getValueText() const
{
    if (knob == nullptr)
        return {};

    // For example, 119.6 in hertz mode reads "120hz"; any mode other than percentMode gets the
    // "hz" suffix.
    return juce::String (roundHalfToEven (knob->getValue())) + (displayMode == percentMode ? "%" : "hz");
}

//==============================================================================
void SmallKnobTextOverlay::paint (juce::Graphics& g)
{
    g.setFont (fontMedium (16.0f));

    const auto drawFaded = [&] (const juce::String& text, float alpha) {
        // Skips text that would be invisible, so the idle caption-only state draws a single
        // string.
        if (alpha <= 0.001f)
            return;

        g.setColour (juce::Colours::white.withAlpha (alpha));
        g.drawText (text, getLocalBounds(), juce::Justification::centred, false);
    };

    drawFaded (caption, juce::jlimit (0.0f, 1.0f, 1.0f - blend));
    // The two alphas always add up to 1. An empty stored text falls back to a live reading.
    drawFaded (valueText.isNotEmpty() ? valueText : getValueText(), juce::jlimit (0.0f, 1.0f, blend));
}
