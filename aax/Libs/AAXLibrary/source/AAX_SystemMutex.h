#pragma once

#include <cstdint>
#include <mutex>

/** The system mutex under AAX_CMutex, standing in for the Win32 mutex the host's platform
    offers: created unowned and without a name (or refused), waited for without a time limit,
    released, and closed by deleting it. Also the id by which AAX_CMutex knows its owner. */
class AAX_SystemMutex
{
public:
    /** A new unowned mutex, or null when the system refuses one. */
    static AAX_SystemMutex* Create();

    /** Blocks until the calling thread owns the mutex. */
    void Wait();

    /** Gives the mutex up; only its owner may call this. */
    void Release();

    /** The calling thread's id: never 0, and no two threads of the process share one. */
    static uint32_t CurrentThreadID();

private:
    AAX_SystemMutex() = default;

    std::mutex mMutex;
};
