#pragma once

#include <juce_core/juce_core.h>

#if JUCE_WINDOWS
#include <windows.h>
#else
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>
#endif

/** Links and permissions as users' files have them, for tests of what a write does to them. */
namespace FileLinks
{
/** A second name for the file: both are the one file. False where the file system has none. */
inline bool makeHardLink (const juce::File& existing, const juce::File& newName)
{
#if JUCE_WINDOWS
    return ::CreateHardLinkW (newName.getFullPathName().toWideCharPointer(), existing.getFullPathName().toWideCharPointer(), nullptr) != 0;
#else
    return ::link (existing.getFullPathName().toRawUTF8(), newName.getFullPathName().toRawUTF8()) == 0;
#endif
}

/** How many names the file has. */
inline int numberOfNames (const juce::File& file)
{
#if JUCE_WINDOWS
    const auto handle = ::CreateFileW (file.getFullPathName().toWideCharPointer(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                       OPEN_EXISTING, 0, nullptr);
    BY_HANDLE_FILE_INFORMATION information {};
    const auto known = handle != INVALID_HANDLE_VALUE && ::GetFileInformationByHandle (handle, &information);

    if (handle != INVALID_HANDLE_VALUE)
        ::CloseHandle (handle);

    return known ? (int) information.nNumberOfLinks : 0;
#else
    struct stat info;
    return ::stat (file.getFullPathName().toRawUTF8(), &info) == 0 ? (int) info.st_nlink : 0;
#endif
}

#if ! JUCE_WINDOWS
/** The file's permission bits, or -1 when it cannot be read. */
inline int permissionBits (const juce::File& file)
{
    struct stat info;
    return ::stat (file.getFullPathName().toRawUTF8(), &info) == 0 ? (int) (info.st_mode & 07777) : -1;
}

/** Runs the call as a user with no rights of its own ("nobody") when the process is root, who
    may write anything, so that a folder without write permission refuses it too. */
template<typename Call>
auto asUnprivilegedUser (Call&& call)
{
    const auto dropped = ::geteuid() == 0 && ::seteuid (65534) == 0;
    const juce::ScopeGuard back { [dropped] {
        if (dropped && ::seteuid (0) != 0)
            std::abort();
    } };

    return call();
}
#endif
} // namespace FileLinks
