/*
 * Replaces a file's bytes by writing them into a freshly created temporary sibling and then moving
 * that file over the target. replaceContents runs the steps in a fixed order. It rejects reserved
 * or overlong names, resolves a link to the file it leads to, and skips the write when the bytes
 * already match. It then refuses folders, read-only files and hard-linked files, creates the
 * temporary file exclusively under a random name, and puts it in place. Each platform has its own
 * findWrittenFile, checkReplaceable, createWithContents, putInPlace and makeFolder, using Win32
 * calls on Windows and POSIX calls elsewhere. isLeftover relies on the same fixed temporary-name
 * format.
 */
#include "AtomicFileWrite.h"
#include "FileWriteError.h"
#include "RegularFile.h"
#include "ValidUnicode.h"
#include "WindowsDeviceName.h"

#include <cstring>
#include <vector>

#if JUCE_WINDOWS
#include <windows.h>
#else
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace
{
using FileWriteError::Cause;

// The longest file name file systems take, in UTF-8 bytes on Linux and UTF-16 units on Windows.
constexpr size_t maxFileNameLength = 255;

// Each name is random, so a second one is needed only when another writer picked the same.
constexpr int maxTemporaryNames = 8;

// The leading dot hides the file from ordinary listings on Unix-like systems.
constexpr const char* temporaryPrefix = ".porvisco-";
constexpr const char* temporarySuffix = ".tmp";
// Sixteen digits hold any 64-bit value, so every temporary name has the same length, which
// isLeftover checks.
constexpr int temporaryHexDigits = 16;

// A save writes a few hundred bytes in moments: a temporary file this old belongs to no save
// still running, in this process or another.
const juce::RelativeTime leftoverAge = juce::RelativeTime::minutes (10);

// The outcome of one attempt at a temporary file; only nameTaken lets replaceContents try another
// name.
enum class Created
{
    written,   // the whole data is in the new file, on the disk
    nameTaken, // a file or link of that name exists: nothing was written
    failed     // nothing is left behind
};

/** What stands where the file is to be written. */
struct Existing
{
    // Set as soon as something stands at the path, even when the check then refuses it.
    bool exists = false;
#if ! JUCE_WINDOWS
    // The stat of the replaced file, whose owner and permission bits the new file copies.
    struct stat info
    {
    };
#endif
};

// Lets replaceContents skip a write whose bytes are already on disk; a missing or unreadable file
// counts as different.
bool holdsExactly (const juce::File& file, const void* data, size_t numBytes)
{
    // The sizes first: a shorter file's bytes end before the data's.
    juce::MemoryBlock existing;
    return RegularFile::read (file, existing, numBytes) && existing.getSize() == numBytes && std::memcmp (existing.getData(), data, numBytes) == 0;
}

#if JUCE_WINDOWS
constexpr DWORD replaceFileIgnoreAclErrors = 4; // REPLACEFILE_IGNORE_ACL_ERRORS, which MinGW's headers lack
// With the 100 ms pause between tries, a held file is retried for about 400 ms in all.
constexpr int maxPlacingTries = 5;

const wchar_t* widePath (const juce::File& file)
{
    return file.getFullPathName().toWideCharPointer();
}

/** The path a handle's file really has, without the "\\?\" Windows puts before it. */
juce::String finalPathOf (HANDLE handle)
{
    // A success returns fewer characters than the buffer holds; a longer path returns at least the
    // buffer's size, and the loop grows the buffer and asks again.
    std::vector<wchar_t> path (MAX_PATH);

    for (;;)
    {
        const auto length = ::GetFinalPathNameByHandleW (handle, path.data(), (DWORD) path.size(), FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);

        if (length == 0)
            return {};

        if (length < path.size())
            break;

        path.resize (length + 1);
    }

    const juce::String full (path.data());

    // A network path "\\?\UNC\server\share" drops its eight-character prefix and gets two
    // backslashes back, giving "\\server\share".
    if (full.startsWith ("\\\\?\\UNC\\"))
        return "\\\\" + full.substring (8);

    // A local path such as "\\?\C:\x" just loses its four-character prefix.
    return full.startsWith ("\\\\?\\") ? full.substring (4) : full;
}

// Sets written to the file a save really changes: the target itself, unless it is a reparse point
// leading to an existing file.
juce::Result findWrittenFile (const juce::File& target, juce::File& written)
{
    written = target;
    const auto attributes = ::GetFileAttributesW (widePath (target));

    // A path whose attributes cannot be read is left as the target; checkReplaceable reads them
    // again and reports any error other than a missing file.
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0)
        return juce::Result::ok();

    // A link: the file it leads to is the one written.
    const auto handle = ::CreateFileW (widePath (target), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                       FILE_FLAG_BACKUP_SEMANTICS, nullptr);

    if (handle == INVALID_HANDLE_VALUE)
    {
        // Leading nowhere: the new file takes the link's place.
        const auto error = ::GetLastError();
        return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ? juce::Result::ok() : FileWriteError::failWithWindowsError (error, target);
    }

    const auto path = finalPathOf (handle);
    // Read before CloseHandle, which could change the last error.
    const auto error = ::GetLastError();
    ::CloseHandle (handle);

    if (path.isEmpty())
        return FileWriteError::failWithWindowsError (error, target);

    written = juce::File (path);
    return juce::Result::ok();
}

