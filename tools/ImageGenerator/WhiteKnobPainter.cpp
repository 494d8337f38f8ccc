/*
 * Paints the 64 by 64 knob bitmap: a gradient disc, three thin rings for its bevel and rim, and a
 * charcoal dot above the centre.
 */
#include "WhiteKnobPainter.h"

#include "CircleArea.h"

#include "lookandfeel/Palette.h"

namespace
{
constexpr int logicalSize = 64;
constexpr float discRadius = 30.0f;

} // namespace

WhiteKnobPainter::WhiteKnobPainter()
    : ImagePainter ("BRAVIK_WHITE_KNOB.png", logicalSize, logicalSize)
{
}

void WhiteKnobPainter::paint (juce::Graphics& g) const
{
    const juce::Point<float> centre (logicalSize / 2.0f, logicalSize / 2.0f);

    // A radial gradient from off-white at the centre to a mid grey at the edge, 30 units out,
    // passing light grey at 70% of the way.
    juce::ColourGradient disc (colourOffWhite(), centre, juce::Colour (0xffc4c5c6), centre.translated (discRadius, 0.0f), true);
    disc.addColour (0.7, colourLightGrey());
    g.setGradientFill (disc);
    g.fillEllipse (circleArea (centre, discRadius));

    g.setColour (juce::Colours::white.withAlpha (0.6f));
    g.drawEllipse (circleArea (centre, discRadius - 3.0f), 0.8f);
    g.setColour (juce::Colours::black.withAlpha (0.08f));
    g.drawEllipse (circleArea (centre, discRadius - 3.8f), 0.6f);
    g.setColour (juce::Colours::black.withAlpha (0.3f));
    // The darkest ring sits just inside the edge and outlines the rim.
    g.drawEllipse (circleArea (centre, discRadius - 0.4f), 0.8f);

    // The same dot as the vector knobs: radius r / 8, at 0.625 r straight up.
    g.setColour (colourCharcoal());
    // Worked: the dot's centre is 18.75 above the knob's, at y 13.25, and its radius is 3.75.
    g.fillEllipse (circleArea (centre.translated (0.0f, -0.625f * discRadius), discRadius / 8.0f));
}
