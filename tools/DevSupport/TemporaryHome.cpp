/*
 * Swaps HOME for a newly created, uniquely named temporary folder for as long as the object lives.
 * The destructor restores the saved value and then deletes the folder.
 */
#include "TemporaryHome.h"

#include "Environment.h"

#include <cstdio>
#include <cstdlib>

#if JUCE_WINDOWS
#include <shlobj.h>
#endif

namespace
{
juce::File makeUniqueFolder()
{
    // A name no other process picks, so parallel test processes never share a home.
    const auto folder = juce::File::getSpecialLocation (juce::File::tempDirectory).getChildFile ("porvisco-home-" + juce::Uuid().toString());
    // A failed creation yields a null File, and the constructor then aborts.
    return folder.createDirectory().wasOk() ? folder : juce::File();
}
} // namespace

TemporaryHome::TemporaryHome()
    : folder (makeUniqueFolder()),
      previousHome (juce::SystemStats::getEnvironmentVariable ("HOME", {}))
{
    // Aborts rather than run on, because HOME would otherwise still point at the real user's
    // folder.
    if (! folder.isDirectory())
    {
        std::fputs ("cannot create a temporary home folder\n", stderr);
        std::abort();
    }

    // Replaced only after the old value has been read in the initialiser list, so the destructor
    // can put it back.
    Environment::set ("HOME", folder.getFullPathName());
}

TemporaryHome::~TemporaryHome()
{
    Environment::set ("HOME", previousHome);
    folder.deleteRecursively();
}

juce::File TemporaryHome::applicationDataFolderFor ([[maybe_unused]] const juce::File& home)
{
#if JUCE_WINDOWS
    PWSTR path = nullptr;
    // The home argument is ignored here. The buffer is freed whether or not the lookup succeeded,
    // and a failed lookup gives a File with an empty path.
    const auto found = SUCCEEDED (SHGetKnownFolderPath (FOLDERID_RoamingAppData, 0, nullptr, &path));
    const juce::File roaming (found ? juce::String (path) : juce::String());
    CoTaskMemFree (path);
    return roaming;
#else
    return home.getChildFile (".config");
#endif
}