// Records whether something stands at the path, then refuses a folder, a read-only file or a
// hard-linked file, in that order.
juce::Result checkReplaceable (const juce::File& file, Existing& existing)
{
    const auto attributes = ::GetFileAttributesW (widePath (file));

    if (attributes == INVALID_FILE_ATTRIBUTES)
    {
        const auto error = ::GetLastError();
        // Nothing there yet: the save creates a new file.
        return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ? juce::Result::ok() : FileWriteError::failWithWindowsError (error, file);
    }

    existing.exists = true;

    if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
        return FileWriteError::fail (Cause::folderInTheWay, file);

    if ((attributes & FILE_ATTRIBUTE_READONLY) != 0)
        return FileWriteError::fail (Cause::readOnly, file);

    // Opened without access rights and with every sharing flag, only to read the link count, so
    // another program's open handle does not block it.
    const auto handle = ::CreateFileW (widePath (file), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING, 0, nullptr);

    if (handle == INVALID_HANDLE_VALUE)
        return FileWriteError::failWithWindowsError (::GetLastError(), file);

    BY_HANDLE_FILE_INFORMATION information {};
    const auto known = ::GetFileInformationByHandle (handle, &information);
    const auto error = ::GetLastError();
    ::CloseHandle (handle);

    if (! known)
        return FileWriteError::failWithWindowsError (error, file);

    // A count above one means another name shares these bytes.
    return information.nNumberOfLinks > 1 ? FileWriteError::fail (Cause::hardLinked, file) : juce::Result::ok();
}

// CREATE_NEW fails when any file stands at the temporary name, so nothing is ever written through
// a planted file.
Created createWithContents (const juce::File& temporary, const juce::File& written, const void* data, size_t numBytes, const Existing&,
                            juce::Result& failure)
{
    const auto handle = ::CreateFileW (widePath (temporary), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);

    if (handle == INVALID_HANDLE_VALUE)
    {
        const auto error = ::GetLastError();

        if (error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS)
            return Created::nameTaken;

        failure = FileWriteError::failWithWindowsError (error, written);
        return Created::failed;
    }

    DWORD error = 0;

    // Writes chunks of at most 2^30 bytes to fit WriteFile's 32-bit count; a zero-byte write
    // counts as a fault so the loop cannot spin forever.
    for (size_t done = 0; error == 0 && done < numBytes;)
    {
        DWORD chunkWritten = 0;
        const auto chunk = (DWORD) juce::jmin (numBytes - done, (size_t) 1 << 30);

        if (! ::WriteFile (handle, static_cast<const char*> (data) + done, chunk, &chunkWritten, nullptr))
            error = ::GetLastError();
        else if (chunkWritten == 0)
            error = ERROR_WRITE_FAULT;

        done += chunkWritten;
    }

    LARGE_INTEGER size {};

    // Flushing puts the bytes on the disk before the move, and the size read back is checked
    // against numBytes.
    if (error == 0 && ! (::FlushFileBuffers (handle) && ::GetFileSizeEx (handle, &size)))
        error = ::GetLastError();

    // The handle is closed even after a failure; the close's own error counts only when no earlier
    // one was recorded.
    if (! ::CloseHandle (handle) && error == 0)
        error = ::GetLastError();

    // For 300 bytes asked, any other size read back fails, even with no error code, and is
    // reported as Cause::other.
    if (error == 0 && (size_t) size.QuadPart == numBytes)
        return Created::written;

    ::DeleteFileW (widePath (temporary));
    failure = error != 0 ? FileWriteError::failWithWindowsError (error, written) : FileWriteError::fail (Cause::other, written);
    return Created::failed;
}

