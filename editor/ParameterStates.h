#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

/** How the window reads the parameters that drive its switches, labels, LED and veil: from the
    parameter objects' own values, which are atomics, so no lock is taken. A missing parameter
    (null) reads as off, and as limiter mode 0. */
namespace ParameterStates
{
inline constexpr int numLimiterModes = 3;

/** Present, with its normalised value above one half. */
inline bool isOn (const juce::RangedAudioParameter* parameter)
{
    return parameter != nullptr && parameter->getValue() > 0.5f;
}

/** The limiter mode 0..2 (Off, Safe, Aggro): the plain value rounded to the nearest mode and
    clamped, so a value between two modes shows the nearer one. */
inline int limiterIndex (const juce::RangedAudioParameter* parameter)
{
    if (parameter == nullptr)
        return 0;

    return juce::jlimit (0, numLimiterModes - 1, juce::roundToInt (parameter->convertFrom0to1 (parameter->getValue())));
}
} // namespace ParameterStates
