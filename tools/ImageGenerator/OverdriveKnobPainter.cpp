#include "OverdriveKnobPainter.h"

#include "CircleArea.h"
#include "EditorLayout.h"
#include "Palette.h"

namespace
{
constexpr float capRadius = 24.0f;
constexpr int knurlRidges = 60;

} // namespace

OverdriveKnobPainter::OverdriveKnobPainter()
    : ImagePainter ("XOV_BRAVIK_OD_KNOB.png", (int)EditorLayout::driveKnob.getWidth(), (int)EditorLayout::driveKnob.getHeight())
{
}

void OverdriveKnobPainter::paint (juce::Graphics& g) const
{
    const auto centre = juce::Rectangle<float> (EditorLayout::driveKnob.getWidth(), EditorLayout::driveKnob.getHeight()).getCentre();
    const auto ridgeStep = juce::MathConstants<float>::twoPi / (float)knurlRidges;

    // Skirt: a dark ring whose ridges catch a little light at their crests.
    juce::ColourGradient skirt (juce::Colour (0xff2a2a2a), centre, juce::Colour (0xff0c0c0c), centre.translated (skirtRadius, 0.0f), true);
    skirt.addColour (capRadius / skirtRadius, juce::Colour (0xff222222));
    g.setGradientFill (skirt);
    g.fillEllipse (circleArea (centre, skirtRadius));

    for (int i = 0; i < knurlRidges; ++i)
    {
        const auto angle = (float)i * ridgeStep;
        juce::Path ridge;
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
    g.fillEllipse (circleArea (centre, capRadius + 1.3f));

    juce::ColourGradient cap (juce::Colour (0xff3c3c3c), centre, juce::Colour (0xff1a1a1a), centre.translated (capRadius, 0.0f), true);
    cap.addColour (0.55, juce::Colour (0xff2c2c2c));
    g.setGradientFill (cap);
    g.fillEllipse (circleArea (centre, capRadius));

    for (auto ringRadius = 1.5f; ringRadius < capRadius - 1.0f; ringRadius += 0.9f)
    {
        g.setColour (juce::Colours::white.withAlpha (0.022f));
        g.drawEllipse (circleArea (centre, ringRadius), 0.35f);
    }

    g.setColour (juce::Colours::white.withAlpha (0.16f));
    g.drawEllipse (circleArea (centre, capRadius - 0.5f), 0.8f);

    // Pointer: a cream line inlaid from near the middle out across the skirt.
    juce::Path pointer;
    pointer.startNewSubPath (centre.translated (0.0f, -8.0f));
    pointer.lineTo (centre.translated (0.0f, -(skirtRadius - 3.0f)));
    g.setColour (juce::Colours::black.withAlpha (0.6f));
    g.strokePath (pointer, juce::PathStrokeType (4.6f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));
    g.setColour (Palette::offWhite);
    g.strokePath (pointer, juce::PathStrokeType (3.0f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));
}
