/*
 * Drives a component's mouse handlers directly, with made-up left-button events. press records the
 * position and time that every later event reports as its mouse-down point, so press must come
 * before drag and release. Without it, those events report a default point and time.
 */
#include "SyntheticMouse.h"

SyntheticMouse::SyntheticMouse (juce::Component& componentToDrive)
    : component (componentToDrive)
{
}

void SyntheticMouse::press (juce::Point<float> position, juce::ModifierKeys keys)
{
    pressPosition = position;
    pressTime = juce::Time::getCurrentTime();
    component.mouseDown (eventAt (position, keys.withFlags (juce::ModifierKeys::leftButtonModifier)));
}

void SyntheticMouse::drag (juce::Point<float> position, juce::ModifierKeys keys)
{
    component.mouseDrag (eventAt (position, keys.withFlags (juce::ModifierKeys::leftButtonModifier)));
}

void SyntheticMouse::release (juce::Point<float> position, juce::ModifierKeys keys)
{
    // As JUCE reports a release: the button that went up is no longer among the modifiers.
    component.mouseUp (eventAt (position, keys.withoutMouseButtons()));
}

juce::MouseEvent SyntheticMouse::eventAt (juce::Point<float> position, juce::ModifierKeys keys) const
{
    // The driven component is both the event and the originating component, so positions stay in
    // its coordinates. The click count is fixed at 1, and an event counts as dragged as soon as
    // its position differs from the press.
    return { juce::Desktop::getInstance().getMainMouseSource(),
             position,
             keys,
             juce::MouseInputSource::defaultPressure,
             juce::MouseInputSource::defaultOrientation,
             juce::MouseInputSource::defaultRotation,
             juce::MouseInputSource::defaultTiltX,
             juce::MouseInputSource::defaultTiltY,
             &component,
             &component,
             juce::Time::getCurrentTime(),
             pressPosition,
             pressTime,
             1,
             position != pressPosition };
}
