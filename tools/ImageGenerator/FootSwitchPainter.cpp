/*
 * Draws the bypass foot switch as concentric layers, bottom up: a washer disc with a soft shadow,
 * a hex nut whose six chamfer facets are shaded by their angle to a fixed light, a bushing ring,
 * and a domed cap. paintSwitch fixes the order of these layers. The painter's own image calls it
 * pressed, centred in the switch's layout rectangle. Other code can call it with pressed false to
 * draw the same switch at rest. The radii below nest inside washerRadius (23), so each layer
 * covers part of the one before and the order matters.
 */
#include "FootSwitchPainter.h"

#include "CircleArea.h"
#include "EditorLayout.h"

namespace
{
// Radii in window pixels: nutRadius is the outer hex corners, nutFaceRadius the inner face corners
// (the band between them is the chamfer), and capRadius the cap at rest.
constexpr float nutRadius = 19.0f;
constexpr float nutFaceRadius = 15.5f;
constexpr float capRadius = 11.0f;

// In JUCE the angle runs clockwise from 12 o'clock. Corner 0 sits at 30° and each next index is
// 60° further, so indices 0 to 5 give 30°, 90°, … 330°. The points at 90° and 270° are the left
// and right corners. Callers wrap with % 6 themselves.
juce::Point<float> hexCorner (juce::Point<float> centre, float radius, int index)
{
    // Flat top and bottom, as the nut is tightened on real pedals.
    return centre.getPointOnCircumference (radius, juce::MathConstants<float>::pi / 6.0f + (float) index * juce::MathConstants<float>::pi / 3.0f);
}

// A closed outline through the six corners in order, used for the nut's face and for its outer
// stroke.
juce::Path hexagon (juce::Point<float> centre, float radius)
{
    juce::Path path;
    path.startNewSubPath (hexCorner (centre, radius, 0));

    for (int i = 1; i < 6; ++i)
        path.lineTo (hexCorner (centre, radius, i));

    path.closeSubPath();
    return path;
}
} // namespace

FootSwitchPainter::FootSwitchPainter()
    : ImagePainter ("XOV_BRAVIK_CMP_TOGGLE.png", (int) EditorLayout::bypassSwitch.getWidth(), (int) EditorLayout::bypassSwitch.getHeight())
{
}

void FootSwitchPainter::paint (juce::Graphics& g) const
{
    paintSwitch (g, juce::Rectangle<float> (EditorLayout::bypassSwitch.getWidth(), EditorLayout::bypassSwitch.getHeight()).getCentre(), true);
}

void FootSwitchPainter::paintSwitch (juce::Graphics& g, juce::Point<float> centre, bool pressed)
{
    // Toothed washer, a dark steel ring under the nut.
    g.setGradientFill (juce::ColourGradient (juce::Colour (0xff9c9c9c), centre.translated (0.0f, -washerRadius),
                                             juce::Colour (0xff2e2e2e), centre.translated (0.0f, washerRadius), false));
    g.fillEllipse (circleArea (centre, washerRadius));
    g.setColour (juce::Colours::black.withAlpha (0.5f));
    g.drawEllipse (circleArea (centre, washerRadius - 0.3f), 0.6f);
    // The nut's shadow: 0.8 px wider than the nut and 1.2 px lower. It is painted before the nut,
    // so only its lower edge stays visible.
    g.setColour (juce::Colours::black.withAlpha (0.35f));
    g.fillEllipse (circleArea (centre.translated (0.0f, 1.2f), nutRadius + 0.8f));

    // The nut goes first because its bushing ends in a black hole 0.7 px wider than the cap, and
    // the cap is painted into that hole.
    paintNut (g, centre);
    paintCap (g, centre, pressed);
}

