/*
 * Draws the small knob as a light grey disc, the largest circle that fits the bounds, centred in
 * them, with a charcoal dot whose angle follows the slider's position relative to the middle of
 * its rotary range.
 */
#include "KamVOXWhiteSmallKnobVectorLNF.h"

#include "Palette.h"

void KamVOXWhiteSmallKnobVectorLNF::drawRotarySlider (juce::Graphics& g, int x, int y, int width, int height, float sliderPos,
                                                      float rotaryStartAngle, float rotaryEndAngle, juce::Slider&)
{
    const auto diameter = (float) juce::jmin (width, height);
    const auto radius = diameter / 2.0f;
    const juce::Point<float> centre ((float) x + (float) width / 2.0f, (float) y + (float) height / 2.0f);

    g.setColour (colourLightGrey());
    g.fillEllipse (juce::Rectangle<float> (diameter, diameter).withCentre (centre));

    // Measured from the middle of the range, and from 12 o'clock (screen y grows downwards).
    const auto angle = rotaryStartAngle + sliderPos * (rotaryEndAngle - rotaryStartAngle) - (rotaryStartAngle + rotaryEndAngle) / 2.0f - juce::MathConstants<float>::halfPi;
    const auto dotRadius = radius / 8.0f;
    // With a start of −2.4 rad and an end of 2.4 rad, sliderPos 0.5 gives an angle of −π/2,
    // putting the dot straight up at 0.625 of the radius; sliderPos 1 turns it 2.4 rad clockwise
    // from there.
    const auto dotCentre = centre + juce::Point<float> (std::cos (angle), std::sin (angle)) * (0.625f * radius);

    g.setColour (colourCharcoal());
    g.fillEllipse (juce::Rectangle<float> (2.0f * dotRadius, 2.0f * dotRadius).withCentre (dotCentre));
}
