#pragma once

#include <cstdint>

#ifndef _WIN32
#include <mutex>
#endif

/** The system mutex under AAX_CMutex: on Windows a Win32 mutex, elsewhere a stand-in that
    behaves like one. Created unowned and without a name (or refused), waited for without a time
    limit, released, and closed by deleting it. Also the id by which AAX_CMutex knows its owner:
    on Windows the system's thread id. */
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

    ~AAX_SystemMutex();

    AAX_SystemMutex (const AAX_SystemMutex&) = delete;
    AAX_SystemMutex& operator= (const AAX_SystemMutex&) = delete;

private:
#ifdef _WIN32
    explicit AAX_SystemMutex (void* handle);

    void* mHandle; // a Win32 HANDLE
#else
    AAX_SystemMutex() = default;

    std::mutex mMutex;
#endif
};
