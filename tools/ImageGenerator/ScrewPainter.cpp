/*
 * Draws a cross-head screw centred on a point: a shadowed countersink, a head shaded from the
 * upper left, and a cross recess turned by the given angle. The recess's light copy is drawn
 * first, offset down-right, so only a thin bright edge shows beside the dark cross.
 */
#include "ScrewPainter.h"

#include "Shading.h"

namespace
{
// Two rounded bars, 1.25 radius long and 0.3 radius wide, built around the origin. The rotation
// therefore turns them about their crossing before the translation moves them to the centre.
juce::Path crossRecess (juce::Point<float> centre, float radius, float angle)
{
    const auto length = radius * 1.25f;
    const auto width = radius * 0.3f;

    juce::Path cross;
    cross.addRoundedRectangle (-length / 2.0f, -width / 2.0f, length, width, width / 2.0f);
    cross.addRoundedRectangle (-width / 2.0f, -length / 2.0f, width, length, width / 2.0f);
    cross.applyTransform (juce::AffineTransform::rotation (angle).translated (centre));
    return cross;
}
} // namespace

void ScrewPainter::paint (juce::Graphics& g, juce::Point<float> centre, float radius, float angle)
{
    juce::Path head;
    head.addEllipse (juce::Rectangle<float> (radius * 2.0f, radius * 2.0f).withCentre (centre));

    // The countersink: a dark ring the head sits in.
    g.setColour (juce::Colours::black.withAlpha (0.35f));
    // The countersink is 1.25 times the head radius and nudged 0.4 px down.
    g.fillEllipse (juce::Rectangle<float> (radius * 2.5f, radius * 2.5f).withCentre (centre.translated (0.0f, 0.4f)));
    Shading::dropShadow (g, head, juce::Colours::black.withAlpha (0.5f), 2, { 0, 1 });

    // Light from the upper left, as everywhere in the window.
    g.setGradientFill (juce::ColourGradient (juce::Colour (0xffefefef), centre.translated (-radius * 0.5f, -radius * 0.6f),
                                             juce::Colour (0xff5a5a5a), centre.translated (radius * 0.6f, radius * 0.8f), true));
    g.fillPath (head);
    g.setColour (juce::Colours::black.withAlpha (0.45f));
    g.strokePath (head, juce::PathStrokeType (0.5f));

    g.setColour (juce::Colours::white.withAlpha (0.55f));
    g.fillPath (crossRecess (centre.translated (0.3f, 0.45f), radius, angle));
    g.setColour (juce::Colour (0xff262626));
    g.fillPath (crossRecess (centre, radius, angle));
}
