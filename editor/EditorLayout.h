/*
 * Fixed rectangles (x, y, width, height) for the controls of a 512 by 528 pixel window: the top
 * bar, the four pedal knobs, the bypass LED and switch, the side sliders with their meters, and
 * the two fold-out panels, whose own controls are placed relative to the panel's top-left corner.
 */
#pragma once

#include <juce_graphics/juce_graphics.h>

/** Where the editor puts its controls, in window pixels; the background is drawn to match. */
namespace EditorLayout
{
inline constexpr int windowWidth = 512;
inline constexpr int windowHeight = 528;
// This matches the logo's height, which starts at y 0.
inline constexpr float topBarHeight = 64.0f;

inline const juce::Rectangle<float> logoArea { 16.0f, 0.0f, 128.0f, 64.0f };
// The strip runs from x 136 to 496 and encloses the six top-bar buttons that follow, leaving a 16
// pixel margin to the right edge.
inline const juce::Rectangle<float> topBarButtons { 136.0f, 15.0f, 360.0f, 34.0f };
inline const juce::Rectangle<float> prevPresetButton { 136.0f, 15.0f, 32.0f, 34.0f };
inline const juce::Rectangle<float> presetDisplay { 168.0f, 15.0f, 176.0f, 34.0f };
inline const juce::Rectangle<float> nextPresetButton { 344.0f, 15.0f, 32.0f, 34.0f };
// The slot and toggle buttons sit 6 pixels apart: 382 to 416, 422 to 456, 462 to 496.
inline const juce::Rectangle<float> slotAButton { 382.0f, 15.0f, 34.0f, 34.0f };
inline const juce::Rectangle<float> slotBButton { 422.0f, 15.0f, 34.0f, 34.0f };
inline const juce::Rectangle<float> advancedToggleButton { 462.0f, 15.0f, 34.0f, 34.0f };

// The knob pairs run from 160 to 240 and from 272 to 352, so they are centred on the window's
// middle, x 256.
inline const juce::Rectangle<float> driveKnob { 160.0f, 112.0f, 80.0f, 80.0f };
inline const juce::Rectangle<float> levelKnob { 272.0f, 112.0f, 80.0f, 80.0f };
inline const juce::Rectangle<float> toneKnob { 160.0f, 224.0f, 80.0f, 80.0f };
inline const juce::Rectangle<float> biteKnob { 272.0f, 224.0f, 80.0f, 80.0f };

// The LED (224 to 288) and the switch (232 to 280) are also centred on x 256.
inline const juce::Rectangle<float> bypassLed { 224.0f, 352.0f, 64.0f, 64.0f };
inline const juce::Rectangle<float> bypassSwitch { 232.0f, 416.0f, 48.0f, 48.0f };

// The sliders sit 38 pixels in from either edge (38 + 60 = 98, 512 − 474 = 38).
inline const juce::Rectangle<float> inputSlider { 38.0f, 162.0f, 60.0f, 266.0f };
inline const juce::Rectangle<float> outputSlider { 414.0f, 162.0f, 60.0f, 266.0f };
// Each meter is centred in its slider: 64 + 4 = 38 + 30 = 68, and 440 + 4 = 414 + 30 = 444.
inline const juce::Rectangle<float> inputMeter { 64.0f, 176.0f, 8.0f, 176.0f };
inline const juce::Rectangle<float> outputMeter { 440.0f, 176.0f, 8.0f, 176.0f };

// The fold-out panels, hidden until opened.
inline const juce::Rectangle<float> infoPanel { 8.0f, 72.0f, 240.0f, 288.0f };
// The panels sit side by side, 8 to 248 and 256 to 496.
inline const juce::Rectangle<float> advancedPanel { 256.0f, 72.0f, 240.0f, 344.0f };

// The information panel's buttons, in the panel's coordinates.
inline const juce::Rectangle<float> manualButton { 56.0f, 152.0f, 128.0f, 32.0f };
// The 128-wide buttons span 56 to 184, centred in the 240-wide panel.
inline const juce::Rectangle<float> websiteButton { 56.0f, 192.0f, 128.0f, 32.0f };
inline const juce::Rectangle<float> shortcutsButton { 56.0f, 232.0f, 128.0f, 32.0f };

// The mixing panel's controls, in the panel's coordinates.
inline const juce::Rectangle<float> channelModeButton { 56.0f, 24.0f, 128.0f, 32.0f };
inline const juce::Rectangle<float> limiterModeButton { 56.0f, 64.0f, 128.0f, 32.0f };
// Phase and delay share one 128-wide row: 56 to 116, an 8 pixel gap, then 124 to 184.
inline const juce::Rectangle<float> phaseButton { 56.0f, 104.0f, 60.0f, 32.0f };
inline const juce::Rectangle<float> msDelayControl { 124.0f, 104.0f, 60.0f, 32.0f };
inline const juce::Rectangle<float> filterPositionButton { 56.0f, 144.0f, 128.0f, 32.0f };
// The three knobs sit 8 pixels apart, and each caption begins 8 pixels below its knob (200 + 64 +
// 8 = 272).
inline const juce::Rectangle<float> hpfKnob { 16.0f, 200.0f, 64.0f, 64.0f };
inline const juce::Rectangle<float> mixKnob { 88.0f, 200.0f, 64.0f, 64.0f };
inline const juce::Rectangle<float> lpfKnob { 160.0f, 200.0f, 64.0f, 64.0f };
inline const juce::Rectangle<float> hpfCaption { 16.0f, 272.0f, 64.0f, 16.0f };
inline const juce::Rectangle<float> mixCaption { 88.0f, 272.0f, 64.0f, 16.0f };
inline const juce::Rectangle<float> lpfCaption { 160.0f, 272.0f, 64.0f, 16.0f };
inline const juce::Rectangle<float> versionLabel { 16.0f, 304.0f, 208.0f, 16.0f };

// A rotary juce::Slider's default sweep, clockwise from 12 o'clock; the pedal knobs keep it.
inline constexpr float knobStartAngle = juce::MathConstants<float>::pi * 1.2f;
// The sweep spans 1.6π, or 288 degrees, and leaves a 72-degree gap centred on 6 o'clock.
inline constexpr float knobEndAngle = juce::MathConstants<float>::pi * 2.8f;
} // namespace EditorLayout
