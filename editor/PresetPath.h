#pragma once

#include <juce_core/juce_core.h>

/** Preset display names: a preset file's path relative to the presets folder, "/"-separated,
    without ".kam" ("Factory/Default", "User/My Sound"). */
namespace PresetPath
{
/** The folder (the text before the first "/") and the leaf name (the text after the last "/").
    False when there is no "/", when the name starts or ends with its first "/", or when either
    part is empty; the two texts are then unspecified. */
bool split (const juce::String& path, juce::String& folder, juce::String& leaf);

/** The leaf name when the path splits, else the path itself. */
juce::String leafOf (const juce::String& path);
} // namespace PresetPath
