#pragma once

#include <juce_core/juce_core.h>

/** Why writing a file failed, in words a user can act on: the cause the system reported, told
    by its error code, named with the file or folder it is about. */
namespace FileWriteError
{
enum class Cause
{
    diskFull,       // no room left on the disk (or in the quota, or under the file size limit)
    nameTooLong,    // the name, or the whole path, is longer than the file system takes
    noPermission,   // the folder may not be written to, or the file not replaced
    readOnly,       // the file is marked read-only
    hardLinked,     // the file has other names, which a save would part from it
    folderInTheWay, // a folder stands where the file should be
    fileInTheWay,   // a file stands where a folder of the file's path should be
    missingFolder,  // the file's folder does not exist
    reservedName,   // Windows takes the name for a device
    other           // anything else: the system's own words say what
};

/** Writing `file` failed for that cause: the sentence that says so, with the system's own words
    where the cause has no better ones (`systemReason` may be empty). */
juce::String describe (Cause cause, const juce::File& file, const juce::String& systemReason = {});

/** A failed result for writing `file`, with describe()'s sentence. */
juce::Result fail (Cause cause, const juce::File& file, const juce::String& systemReason = {});

#if JUCE_WINDOWS
/** A failed result for writing `file` from a Windows error code (GetLastError). */
juce::Result failWithWindowsError (unsigned long error, const juce::File& file);
#else
/** A failed result for writing `file` from a C library error code (errno). */
juce::Result failWithErrno (int error, const juce::File& file);
#endif
} // namespace FileWriteError
