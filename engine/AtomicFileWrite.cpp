#include "AtomicFileWrite.h"
#include "RegularFile.h"
#include "WindowsDeviceName.h"

#include <cstring>

#if JUCE_WINDOWS
#include <windows.h>
#else
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace
{
// Each name is random, so a second one is needed only when another writer picked the same.
constexpr int maxTemporaryNames = 8;

enum class Created
{
    written,   // the whole data is in the new file, on the disk
    nameTaken, // a file of that name exists: nothing was written
    failed     // nothing is left behind
};

bool holdsExactly (const juce::File& file, const void* data, size_t numBytes)
{
    juce::MemoryBlock existing;
    return RegularFile::read (file, existing, numBytes) && existing.getSize() == numBytes && std::memcmp (existing.getData(), data, numBytes) == 0;
}

#if JUCE_WINDOWS
Created createWithContents (const juce::File& file, const void* data, size_t numBytes)
{
    const auto path = file.getFullPathName().toWideCharPointer();
    const auto handle = ::CreateFileW (path, GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);

    if (handle == INVALID_HANDLE_VALUE)
    {
        const auto error = ::GetLastError();
        return error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS ? Created::nameTaken : Created::failed;
    }

    auto ok = true;

    for (size_t done = 0; ok && done < numBytes;)
    {
        DWORD written = 0;
        const auto chunk = (DWORD) juce::jmin (numBytes - done, (size_t) 1 << 30);
        ok = ::WriteFile (handle, static_cast<const char*> (data) + done, chunk, &written, nullptr) && written > 0;
        done += written;
    }

    LARGE_INTEGER size {};
    ok = ok && ::FlushFileBuffers (handle) && ::GetFileSizeEx (handle, &size) && (size_t) size.QuadPart == numBytes;
    ok = ::CloseHandle (handle) && ok;

    if (! ok)
        ::DeleteFileW (path);

    return ok ? Created::written : Created::failed;
}

bool moveOver (const juce::File& temporary, const juce::File& target)
{
    // A scanner or indexer may hold the target open for a moment: a few tries, then give up.
    for (int attempt = 0; attempt < 5; ++attempt)
    {
        if (::MoveFileExW (temporary.getFullPathName().toWideCharPointer(), target.getFullPathName().toWideCharPointer(),
                           MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
            return true;

        ::Sleep (100);
    }

    return false;
}
#else
Created createWithContents (const juce::File& file, const void* data, size_t numBytes)
{
    const auto path = file.getFullPathName().toRawUTF8();
    const auto descriptor = ::open (path, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);

    if (descriptor < 0)
        return errno == EEXIST ? Created::nameTaken : Created::failed;

    auto ok = true;

    for (size_t done = 0; ok && done < numBytes;)
    {
        const auto written = ::write (descriptor, static_cast<const char*> (data) + done, numBytes - done);

        if (written > 0)
            done += (size_t) written;
        else
            ok = written < 0 && errno == EINTR;
    }

    struct stat info;
    ok = ok && ::fsync (descriptor) == 0 && ::fstat (descriptor, &info) == 0 && (size_t) info.st_size == numBytes;
    ok = ::close (descriptor) == 0 && ok;

    if (! ok)
        ::unlink (path);

    return ok ? Created::written : Created::failed;
}

bool moveOver (const juce::File& temporary, const juce::File& target)
{
    return ::rename (temporary.getFullPathName().toRawUTF8(), target.getFullPathName().toRawUTF8()) == 0;
}
#endif
} // namespace

namespace AtomicFileWrite
{
bool replaceContents (const juce::File& target, const void* data, size_t numBytes)
{
    if (target == juce::File() || WindowsDeviceName::isReserved (target.getFileName()))
        return false;

    if (holdsExactly (target, data, numBytes))
        return true;

    juce::Random random;

    for (int attempt = 0; attempt < maxTemporaryNames; ++attempt)
    {
        const auto hex = juce::String::toHexString (random.nextInt()).paddedLeft ('0', 8);
        const auto temporary = target.getSiblingFile ("." + target.getFileName() + "." + hex + ".tmp");

        switch (createWithContents (temporary, data, numBytes))
        {
            case Created::written:
                if (moveOver (temporary, target))
                    return true;

                temporary.deleteFile();
                return false;

            case Created::nameTaken:
                break;

            case Created::failed:
                return false;
        }
    }

    return false;
}
} // namespace AtomicFileWrite
