/*
 * Drives a millisecond delay box edited by drag, wheel, Alt-click and double click, holding its
 * own value in 0.01 steps from 0 to 6. Values go in and out through the callbacks from
 * setCallbacks. Each edit sits between the gesture start and end callbacks: a drag from press to
 * release, a wheel burst until 250 ms pass without a notch, or a reset within one call. tick
 * advances the hover fade, closes quiet wheel bursts and, with no gesture open, polls the outside
 * value about every 32 ms.
 */
#include "MsDelayForPhaseControl.h"

#include "AnimationClock.h"
#include "lookandfeel/EmbeddedFonts.h"
#include "lookandfeel/Palette.h"

namespace
{
constexpr float maxDelayMs = 6.0f;
constexpr int normalPixels = 750; // pixels per 6 ms
constexpr int shiftPixels = 6000;
constexpr juce::uint32 wheelTimeoutMs = 250;
constexpr juce::uint32 pollIntervalMs = 32;
constexpr float sameValue = 0.000001f;

int pixelsPerRange (const juce::ModifierKeys& mods)
{
    return mods.isShiftDown() ? shiftPixels : normalPixels;
}
} // namespace

MsDelayForPhaseControl::MsDelayForPhaseControl()
{
    setWantsKeyboardFocus (false);
    setMouseClickGrabsKeyboardFocus (false);
}

void MsDelayForPhaseControl::setCallbacks (std::function<float()> newGetValue,
                                           std::function<void (float)> newSetValue,
                                           std::function<void()> newOnGestureStart,
                                           std::function<void()> newOnGestureEnd)
{
    getValue = std::move (newGetValue);
    setValue = std::move (newSetValue);
    onGestureStart = std::move (newOnGestureStart);
    onGestureEnd = std::move (newOnGestureEnd);

    if (getValue != nullptr)
        valueMs = quantiseDelayMs (getValue());

    repaint();
}

float MsDelayForPhaseControl::quantiseDelayMs (float ms) noexcept
{
    // The value is clamped, then rounded to hundredths: 1.234 gives 1.23 and 7.2 gives 6. A NaN
    // passes the clamp and becomes 0 at the isfinite check.
    const auto stepped = std::round (juce::jlimit (0.0f, maxDelayMs, ms) * 100.0f) * 0.01f;

    // + 0 turns a -0 into 0, which would otherwise show as "-0.00ms".
    return std::isfinite (stepped) ? stepped + 0.0f : 0.0f;
}

void MsDelayForPhaseControl::setValueMs (float ms)
{
    const auto stepped = quantiseDelayMs (ms);

    // An unchanged step neither calls setValue nor repaints, so repeated drag events on the same
    // pixel send nothing.
    if (std::abs (stepped - valueMs) <= sameValue)
        return;

    valueMs = stepped;

    if (setValue != nullptr)
        setValue (stepped);

    repaint();
}

juce::String MsDelayForPhaseControl::getValueText() const
{
    return juce::String (valueMs, 2) + "ms";
}

//==============================================================================
void MsDelayForPhaseControl::animateHoverTo (float target)
{
    hover.fadeTo (target, AnimationClock::now());
}

void MsDelayForPhaseControl::tick (juce::uint32 nowMs)
{
    if (hover.advance (nowMs))
        repaint();

    // A wheel burst closes once more than 250 ms pass without a notch. The check runs only on a
    // tick, so the burst stays open until the next tick after that.
    if (wheelGestureActive && nowMs - lastWheelMs > wheelTimeoutMs)
        finishWheelGesture();

    // While a gesture is open the control's own value leads; changes from elsewhere wait.
    if (dragging || wheelGestureActive || getValue == nullptr || nowMs - lastPollMs <= pollIntervalMs)
        return;

    lastPollMs = nowMs;
    const auto current = quantiseDelayMs (getValue());

    // Outside changes under half a step are ignored, and after quantising any real change is at
    // least 0.01.
    if (std::abs (current - valueMs) > 0.0005f)
    {
        valueMs = current;
        repaint();
    }
}

void MsDelayForPhaseControl::closeOpenGesture()
{
    // At most one of the two is open, because a press closes a wheel burst and the wheel is
    // ignored during a drag.
    if (dragging)
        finishDrag();

    if (wheelGestureActive)
        finishWheelGesture();
}

//==============================================================================
void MsDelayForPhaseControl::mouseEnter (const juce::MouseEvent&)
{
    animateHoverTo (1.0f);
}

void MsDelayForPhaseControl::mouseExit (const juce::MouseEvent&)
{
    animateHoverTo (0.0f);
}

