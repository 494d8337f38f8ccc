#pragma once

#include <juce_core/juce_core.h>

/** Setting the process's environment variables, for tests that hand values to child processes or
    to code that reads the environment. */
namespace Environment
{
void set (const juce::String& name, const juce::String& value);
void unset (const juce::String& name);
} // namespace Environment
