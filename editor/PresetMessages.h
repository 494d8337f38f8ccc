#pragma once

#include <juce_core/juce_core.h>

/** The texts of the window's preset questions and failures, made in one place for the window,
    the tests and the gallery that show them. */
namespace PresetMessages
{
/** "Overwrite Preset"'s question about a user preset of that name. */
juce::String overwriteQuestion (const juce::String& name);

/** "Delete Preset"'s question about the preset shown by that name ("User/" and its name). */
juce::String deleteQuestion (const juce::String& displayName);

/** "Save Failed"'s message, with the reason the write gave (FileWriteError's words). */
juce::String saveFailed (const juce::String& reason);
} // namespace PresetMessages
