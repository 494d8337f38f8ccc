#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The caption under a small knob of the mixing panel ("hpf", "mix", "lpf"), which shows the
    knob's value instead while the knob is dragged and for 1.5 s after, then cross-fades back to
    the caption over 150 ms.

    The owner reports the drag: startValueDisplay when it starts, refreshValueText on every value
    change, releaseValueDisplay when it ends; and calls tick from its animation timer. Times are
    the kit's clock (AnimationClock). Takes no mouse clicks.
*/
class SmallKnobTextOverlay : public juce::Component
{
public:
    enum class State
    {
        idle,
        showingValue,
        holdingAfterRelease,
        fadingBack
    };

    /** Modes of the value text: percent ("100%"), else hertz ("120hz"). */
    static constexpr int percentMode = 1;
    static constexpr int hertzMode = 0;

    static constexpr juce::uint32 holdMs = 1500;
    static constexpr juce::uint32 fadeMs = 150;

    SmallKnobTextOverlay();

    void setKnob (juce::Slider* knobToShow);
    void setCaption (const juce::String& newCaption);
    const juce::String& getCaption() const noexcept { return caption; }
    void setDisplayMode (int newMode);

    void startValueDisplay();
    void refreshValueText();
    void releaseValueDisplay (juce::uint32 nowMs);
    void tick (juce::uint32 nowMs);

    /** Back to the caption at once: the window's shut-down leaves no fade behind. */
    void reset();

    /** The knob's value to the nearest integer (halves to even) with the mode's suffix; empty
        without a knob. */
    juce::String getValueText() const;

    State getState() const noexcept { return state; }

    /** 0 shows only the caption, 1 only the value; in between both, cross-faded. */
    float getBlend() const noexcept { return blend; }

    void paint (juce::Graphics& g) override;

private:
    juce::Component::SafePointer<juce::Slider> knob;
    juce::String caption, valueText;
    int displayMode = hertzMode;
    State state = State::idle;
    float blend = 0.0f;
    juce::uint32 releaseMs = 0, fadeStartMs = 0;
    float fadeFrom = 1.0f;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SmallKnobTextOverlay)
};
