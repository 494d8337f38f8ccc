#include "OutputFile.h"

#if _WIN32
#include <filesystem>
#include <fstream>
#include <system_error>
#else
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace
{
std::string refusal (const std::string& path)
{
    return path + " exists and is not a regular file: not written";
}

#if _WIN32
bool writeContents (const std::string& path, const void* data, size_t numBytes)
{
    std::ofstream out (std::filesystem::u8path (path), std::ios::binary | std::ios::trunc);
    out.write (static_cast<const char*> (data), static_cast<std::streamsize> (numBytes));
    out.close();
    return ! out.fail();
}
#else
bool writeAll (int fd, const void* data, size_t numBytes)
{
    const auto* next = static_cast<const char*> (data);

    while (numBytes > 0)
    {
        const auto written = ::write (fd, next, numBytes);

        if (written < 0 && errno == EINTR)
            continue;

        if (written <= 0)
            return false;

        next += written;
        numBytes -= static_cast<size_t> (written);
    }

    return true;
}
#endif
} // namespace

namespace OutputFile
{
std::string refusalOf (const std::string& path)
{
#if _WIN32
    std::error_code error;
    const auto holdsSomethingElse = std::filesystem::is_directory (std::filesystem::u8path (path), error);
#else
    // A device or a FIFO passes for a file with most libraries: the system tells the kind, through any link.
    struct stat info;
    const auto holdsSomethingElse = ::stat (path.c_str(), &info) == 0 && ! S_ISREG (info.st_mode);
#endif

    return holdsSomethingElse ? refusal (path) : std::string();
}

std::string write (const std::string& path, const void* data, size_t numBytes)
{
    if (auto refused = refusalOf (path); ! refused.empty())
        return refused;

#if _WIN32
    return writeContents (path, data, numBytes) ? std::string() : "cannot write " + path;
#else
    // Opened without truncating and without waiting, then checked once more: what lies there may
    // have changed since, and a FIFO or a device found now is left as it is, unwritten.
    const auto fd = ::open (path.c_str(), O_WRONLY | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);

    if (fd < 0)
        return "cannot write " + path;

    struct stat info;
    const auto isRegular = ::fstat (fd, &info) == 0 && S_ISREG (info.st_mode);
    const auto written = isRegular && ::ftruncate (fd, 0) == 0 && writeAll (fd, data, numBytes);
    const auto closed = ::close (fd) == 0;

    if (! isRegular)
        return refusal (path);

    return written && closed ? std::string() : "cannot write " + path;
#endif
}
} // namespace OutputFile
