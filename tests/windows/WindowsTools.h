#pragma once

#include <juce_core/juce_core.h>

/** The Windows build's host tools and deliverables, run under Wine beside the Linux build's own. */
namespace WindowsTools
{
inline const juce::File testHost { PORVISCO_WINDOWS_TEST_HOST };
inline const juce::File vst3Library { PORVISCO_WINDOWS_VST3 };
inline const juce::File aaxHost { PORVISCO_WINDOWS_AAX_HOST };
inline const juce::File aaxModule { PORVISCO_WINDOWS_AAX_MODULE };

/** A file's path as a Windows program under Wine names it: Wine's drive Z: is the root folder. */
inline juce::String windowsPath (const juce::File& file)
{
    return "Z:" + file.getFullPathName().replaceCharacter ('/', '\\');
}

/** The command that runs a Windows program under Wine with the given arguments. */
inline juce::StringArray underWine (const juce::File& program, const juce::StringArray& arguments)
{
    juce::StringArray command { "wine", windowsPath (program) };
    command.addArray (arguments);
    return command;
}
} // namespace WindowsTools
