/*
 * Turns a failed file write into one sentence a user can act on, naming the file or folder
 * concerned. The platform functions map an error code to a Cause, and fail() settles the two
 * causes systems report interchangeably by looking at the disk. describe() then builds the
 * sentence, falling back to the system's own text for Cause::other.
 */
#include "FileWriteError.h"

#if JUCE_WINDOWS
#include <windows.h>
#else
#include <cerrno>
#include <cstring>
#endif

namespace
{
using Cause = FileWriteError::Cause;

juce::String quoted (const juce::String& text)
{
    return "\"" + text + "\"";
}

/** The nearest folder of the file's path that is a file, or an empty File. */
juce::File fileStandingForAFolder (const juce::File& file)
{
    // Climbs from the file's folder towards the root; the root is its own parent, which ends the
    // loop without checking the root itself.
    for (auto folder = file.getParentDirectory(); folder != folder.getParentDirectory(); folder = folder.getParentDirectory())
        if (folder.existsAsFile())
            return folder;

    return {};
}
} // namespace

namespace FileWriteError
{
juce::String describe (Cause cause, const juce::File& file, const juce::String& systemReason)
{
    const auto name = quoted (file.getFileName());
    const auto folder = quoted (file.getParentDirectory().getFullPathName());

    switch (cause)
    {
        case Cause::diskFull:
            return "There is no room left on the disk for " + name + ".";
        case Cause::nameTooLong:
            return "The name " + name + " is too long for the file system.";
        case Cause::noPermission:
            return "There is no permission to write " + name + " into " + folder + ".";
        case Cause::readOnly:
            return "The file " + name + " is read-only.";
        case Cause::hardLinked:
            return "The file " + name + " has other hard links, which saving would part from it: save it under another name.";
        case Cause::folderInTheWay:
            return "A folder named " + name + " is in the way in " + folder + ".";
        case Cause::fileInTheWay:
            // The path is looked up on disk again; when no file is found there, the quoted path is
            // empty.
            return "A file stands where the folder " + quoted (fileStandingForAFolder (file).getFullPathName()) + " should be.";
        case Cause::missingFolder:
            return "The folder " + folder + " does not exist.";
        case Cause::reservedName:
            return "Windows reserves the name " + name + " for a device.";
        case Cause::other:
            break;
    }

    // Surrounding whitespace and newlines go first, then trailing dots, so " Disk error. " gives
    // "Writing "a.txt" into "/x" failed: Disk error."; an empty reason ends at "failed.".
    const auto reason = systemReason.trim().trimCharactersAtEnd (".");
    return "Writing " + name + " into " + folder + " failed" + (reason.isNotEmpty() ? ": " + reason : juce::String()) + ".";
}

juce::Result fail (Cause cause, const juce::File& file, const juce::String& systemReason)
{
    // A missing folder and a file in its place give one system the one error, another the other.
    if (cause == Cause::missingFolder || cause == Cause::fileInTheWay)
        cause = fileStandingForAFolder (file) != juce::File() ? Cause::fileInTheWay : Cause::missingFolder;

    return juce::Result::fail (describe (cause, file, systemReason));
}

#if JUCE_WINDOWS
juce::Result failWithWindowsError (unsigned long error, const juce::File& file)
{
    switch (error)
    {
        case ERROR_DISK_FULL:
        case ERROR_HANDLE_DISK_FULL:
            return fail (Cause::diskFull, file);
        case ERROR_FILENAME_EXCED_RANGE:
            return fail (Cause::nameTooLong, file);
        case ERROR_ACCESS_DENIED:
            return fail (Cause::noPermission, file);
        case ERROR_PATH_NOT_FOUND:
        case ERROR_DIRECTORY:
            return fail (Cause::missingFolder, file);
        default:
            break;
    }

    WCHAR* text = nullptr;
    // FORMAT_MESSAGE_ALLOCATE_BUFFER has the system allocate the text, which LocalFree releases.
    const auto length = ::FormatMessageW (FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                                          nullptr, (DWORD) error, 0, reinterpret_cast<LPWSTR> (&text), 0, nullptr);
    // Without a system text the code itself is the reason: a code n becomes "error n".
    const auto reason = length > 0 && text != nullptr ? juce::String (text, (size_t) length) : "error " + juce::String ((juce::int64) error);
    ::LocalFree (text);
    return fail (Cause::other, file, reason);
}
#else
juce::Result failWithErrno (int error, const juce::File& file)
{
    switch (error)
    {
        case ENOSPC:
        case EDQUOT:
        case EFBIG: // past the process's file size limit: the disk is full as far as this process goes
            return fail (Cause::diskFull, file);
        case ENAMETOOLONG:
            return fail (Cause::nameTooLong, file);
        case EACCES:
        case EPERM:
            return fail (Cause::noPermission, file);
        case EISDIR:
            return fail (Cause::folderInTheWay, file);
        case ENOTDIR:
            // ENOTDIR and ENOENT still pass through fail(), which checks the disk to choose
            // between these two causes.
            return fail (Cause::fileInTheWay, file);
        case ENOENT:
            return fail (Cause::missingFolder, file);
        default:
            // strerror gives the C library's own text for the code, used as the reason.
            return fail (Cause::other, file, std::strerror (error));
    }
}
#endif
} // namespace FileWriteError
