#pragma once

/** Counts heap allocations, frees and mutex locks made on the calling thread while armed.
    The test executable that links AudioThreadGuard.cpp replaces the global operator new and
    delete and interposes malloc, calloc, realloc, free, aligned allocation and
    pthread_mutex_lock/trylock for the whole process; only armed threads are counted.
*/
class AudioThreadGuard
{
public:
    struct Counts
    {
        int allocations = 0;
        int frees = 0;
        int locks = 0;
    };

    /** Arms counting on this thread for the guard's lifetime. */
    AudioThreadGuard() noexcept;
    ~AudioThreadGuard();

    /** What this thread did since the guard was made. */
    Counts getCounts() const noexcept;

    AudioThreadGuard (const AudioThreadGuard&) = delete;
    AudioThreadGuard& operator= (const AudioThreadGuard&) = delete;
};
