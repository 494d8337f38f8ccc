#include "TemporaryHome.h"

#include <cstdio>
#include <cstdlib>

namespace
{
juce::File makeUniqueFolder()
{
    // mkdtemp picks and creates the name in one step, so parallel test processes never share a home.
    auto pattern = juce::File::getSpecialLocation (juce::File::tempDirectory).getChildFile ("porvisco-home-XXXXXX").getFullPathName().toStdString();
    return juce::File (::mkdtemp (pattern.data()) != nullptr ? juce::String (pattern) : juce::String());
}
} // namespace

TemporaryHome::TemporaryHome()
    : folder (makeUniqueFolder()),
      previousHome (juce::SystemStats::getEnvironmentVariable ("HOME", {}))
{
    if (! folder.isDirectory())
    {
        std::fputs ("cannot create a temporary home folder\n", stderr);
        std::abort();
    }

    ::setenv ("HOME", folder.getFullPathName().toRawUTF8(), 1);
}

TemporaryHome::~TemporaryHome()
{
    ::setenv ("HOME", previousHome.toRawUTF8(), 1);
    folder.deleteRecursively();
}
