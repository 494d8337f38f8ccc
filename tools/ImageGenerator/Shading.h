#pragma once

#include <juce_graphics/juce_graphics.h>

/** Soft shadows that give the drawn parts their depth: cast below a part, or inside a recess. */
namespace Shading
{
/** A blurred shadow of the shape, moved by the offset, drawn beneath whatever comes next. */
void dropShadow (juce::Graphics& g, const juce::Path& shape, juce::Colour colour, int radius, juce::Point<int> offset);

/** A shadow cast into the shape by its own rim, as if the shape were cut into the surface. */
void innerShadow (juce::Graphics& g, const juce::Path& shape, juce::Colour colour, int radius, juce::Point<int> offset);
} // namespace Shading