// putInPlace retries only these errors and gives up at once on any other.
bool isTransient (DWORD error)
{
    return error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION || error == ERROR_ACCESS_DENIED || error == ERROR_UNABLE_TO_REMOVE_REPLACED || error == ERROR_UNABLE_TO_MOVE_REPLACEMENT;
}

// existing is taken by value because a half-done replace switches the remaining tries from
// ReplaceFileW to MoveFileExW.
juce::Result putInPlace (const juce::File& temporary, const juce::File& written, Existing existing)
{
    DWORD error = 0;

    // A scanner or indexer may hold the file open for a moment: a few tries, a pause between each.
    for (int attempt = 0; attempt < maxPlacingTries; ++attempt)
    {
        // There is no pause before the first try.
        if (attempt > 0)
            ::Sleep (100);

        // ReplaceFileW keeps the old file's attributes, access rights and creation time.
        const auto placed = existing.exists ? ::ReplaceFileW (widePath (written), widePath (temporary), nullptr,
                                                              REPLACEFILE_IGNORE_MERGE_ERRORS | replaceFileIgnoreAclErrors, nullptr, nullptr)
                                            : ::MoveFileExW (widePath (temporary), widePath (written), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);

        if (placed)
            return juce::Result::ok();

        error = ::GetLastError();

        // The old file is gone and the new one still waits under its temporary name: move it.
        if (error == ERROR_UNABLE_TO_MOVE_REPLACEMENT)
            existing.exists = false;

        if (! isTransient (error))
            break;
    }

    ::DeleteFileW (widePath (temporary));
    return FileWriteError::failWithWindowsError (error, written);
}

// A folder that already exists counts as made, for instance when another writer made it first; a
// file of that name fails.
juce::Result makeFolder (const juce::File& folder)
{
    if (::CreateDirectoryW (widePath (folder), nullptr))
        return juce::Result::ok();

    const auto error = ::GetLastError();
    return error == ERROR_ALREADY_EXISTS && folder.isDirectory() ? juce::Result::ok() : FileWriteError::failWithWindowsError (error, folder);
}
#else
const char* rawPath (const juce::File& file)
{
    return file.getFullPathName().toRawUTF8();
}

// realpath resolves every link in the path, so written becomes the real file that the save
// changes.
juce::Result findWrittenFile (const juce::File& target, juce::File& written)
{
    written = target;
    const std::unique_ptr<char, decltype (&std::free)> resolved (::realpath (rawPath (target), nullptr), &std::free);

    // Nothing there yet, or a link leading nowhere, which the new file replaces.
    if (resolved == nullptr)
        return errno == ENOENT ? juce::Result::ok() : FileWriteError::failWithErrno (errno, target);

    // A link: the file it leads to is the one written.
    const auto length = std::strlen (resolved.get());

    // A resolved path that is not valid UTF-8 is refused rather than converted.
    if (! ValidUnicode::isUtf8 (resolved.get(), length))
        return FileWriteError::fail (Cause::other, target, "the path it leads to is not valid UTF-8");

    written = juce::File (juce::String::fromUTF8 (resolved.get(), (int) length));
    return juce::Result::ok();
}

