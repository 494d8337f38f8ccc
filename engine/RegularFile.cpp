#include "RegularFile.h"

#if ! JUCE_WINDOWS
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace RegularFile
{
#if JUCE_WINDOWS
bool exists (const juce::File& file)
{
    return file.existsAsFile();
}

bool read (const juce::File& file, juce::MemoryBlock& data, size_t maxBytes)
{
    if (! file.existsAsFile())
        return false;

    juce::FileInputStream in (file);

    // Reading one byte past the limit tells a file that is too large, however its size changes meanwhile.
    return in.openedOk() && in.readIntoMemoryBlock (data, (juce::int64) maxBytes + 1) <= maxBytes;
}
#else
bool exists (const juce::File& file)
{
    struct stat info;
    return ::stat (file.getFullPathName().toRawUTF8(), &info) == 0 && S_ISREG (info.st_mode);
}

bool read (const juce::File& file, juce::MemoryBlock& data, size_t maxBytes)
{
    if (! exists (file))
        return false;

    const auto descriptor = ::open (file.getFullPathName().toRawUTF8(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);

    if (descriptor < 0)
        return false;

    struct stat info;
    auto ok = ::fstat (descriptor, &info) == 0 && S_ISREG (info.st_mode);

    // One byte past the limit tells a file that is too large, however its size changes meanwhile.
    data.setSize (maxBytes + 1);
    size_t numRead = 0;

    while (ok && numRead < data.getSize())
    {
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
