#include "RegularFile.h"
#include "WindowsDeviceName.h"

#if ! JUCE_WINDOWS
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace RegularFile
{
#if JUCE_WINDOWS
bool read (const juce::File& file, juce::MemoryBlock& data, size_t maxBytes)
{
    // The device, in whatever folder the name stands: reading the console waits for ever.
    if (WindowsDeviceName::isReserved (file.getFileName()) || ! file.existsAsFile())
        return false;

    juce::FileInputStream in (file);

    // Reading one byte past the limit tells a file that is too large, however its size changes meanwhile.
    return in.openedOk() && in.readIntoMemoryBlock (data, (juce::int64) maxBytes + 1) <= maxBytes;
}
#else
bool read (const juce::File& file, juce::MemoryBlock& data, size_t maxBytes)
{
    const auto path = file.getFullPathName().toRawUTF8();
    struct stat info;

    if (::stat (path, &info) != 0 || ! S_ISREG (info.st_mode))
        return false;

    const auto descriptor = ::open (path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);

    if (descriptor < 0)
        return false;

    auto ok = ::fstat (descriptor, &info) == 0 && S_ISREG (info.st_mode);

    // Room for the size the file has now and one byte more: a file that grew meanwhile fills it,
    // and only then does the buffer take the whole limit. One byte past the limit tells a file
    // that is too large, however its size changes meanwhile.
    const auto limit = maxBytes + 1;
    data.setSize (ok ? juce::jmin ((size_t) info.st_size, maxBytes) + 1 : 0);
    size_t numRead = 0;

    while (ok && numRead < limit)
    {
        if (numRead == data.getSize())
            data.setSize (limit);

        const auto result = ::read (descriptor, static_cast<char*> (data.getData()) + numRead, data.getSize() - numRead);

        if (result > 0)
            numRead += (size_t) result;
        else if (result == 0)
            break;
        else
            ok = errno == EINTR;
    }

    ::close (descriptor);
    data.setSize (numRead);
    return ok && numRead <= maxBytes;
}
#endif
} // namespace RegularFile
