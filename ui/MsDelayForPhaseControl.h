#pragma once

#include "HoverFade.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

/** The field that edits the short delay of the processed path, 0 to 6 ms in steps of 0.01 ms,
    showing its value as text ("1.25ms"). Drag up to lengthen (750 pixels span the range, 6000 with
    Shift), turn the mouse wheel over it, double-click or Alt-click to return to 0.

    It knows nothing of parameters: the owner hands it four callbacks that read and write the value
    in milliseconds and open and close a change gesture, so that a drag, a burst of wheel movement,
    an Alt-click or a double-click each reaches the host as one gesture. The owner's timer calls
    tick, which fades the hover highlight, closes a wheel gesture after 250 ms without wheel
    movement, and takes up changes made elsewhere (automation, presets) while no gesture is open.

    The wheel moves the value one step per notch. With Shift held the wheel is finer: its notches
    add up until they make a step, about one step every five notches. (Some platforms turn a
    shifted wheel into a sideways one, so with Shift held a purely sideways movement counts in its
    own direction.) The wheel does nothing during a drag, which already holds a gesture open.
*/
class MsDelayForPhaseControl : public juce::Component
{
public:
    MsDelayForPhaseControl();

    /** Takes the callbacks over (any may be empty) and shows the value getValue reads. */
    void setCallbacks (std::function<float()> getValue,
                       std::function<void (float)> setValue,
                       std::function<void()> onGestureStart,
                       std::function<void()> onGestureEnd);

    /** Clamped to 0..6 and rounded to 0.01 ms, halves away from zero; 0 for anything not finite. */
    static float quantiseDelayMs (float ms) noexcept;

    /** Shows the quantised value and writes it through setValue, when it differs from the shown one. */
    void setValueMs (float ms);

    float getValueMs() const noexcept { return valueMs; }

    /** The shown text: two decimals and "ms", as in "0.00ms". */
    juce::String getValueText() const;

    /** Starts a 150 ms fade of the hover highlight to the target, at the clock seam's time. */
    void animateHoverTo (float target);

    /** Advances the hover fade, closes a wheel gesture that has gone quiet, and otherwise reads the
        value again when more than 32 ms have passed since the last read. */
    void tick (juce::uint32 nowMs);

    /** Closes an open drag or wheel gesture at once, as a release or the wheel's quiet time would;
        the rest of a drag is then ignored. For an owner that stops ticking the control or is about
        to let go of its callbacks, so the host never keeps the value marked as being changed. */
    void closeOpenGesture();

    //==============================================================================
    void mouseEnter (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void mouseDoubleClick (const juce::MouseEvent&) override;
    void mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails&) override;
    void paint (juce::Graphics&) override;

private:
    void resetToZeroInOneGesture();
    void stepWheel (int direction);
    void finishDrag();
    void finishWheelGesture();
    void beginGesture();
    void endGesture();

    std::function<float()> getValue;
    std::function<void (float)> setValue;
    std::function<void()> onGestureStart;
    std::function<void()> onGestureEnd;

    float valueMs = 0.0f;
    bool dragging = false;
    HoverFade hover { HoverFade::Easing::smoothstep };
    float dragStartValue = 0.0f;
    int dragStartY = 0;
    int dragPixels = 0;
    bool wheelGestureActive = false;
    juce::uint32 lastWheelMs = 0;
    int wheelPixels = 0;
    int wheelNotches = 0; // Shift-wheel notches that have not yet made a step
    juce::uint32 lastPollMs = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MsDelayForPhaseControl)
};
