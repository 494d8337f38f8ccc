#include "FineDrag.h"

#include <optional>

namespace
{
// How JUCE measures a relative drag: the pointer's move (dx, dy) counts as w.x * dx + w.y * dy
// pixels of the drag extent. None where the drag follows the pointer's position or speed.
std::optional<juce::Point<float>> relativeDragWeights (const juce::Slider& slider)
{
    const juce::Point<float> rightwards (1.0f, 0.0f), upwards (0.0f, -1.0f), rightwardsAndUpwards (1.0f, -1.0f);

    if (slider.getVelocityBasedMode())
        return std::nullopt;

    switch (slider.getSliderStyle())
    {
        case juce::Slider::RotaryHorizontalDrag:
            return rightwards;
        case juce::Slider::RotaryVerticalDrag:
            return upwards;
        case juce::Slider::RotaryHorizontalVerticalDrag:
            return rightwardsAndUpwards;
        case juce::Slider::LinearHorizontal:
        case juce::Slider::LinearBar:
            return slider.getSliderSnapsToMousePosition() ? std::nullopt : std::optional (rightwards);
        case juce::Slider::LinearVertical:
        case juce::Slider::LinearBarVertical:
            return slider.getSliderSnapsToMousePosition() ? std::nullopt : std::optional (upwards);
        case juce::Slider::Rotary:
        case juce::Slider::IncDecButtons:
        case juce::Slider::TwoValueHorizontal:
        case juce::Slider::TwoValueVertical:
        case juce::Slider::ThreeValueHorizontal:
        case juce::Slider::ThreeValueVertical:
            break;
    }

    return std::nullopt;
}
} // namespace

FineDrag::FineDrag (juce::Slider& sliderToDrive)
    : slider (sliderToDrive)
{
}

void FineDrag::pressed (const juce::MouseEvent& e)
{
    proportionAtPress = slider.valueToProportionOfLength (slider.getValue());
    pressPosition = lastPosition = e.position;
    offset = {};
    shiftHeld = e.mods.isShiftDown();
    setRate (shiftHeld);
}

juce::MouseEvent FineDrag::dragged (const juce::MouseEvent& e)
{
    const auto shiftDown = e.mods.isShiftDown();
    setRate (shiftDown);

    if (shiftDown != shiftHeld)
    {
        shiftHeld = shiftDown;
        restartAtLastPosition();
    }

    lastPosition = e.position;
    return e.withNewPosition (e.position + offset);
}

void FineDrag::setRate (bool shiftDown)
{
    slider.setMouseDragSensitivity (shiftDown ? shiftDragPixels : dragPixels);
}

void FineDrag::restartAtLastPosition()
{
    const auto weights = relativeDragWeights (slider);

    if (! weights.has_value())
        return;

    // JUCE computes  pressed + (distance from the press to the position it is given) / extent.
    // The drag should go on as  current + (distance from the last position) / extent,  so every
    // later position is moved by the distance that makes up the difference.
    const auto extent = (double) slider.getMouseDragSensitivity();
    const auto current = slider.valueToProportionOfLength (slider.getValue());
    const auto covered = lastPosition - pressPosition;
    const auto missing = (float) ((current - proportionAtPress) * extent) - weights->getDotProduct (covered);
    offset = *weights * (missing / weights->getDotProduct (*weights));
}