void FootSwitchPainter::paintNut (juce::Graphics& g, juce::Point<float> centre)
{
    // Light towards the upper left in screen coordinates (y grows downward). Its length is close
    // to 1 (0.55² + 0.83² ≈ 0.99).
    const juce::Point<float> light (-0.55f, -0.83f);

    // Each chamfer facet is as bright as it faces the light.
    for (int i = 0; i < 6; ++i)
    {
        juce::Path facet;
        facet.startNewSubPath (hexCorner (centre, nutRadius, i));
        facet.lineTo (hexCorner (centre, nutRadius, (i + 1) % 6));
        facet.lineTo (hexCorner (centre, nutFaceRadius, (i + 1) % 6));
        facet.lineTo (hexCorner (centre, nutFaceRadius, i));
        facet.closeSubPath();

        // The direction from the centre to the middle of facet i's outer edge, on a unit hexagon.
        // Dividing by its length gives the cosine to the light. Example: facet 5 spans 330° to
        // 30°, so its midpoint is straight up at (0, -0.87); facing ≈ 0.83 and grey ≈ 0.52 +
        // 0.38·0.83 ≈ 0.84. The bottom facet gets about 0.20.
        const auto mid = (hexCorner (centre, 1.0f, i) + hexCorner (centre, 1.0f, (i + 1) % 6)) * 0.5f - centre;
        const auto facing = (mid.x * light.x + mid.y * light.y) / mid.getDistanceFromOrigin();
        g.setColour (juce::Colour::greyLevel (juce::jlimit (0.0f, 1.0f, 0.52f + 0.38f * facing)));
        g.fillPath (facet);
    }

    // The flat face is filled over the facets' inner edges. It is lit from the upper left like
    // them.
    const auto face = hexagon (centre, nutFaceRadius);
    g.setGradientFill (juce::ColourGradient (juce::Colour (0xffe2e2e2), centre.translated (-nutFaceRadius * 0.6f, -nutFaceRadius),
                                             juce::Colour (0xff6e6e6e), centre.translated (nutFaceRadius * 0.6f, nutFaceRadius), false));
    g.fillPath (face);
    g.setColour (juce::Colours::black.withAlpha (0.4f));
    g.strokePath (hexagon (centre, nutRadius), juce::PathStrokeType (0.6f));
    g.setColour (juce::Colours::white.withAlpha (0.35f));
    g.strokePath (face, juce::PathStrokeType (0.5f));

    // Threaded bushing around the plunger.
    g.setGradientFill (juce::ColourGradient (juce::Colour (0xff4a4a4a), centre.translated (0.0f, -capRadius - 2.0f),
                                             juce::Colour (0xffc8c8c8), centre.translated (0.0f, capRadius + 2.0f), false));
    // The bushing's gradient runs the other way to the cap (dark above, light below), so it reads
    // as sunk. The black disc just outside the cap radius is the hole the plunger rises from.
    g.fillEllipse (circleArea (centre, capRadius + 2.2f));
    g.setColour (juce::Colours::black.withAlpha (0.7f));
    g.fillEllipse (circleArea (centre, capRadius + 0.7f));
}

void FootSwitchPainter::paintCap (juce::Graphics& g, juce::Point<float> centre, bool pressed)
{
    // Held down, the cap sinks into the bushing: smaller, lower, and lit less.
    const auto radius = pressed ? capRadius - 0.9f : capRadius;
    const auto capCentre = centre.translated (0.0f, pressed ? 0.7f : -0.3f);
    const auto top = pressed ? juce::Colour (0xffcfcfcf) : juce::Colour (0xfffafafa);
    const auto bottom = pressed ? juce::Colour (0xff3a3a3a) : juce::Colour (0xff5c5c5c);

    // Only the raised cap casts a shadow into the hole.
    if (! pressed)
    {
        g.setColour (juce::Colours::black.withAlpha (0.5f));
        g.fillEllipse (circleArea (capCentre.translated (0.0f, 1.2f), radius + 0.4f));
    }

    // A radial dome: highlight up-left of the cap centre, dark colour at a point down-right, with
    // a mid stop at 0.45.
    juce::ColourGradient dome (top, capCentre.translated (-radius * 0.35f, -radius * 0.45f), bottom, capCentre.translated (radius * 0.5f, radius * 0.9f), true);
    dome.addColour (0.45, pressed ? juce::Colour (0xff8e8e8e) : juce::Colour (0xffb4b4b4));
    g.setGradientFill (dome);
    g.fillEllipse (circleArea (capCentre, radius));

    // Turned rings on the cap's face.
    for (auto ringRadius = radius * 0.3f; ringRadius < radius * 0.9f; ringRadius += radius * 0.2f)
    {
        // Faint turned rings start at 0.3 of the radius and are 0.2 of the radius apart, up to 0.9
        // of it.
        g.setColour (juce::Colours::black.withAlpha (0.08f));
        g.drawEllipse (circleArea (capCentre, ringRadius), 0.4f);
    }

    g.setColour (juce::Colours::white.withAlpha (pressed ? 0.25f : 0.6f));
    // Specular oval up-left on the dome, dimmer when the cap is pressed.
    g.fillEllipse (juce::Rectangle<float> (radius * 0.8f, radius * 0.45f).withCentre (capCentre.translated (-radius * 0.3f, -radius * 0.5f)));

    if (pressed)
    {
        // Pressed only: a thick dark ring just inside the rim shades the cap's edge.
        g.setColour (juce::Colours::black.withAlpha (0.45f));
        g.drawEllipse (circleArea (capCentre, radius - 0.6f), 1.4f);
    }
}