void MsDelayForPhaseControl::mouseDown (const juce::MouseEvent& e)
{
    // A press ends a wheel burst before a drag opens its own gesture.
    if (wheelGestureActive)
        finishWheelGesture();

    // The press starts from the outside value, which polling may not have picked up yet.
    if (getValue != nullptr)
        valueMs = quantiseDelayMs (getValue());

    if (e.mods.isAltDown())
    {
        if (setValue == nullptr)
            return;

        // Alt-click on a non-zero value resets it in one gesture. At zero it only corrects the
        // shown value and sends nothing.
        if (std::abs (valueMs) > sameValue)
        {
            resetToZeroInOneGesture();
        }
        else
        {
            valueMs = 0.0f;
            repaint();
        }

        return;
    }

    dragStartValue = valueMs;
    dragStartY = e.y;
    // Shift at the press fixes the rate for the whole drag: 750 pixels per 6 ms, or 6000 with
    // Shift.
    dragPixels = pixelsPerRange (e.mods);
    dragging = true;
    beginGesture();
    repaint();
}

void MsDelayForPhaseControl::mouseDrag (const juce::MouseEvent& e)
{
    if (! dragging)
        return;

    // Whole pixels, so the value depends only on where the pointer is, not on how it got there.
    const auto pixelsUp = dragStartY - e.y;
    // At 750 per range, 100 pixels up adds 0.8 ms to the start value; the result is then clamped
    // and stepped.
    setValueMs (quantiseDelayMs (dragStartValue + (float) pixelsUp * maxDelayMs / (float) dragPixels));
}

void MsDelayForPhaseControl::mouseUp (const juce::MouseEvent&)
{
    if (dragging)
        finishDrag();
}

void MsDelayForPhaseControl::mouseDoubleClick (const juce::MouseEvent&)
{
    // Even at 0: the user asked for a reset, and the host sees it as one.
    if (setValue != nullptr)
        resetToZeroInOneGesture();
}

void MsDelayForPhaseControl::mouseWheelMove (const juce::MouseEvent& e, const juce::MouseWheelDetails& wheel)
{
    if (setValue == nullptr || dragging)
        return;

    const auto delta = e.mods.isShiftDown() && wheel.deltaY == 0.0f ? wheel.deltaX : wheel.deltaY;
    // Only the sign counts, so each event is one notch whatever its size, and a zero delta counts
    // as up.
    const auto direction = (delta >= 0.0f ? 1 : -1) * (wheel.isReversed ? -1 : 1);

    if (! wheelGestureActive)
    {
        wheelGestureActive = true;
        wheelPixels = pixelsPerRange (e.mods);
        wheelNotches = 0;
        beginGesture();
    }

    lastWheelMs = AnimationClock::now();
    stepWheel (direction);
}

//==============================================================================
void MsDelayForPhaseControl::resetToZeroInOneGesture()
{
    beginGesture();
    setValueMs (0.0f);
    endGesture();
}

void MsDelayForPhaseControl::stepWheel (int direction)
{
    wheelNotches += direction;

    // Pending notches are added to the current value. At 6000 pixels one notch adds 0.001 ms and
    // rounds back, so notches gather until they make a 0.01 step. At 750 each notch already moves
    // the value 0.01.
    const auto target = valueMs + (float) wheelNotches * maxDelayMs / (float) wheelPixels;
    const auto stepped = quantiseDelayMs (target);

    // Notches too small to make a step add up until they do; beyond either end they are dropped.
    if (std::abs (stepped - valueMs) <= sameValue && target > 0.0f && target < maxDelayMs)
        return;

    wheelNotches = 0;
    setValueMs (stepped);
}

void MsDelayForPhaseControl::finishDrag()
{
    dragging = false;

    // The final value is sent once more at release, even if unchanged, before the gesture ends.
    if (setValue != nullptr)
        setValue (quantiseDelayMs (valueMs));

    endGesture();
    repaint();
}

void MsDelayForPhaseControl::finishWheelGesture()
{
    wheelGestureActive = false;
    endGesture();
}

void MsDelayForPhaseControl::beginGesture()
{
    if (onGestureStart != nullptr)
        onGestureStart();
}

void MsDelayForPhaseControl::endGesture()
{
    if (onGestureEnd != nullptr)
        onGestureEnd();
}

//==============================================================================
void MsDelayForPhaseControl::paint (juce::Graphics& g)
{
    // At zero the box is dark with white text; otherwise it is light with black text. Hover blends
    // each background toward grey or white, and a drag overrides both.
    const auto zero = std::abs (valueMs) <= sameValue;
    const auto amount = juce::jlimit (0.0f, 1.0f, hover.getAmount());

    auto background = zero ? colourCharcoal().interpolatedWith (colourGrey(), amount)
                           : colourLightGrey().interpolatedWith (juce::Colours::white, amount);
    auto text = zero ? juce::Colours::white : juce::Colours::black;

    if (dragging)
    {
        background = colourGrey();
        text = juce::Colours::white;
    }

    const auto bounds = getLocalBounds().toFloat();
    g.setColour (background);
    g.fillRoundedRectangle (bounds, kitCornerRadius);

    g.setColour (text);
    g.setFont (fontMedium (15.0f));
    g.drawText (getValueText(), bounds, juce::Justification::centred, false);
}
