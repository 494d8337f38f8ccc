#pragma once

#include <juce_graphics/juce_graphics.h>

/** The window's colours: the shared palette first, then the few the images add on their own. */
namespace Palette
{
inline const juce::Colour nearBlack { 0xff1c1c1c };
inline const juce::Colour charcoal { 0xff2d2d2d };
inline const juce::Colour darkGrey { 0xff383838 };
inline const juce::Colour grey { 0xff4c4c4c };
inline const juce::Colour midGrey { 0xff8e8e8e };
inline const juce::Colour lightGrey { 0xffe6e7e8 };
inline const juce::Colour offWhite { 0xfff2f0e9 };
inline const juce::Colour accentPink { 0xffd368ac };
inline const juce::Colour accentPinkLight { 0xffdc91c2 };
inline const juce::Colour meterRed { 0xffc01c2c };

// Deeper than anything the controls draw, so wells and grooves read as cut into the frame.
inline const juce::Colour recess { 0xff111111 };
} // namespace Palette
