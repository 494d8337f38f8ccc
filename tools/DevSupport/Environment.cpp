/*
 * Sets or removes a variable in this process's own environment, through _putenv_s on Windows and
 * setenv or unsetenv elsewhere; set always overwrites an existing value.
 */
#include "Environment.h"

#include <cstdlib>

void Environment::set (const juce::String& name, const juce::String& value)
{
#if JUCE_WINDOWS
    ::_putenv_s (name.toRawUTF8(), value.toRawUTF8());
#else
    ::setenv (name.toRawUTF8(), value.toRawUTF8(), 1);
#endif
}

void Environment::unset (const juce::String& name)
{
#if JUCE_WINDOWS
    // An empty value removes the variable.
    ::_putenv_s (name.toRawUTF8(), "");
#else
    ::unsetenv (name.toRawUTF8());
#endif
}
