/*
 * Builds the preset prompts' texts by quoting the caller's name, or appending the write error,
 * within a fixed sentence.
 */
#include "PresetMessages.h"

namespace PresetMessages
{
juce::String overwriteQuestion (const juce::String& name)
{
    return "\"" + name + "\" already exists. Overwrite it?";
}

juce::String deleteQuestion (const juce::String& displayName)
{
    return "Are you sure you want to permanently delete\n\"" + displayName + "\"?";
}

juce::String saveFailed (const juce::String& reason)
{
    return "Could not write the preset file.\n\n" + reason;
}
} // namespace PresetMessages
