/*
 * Draws the pedal knob into a transparent image sized by the drive knob's layout rectangle, in
 * layers from the outside in: a knurled skirt, a dark groove, a turned cap and a pointer straight
 * up. Every fill is a ring or radial gradient around the image centre, since the image is rotated
 * about that centre. Only the pointer shows the angle.
 */
#include "OverdriveKnobPainter.h"

#include "CircleArea.h"

#include "EditorLayout.h"
#include "lookandfeel/Palette.h"

namespace
{
// The 7 px between capRadius and skirtRadius (31) is the knurled band.
constexpr float capRadius = 24.0f;
constexpr int knurlRidges = 60;

} // namespace

OverdriveKnobPainter::OverdriveKnobPainter()
    : ImagePainter ("XOV_BRAVIK_OD_KNOB.png", (int) EditorLayout::driveKnob.getWidth(), (int) EditorLayout::driveKnob.getHeight())
{
}

void OverdriveKnobPainter::paint (juce::Graphics& g) const
{
    const auto centre = juce::Rectangle<float> (EditorLayout::driveKnob.getWidth(), EditorLayout::driveKnob.getHeight()).getCentre();
    // 60 ridges, 6° apart.
    const auto ridgeStep = juce::MathConstants<float>::twoPi / (float) knurlRidges;

    // Skirt: a dark ring whose ridges catch a little light at their crests.
    juce::ColourGradient skirt (juce::Colour (0xff2a2a2a), centre, juce::Colour (0xff0c0c0c), centre.translated (skirtRadius, 0.0f), true);
    skirt.addColour (capRadius / skirtRadius, juce::Colour (0xff222222));
    g.setGradientFill (skirt);
    g.fillEllipse (circleArea (centre, skirtRadius));

    for (int i = 0; i < knurlRidges; ++i)
    {
        const auto angle = (float) i * ridgeStep;
        juce::Path ridge;
        // Each ridge covers 45% of its step. It is a pie segment from 25.5 px, just outside the
        // cap, to 30.4 px, 0.6 px inside the skirt edge. The last argument is the inner radius as
        // a proportion: 25.5 / 30.4 ≈ 0.84.
        ridge.addPieSegment (circleArea (centre, skirtRadius - 0.6f), angle, angle + ridgeStep * 0.45f, (capRadius + 1.5f) / (skirtRadius - 0.6f));
        g.setColour (juce::Colours::white.withAlpha (0.085f));
        g.fillPath (ridge);
    }

    g.setColour (juce::Colours::black.withAlpha (0.8f));
    g.drawEllipse (circleArea (centre, skirtRadius - 0.4f), 0.8f);
    g.setColour (juce::Colours::white.withAlpha (0.07f));
    g.drawEllipse (circleArea (centre, skirtRadius - 1.3f), 0.6f);

    // The cap sits in a shadowed groove; its face is turned in fine rings.
    g.setColour (juce::Colours::black.withAlpha (0.75f));
    // The groove is a black disc 1.3 px wider than the cap. Once the cap is painted over it, only
    // a thin ring remains.
    g.fillEllipse (circleArea (centre, capRadius + 1.3f));

    // A shallow cone: darker towards its rim, with a polished chamfer where it meets the groove.
    juce::ColourGradient cap (juce::Colour (0xff404040), centre, juce::Colour (0xff181818), centre.translated (capRadius, 0.0f), true);
    cap.addColour (0.5, juce::Colour (0xff2e2e2e));
    cap.addColour (0.9, juce::Colour (0xff1e1e1e));
    cap.addColour (0.96, juce::Colour (0xff3a3a3a));
    g.setGradientFill (cap);
    g.fillEllipse (circleArea (centre, capRadius));

    // Rings every 1.1 px from 1.5 px out to 21.3 px, 19 in all.
    for (auto ringRadius = 1.5f; ringRadius < capRadius - 2.0f; ringRadius += 1.1f)
    {
        g.setColour (juce::Colours::white.withAlpha (0.035f));
        g.drawEllipse (circleArea (centre, ringRadius), 0.4f);
    }

    g.setColour (juce::Colours::white.withAlpha (0.2f));
    g.drawEllipse (circleArea (centre, capRadius - 0.4f), 0.7f);

    // Pointer: a cream line inlaid from near the middle out across the skirt.
    juce::Path pointer;
    pointer.startNewSubPath (centre.translated (0.0f, -8.0f));
    pointer.lineTo (centre.translated (0.0f, -(skirtRadius - 3.0f)));
    // The same path is stroked twice. The wider black stroke first gives the 3 px cream line a 0.8
    // px dark edge on each side.
    g.setColour (juce::Colours::black.withAlpha (0.6f));
    g.strokePath (pointer, juce::PathStrokeType (4.6f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));
    g.setColour (colourOffWhite());
    g.strokePath (pointer, juce::PathStrokeType (3.0f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));
}
