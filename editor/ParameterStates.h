#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

/** How the window reads the parameters that drive its switches, labels, LED and veil: from the
    parameter objects' own values, which are atomics, so no lock is taken. A missing parameter
    (null) reads as off, as 0, and as limiter mode 0. (The writes: ParameterWrites.) */
namespace ParameterStates
{
inline constexpr int numLimiterModes = 3;

/** The value in the parameter's own units; 0 when it is missing. */
inline float plainValue (const juce::RangedAudioParameter* parameter)
{
    return parameter != nullptr ? parameter->convertFrom0to1 (parameter->getValue()) : 0.0f;
}

/** Present, with its normalised value above one half. */
inline bool isOn (const juce::RangedAudioParameter* parameter)
{
    return parameter != nullptr && parameter->getValue() > 0.5f;
}

/** The limiter mode 0..2 (Off, Safe, Aggro): the plain value rounded to the nearest mode and
    clamped, so a value between two modes shows the nearer one. */
inline int limiterIndex (const juce::RangedAudioParameter* parameter)
{
    return juce::jlimit (0, numLimiterModes - 1, juce::roundToInt (plainValue (parameter)));
}
} // namespace ParameterStates
