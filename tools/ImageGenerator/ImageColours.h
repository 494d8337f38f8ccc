#pragma once

#include <juce_graphics/juce_graphics.h>

/** Colours only the drawn images use; the rest come from the kit's palette. */
namespace ImageColours
{
// Deeper than anything the controls draw, so wells and grooves read as cut into the frame.
inline const juce::Colour recess { 0xff111111 };
} // namespace ImageColours
