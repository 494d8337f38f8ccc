/*
 * Points HOME at a fresh, uniquely named temporary folder while the object lives, then puts the
 * old HOME back and deletes the folder.
 */
#include "TemporaryHome.h"

#include <cstdlib>

TemporaryHome::TemporaryHome()
    : folder (juce::File::getSpecialLocation (juce::File::tempDirectory).getNonexistentChildFile ("porvisco-home", {}, false)),
      previousHome (juce::SystemStats::getEnvironmentVariable ("HOME", {}))
{
    folder.createDirectory();
    ::setenv ("HOME", folder.getFullPathName().toRawUTF8(), 1);
}

TemporaryHome::~TemporaryHome()
{
    ::setenv ("HOME", previousHome.toRawUTF8(), 1);
    folder.deleteRecursively();
}
