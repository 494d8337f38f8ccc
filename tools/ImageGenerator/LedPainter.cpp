/*
 * Draws the overdrive LED in two states that share one centre and lensRadius. paint renders the
 * lit lens and its red halo into its own transparent image, sized by the LED's layout rectangle.
 * paintSocket draws the unlit lens in a chrome bezel onto another image's context. Both end with
 * the same specular spot, so the highlight stays in place when the lit image is laid over the
 * socket.
 */
#include "LedPainter.h"

#include "CircleArea.h"
#include "ImageColours.h"
#include "Shading.h"

#include "EditorLayout.h"
#include "lookandfeel/Palette.h"

namespace
{
// Halo radius in window pixels, far beyond the lens radius of 6.5.
constexpr float glowRadius = 30.0f;

// Oval highlight, 0.9 by 0.6 of the lens radius, set up-left of centre. It fades radially from its
// middle to its top-left corner, and alpha is its peak opacity.
void paintSpecular (juce::Graphics& g, juce::Point<float> centre, float alpha)
{
    const auto r = LedPainter::lensRadius;
    const auto spot = juce::Rectangle<float> (r * 0.9f, r * 0.6f).withCentre (centre.translated (-r * 0.3f, -r * 0.45f));
    g.setGradientFill (juce::ColourGradient (juce::Colours::white.withAlpha (alpha), spot.getCentre(),
                                             juce::Colours::white.withAlpha (0.0f), spot.getTopLeft(), true));
    g.fillEllipse (spot);
}
} // namespace

LedPainter::LedPainter()
    : ImagePainter ("QDX_BRAVIK_OD_LED.png", (int) EditorLayout::bypassLed.getWidth(), (int) EditorLayout::bypassLed.getHeight())
{
}

void LedPainter::paintSocket (juce::Graphics& g, juce::Point<float> centre)
{
    juce::Path bezel;
    bezel.addEllipse (circleArea (centre, bezelRadius));
    // Bezel shadow, 2 px down with radius 3. It is drawn first so the bezel covers all but its
    // edge.
    Shading::dropShadow (g, bezel, juce::Colours::black.withAlpha (0.55f), 3, { 0, 2 });

    // Chrome bezel: bright above, dark below; its inner chamfer catches the light the other way.
    g.setGradientFill (juce::ColourGradient (juce::Colour (0xffe4e4e4), centre.translated (0.0f, -bezelRadius),
                                             juce::Colour (0xff4a4a4a), centre.translated (0.0f, bezelRadius), false));
    g.fillPath (bezel);
    // The inner chamfer is a disc 1.8 px smaller with the gradient reversed, leaving a bright
    // outer rim above and a dark one below.
    g.setGradientFill (juce::ColourGradient (juce::Colour (0xff3a3a3a), centre.translated (0.0f, -bezelRadius * 0.8f),
                                             juce::Colour (0xffb8b8b8), centre.translated (0.0f, bezelRadius * 0.8f), false));
    g.fillEllipse (circleArea (centre, bezelRadius - 1.8f));

    // A recess ring 0.8 px wider than the lens separates the lens from the chamfer.
    g.setColour (ImageColours::recess);
    g.fillEllipse (circleArea (centre, lensRadius + 0.8f));

    g.setGradientFill (juce::ColourGradient (juce::Colour (0xff6a1420), centre.translated (-1.0f, -1.5f),
                                             juce::Colour (0xff22060a), centre.translated (lensRadius, lensRadius), true));
    g.fillEllipse (circleArea (centre, lensRadius));
    paintSpecular (g, centre, 0.4f);
}

void LedPainter::paint (juce::Graphics& g) const
{
    const auto centre = juce::Rectangle<float> (EditorLayout::bypassLed.getWidth(), EditorLayout::bypassLed.getHeight()).getCentre();
    const auto red = colourMeterRed();

    // The halo fades to nothing well inside the image, so its edges stay fully transparent.
    juce::ColourGradient glow (red.brighter (0.6f).withAlpha (0.75f), centre, red.withAlpha (0.0f), centre.translated (glowRadius, 0.0f), true);
    // Stops are fractions of glowRadius. The first, 6.5 / 30 ≈ 0.22, sets a bright ring at the
    // lens edge. Alpha then falls to 0.22, then 0.06, and reaches 0 at radius 30.
    glow.addColour (lensRadius / glowRadius, red.brighter (0.4f).withAlpha (0.6f));
    glow.addColour (0.45, red.withAlpha (0.22f));
    glow.addColour (0.75, red.withAlpha (0.06f));
    g.setGradientFill (glow);
    g.fillEllipse (circleArea (centre, glowRadius));

    juce::ColourGradient lens (juce::Colour (0xfffff2f0), centre.translated (-0.8f, -1.2f), juce::Colour (0xffb0101e), centre.translated (lensRadius, 0.0f), true);
    lens.addColour (0.35, juce::Colour (0xffff7a7e));
    lens.addColour (0.7, juce::Colour (0xffee2a38));
    g.setGradientFill (lens);
    g.fillEllipse (circleArea (centre, lensRadius));
    paintSpecular (g, centre, 0.7f);
}
