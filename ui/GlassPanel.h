#pragma once

#include <juce_graphics/juce_graphics.h>

/** How a glass panel looks: two soft shadow layers (a wide one and a tight one; alpha 0 switches a
    layer off), a vertical fill gradient, a highlight band fading down from the top, a shade band
    darkening towards the bottom and a thin outline, all with the same rounded corners. */
struct PanelStyle
{
    juce::Colour shadowColour;
    int shadowRadius;
    float shadowSpread;
    float shadowOffsetY;
    juce::Colour shadow2Colour;
    int shadow2Radius;
    float shadow2Spread;
    float shadow2OffsetY;
    juce::Colour fillTopColour;
    juce::Colour fillBottomColour;
    juce::Colour outlineColour;
    juce::Colour topHighlightColour;
    juce::Colour bottomShadeColour;
    float cornerRadius;
    float outlineThickness;
};

/** The dark translucent glass of the information panel and the dialogs (which use it with the
    kit's corner radius). */
PanelStyle defaultPanelStyle();

/** Paints a whole panel filling the bounds; the shadow layers darken only the panel's own area.
    Leaves the graphics state as it found it. Message thread only (the shadows are cached). */
void drawGlassPanel (juce::Graphics& g, juce::Rectangle<float> bounds, const PanelStyle& style);

/** Paints one blurred shadow of a rounded rectangle: the bounds grown by `spread` on every side,
    moved down by `offsetY`, blurred with `radius` (at least 2), in the colour's own colour and
    alpha whatever colour the graphics context holds. Nothing for a colour of alpha 0 or an empty
    clip region. Message thread only. */
void drawShadow (juce::Graphics& g, juce::Rectangle<float> bounds, float cornerSize, juce::Colour colour, int radius, float spread, float offsetY);