// The checks run in order: folder, link count, write bits, then the process's own write access.
juce::Result checkReplaceable (const juce::File& file, Existing& existing)
{
    const auto* path = rawPath (file);

    // ENOENT means nothing is there yet, and the save creates a new file.
    if (::stat (path, &existing.info) != 0)
        return errno == ENOENT ? juce::Result::ok() : FileWriteError::failWithErrno (errno, file);

    existing.exists = true;

    if (S_ISDIR (existing.info.st_mode))
        return FileWriteError::fail (Cause::folderInTheWay, file);

    if (existing.info.st_nlink > 1)
        return FileWriteError::fail (Cause::hardLinked, file);

    // Without any write bit the file is read-only, also to root, whom access() lets write anything.
    if ((existing.info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
        return FileWriteError::fail (Cause::readOnly, file);

    // EACCES means the user lacks write permission; any other errno is reported as it stands.
    if (::access (path, W_OK) != 0)
        return errno == EACCES ? FileWriteError::fail (Cause::readOnly, file) : FileWriteError::failWithErrno (errno, file);

    return juce::Result::ok();
}

Created createWithContents (const juce::File& temporary, const juce::File& written, const void* data, size_t numBytes, const Existing& existing,
                            juce::Result& failure)
{
    const auto* path = rawPath (temporary);

    // Only where nothing stands: a file or a link planted at the name is never written through.
    const auto descriptor = ::open (path, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);

    // EEXIST means a file or link already holds this temporary name, and the caller draws another
    // name.
    if (descriptor < 0)
    {
        if (errno == EEXIST)
            return Created::nameTaken;

        failure = FileWriteError::failWithErrno (errno, written);
        return Created::failed;
    }

    auto error = 0;

    // write may take fewer bytes than asked, so the loop goes on from done; EINTR just retries,
    // and a zero return counts as an I/O error so the loop cannot spin.
    for (size_t done = 0; error == 0 && done < numBytes;)
    {
        const auto chunkWritten = ::write (descriptor, static_cast<const char*> (data) + done, numBytes - done);

        if (chunkWritten > 0)
            done += (size_t) chunkWritten;
        else if (chunkWritten == 0)
            error = EIO;
        else if (errno != EINTR)
            error = errno;
    }

    // The file it replaces keeps its owner (where the process may give it) and its permission bits.
    if (error == 0 && existing.exists)
    {
        // A failed chown is ignored, since only a privileged process may hand a file to another
        // owner; the file then stays owned by the writer.
        [[maybe_unused]] const auto ownerKept = ::fchown (descriptor, existing.info.st_uid, existing.info.st_gid);

        // The 07777 mask keeps the permission, setuid, setgid and sticky bits and drops the
        // file-type bits of st_mode.
        if (::fchmod (descriptor, existing.info.st_mode & 07777) != 0)
            error = errno;
    }

    struct stat info
    {
    };

    // fsync puts the bytes on the disk before the rename, and fstat gives the size to check.
    if (error == 0 && (::fsync (descriptor) != 0 || ::fstat (descriptor, &info) != 0))
        error = errno;

    if (::close (descriptor) != 0 && error == 0)
        error = errno;

    // info stays zeroed only when an error was already recorded, so the size test is reached just
    // after a successful fstat.
    if (error == 0 && (size_t) info.st_size == numBytes)
        return Created::written;

    ::unlink (path);
    failure = error != 0 ? FileWriteError::failWithErrno (error, written) : FileWriteError::fail (Cause::other, written);
    return Created::failed;
}

// rename replaces the target in one step because the temporary sibling lies on the same file
// system.
juce::Result putInPlace (const juce::File& temporary, const juce::File& written, const Existing&)
{
    if (::rename (rawPath (temporary), rawPath (written)) == 0)
        return juce::Result::ok();

    const auto error = errno;
    ::unlink (rawPath (temporary));
    return FileWriteError::failWithErrno (error, written);
}

// Mode 0777 leaves the final permissions to the process's umask.
juce::Result makeFolder (const juce::File& folder)
{
    if (::mkdir (rawPath (folder), 0777) == 0)
        return juce::Result::ok();

    const auto error = errno;
    return error == EEXIST && folder.isDirectory() ? juce::Result::ok() : FileWriteError::failWithErrno (error, folder);
}
#endif
} // namespace

namespace AtomicFileWrite
{
// Uses a freshly constructed generator; tests pass their own seeded one instead.
juce::Result replaceContents (const juce::File& target, const void* data, size_t numBytes)
{
    juce::Random temporaryNames;
    return replaceContents (target, data, numBytes, temporaryNames);
}

juce::Result replaceContents (const juce::File& target, const void* data, size_t numBytes, juce::Random& temporaryNames)
{
    // An empty File names no path to write.
    if (target == juce::File())
        return juce::Result::fail ("No file was named to write.");

    if (WindowsDeviceName::isReserved (target.getFileName()))
        return FileWriteError::fail (Cause::reservedName, target);

    // Told before anything is written: a temporary file would be made, only to fail on the move.
    if (isTooLongAName (target.getFileName()))
        return FileWriteError::fail (Cause::nameTooLong, target);

    juce::File written;

    // From here on, written (not target) is checked, written beside and replaced, so a link's
    // destination gets the new bytes.
    if (const auto found = findWrittenFile (target, written); found.failed())
        return found;

    // Matching bytes return success before any permission check, so an unchanged read-only file
    // still saves.
    if (holdsExactly (written, data, numBytes))
        return juce::Result::ok();

    Existing existing;

    if (const auto replaceable = checkReplaceable (written, existing); replaceable.failed())
        return replaceable;

    // Only nameTaken moves on to another name, so eight collisions in a row end in failure.
    for (int attempt = 0; attempt < maxTemporaryNames; ++attempt)
    {
        const auto temporary = written.getSiblingFile (nextTemporaryName (temporaryNames));
        auto failure = juce::Result::ok();

        switch (createWithContents (temporary, written, data, numBytes, existing, failure))
        {
            case Created::written:
                // The first temporary file created is put in place at once, and its result is
                // returned as it is.
                return putInPlace (temporary, written, existing);
            case Created::nameTaken:
                break;
            case Created::failed:
                return failure;
        }
    }

    return FileWriteError::fail (Cause::other, written, "every name tried for its temporary file was taken");
}

juce::String nextTemporaryName (juce::Random& temporaryNames)
{
    // A generator giving 255 yields ".porvisco-00000000000000ff.tmp", in lowercase hex.
    return temporaryPrefix + juce::String::toHexString (temporaryNames.nextInt64()).paddedLeft ('0', temporaryHexDigits) + temporarySuffix;
}

bool isTooLongAName (const juce::String& fileName)
{
#if JUCE_WINDOWS
    // Counts UTF-16 units as bytes divided by the 2-byte unit size, so a character outside the
    // Basic Multilingual Plane counts as 2.
    const auto length = juce::CharPointer_UTF16::getBytesRequiredFor (fileName.getCharPointer()) / sizeof (juce::CharPointer_UTF16::CharType);
#else
    // An accented letter taking two UTF-8 bytes counts 2 toward the 255.
    const auto length = fileName.getNumBytesAsUTF8();
#endif
    return length > maxFileNameLength;
}

bool isLeftover (const juce::File& file, juce::Time now)
{
    const auto name = file.getFileName();
    const juce::String prefix (temporaryPrefix), suffix (temporarySuffix);

    // A matching name is exactly 10 + 16 + 4 = 30 characters long.
    if (name.length() != prefix.length() + temporaryHexDigits + suffix.length() || ! name.startsWith (prefix) || ! name.endsWith (suffix))
        return false;

    // Only lowercase hex is accepted, as nextTemporaryName writes it.
    if (! name.substring (prefix.length(), prefix.length() + temporaryHexDigits).containsOnly ("0123456789abcdef"))
        return false;

    // A file counts as a leftover when its modification time is more than ten minutes before now.
    return now - file.getLastModificationTime() > leftoverAge;
}

// Walks up from the parent folder to the first one that exists, then makes the missing folders
// from the top down, since each needs its parent.
juce::Result createFoldersFor (const juce::File& file)
{
    std::vector<juce::File> missing;

    for (auto folder = file.getParentDirectory(); ! folder.isDirectory(); folder = folder.getParentDirectory())
    {
        // Something that exists but is no folder blocks the path, and reaching the root without
        // finding a folder leaves nothing to build on.
        if (folder.exists() || folder == folder.getParentDirectory())
            return FileWriteError::fail (Cause::fileInTheWay, file);

        missing.push_back (folder);
    }

    for (auto folder = missing.rbegin(); folder != missing.rend(); ++folder)
        if (const auto made = makeFolder (*folder); made.failed())
            return made;

    return juce::Result::ok();
}
} // namespace AtomicFileWrite
