#pragma once

#include <juce_core/juce_core.h>

#if ! JUCE_WINDOWS
#include <csignal>
#include <sys/resource.h>

/** A full disk for this process, as far as its writes go: while it lives no file grows past the
    given size, and a write past it fails (with EFBIG, the signal it would raise ignored). Any
    user can set it, where a small file system of its own would need root to mount. */
class FileSizeLimit
{
public:
    explicit FileSizeLimit (rlim_t maxBytes)
    {
        ::getrlimit (RLIMIT_FSIZE, &previous);
        previousHandler = std::signal (SIGXFSZ, SIG_IGN);

        auto limited = previous;
        limited.rlim_cur = juce::jmin (maxBytes, previous.rlim_max);
        active = ::setrlimit (RLIMIT_FSIZE, &limited) == 0;
    }

    ~FileSizeLimit()
    {
        ::setrlimit (RLIMIT_FSIZE, &previous);
        std::signal (SIGXFSZ, previousHandler);
    }

    bool isActive() const noexcept { return active; }

private:
    rlimit previous {};
    void (*previousHandler) (int) = nullptr;
    bool active = false;

    JUCE_DECLARE_NON_COPYABLE (FileSizeLimit)
};
#endif
