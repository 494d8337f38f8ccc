#pragma once

#include <atomic>
#include <cstdint>

class AAX_SystemMutex;

/** A mutex that its owning thread may enter again without waiting (the inner lock then does
    nothing). When the system refuses to create the mutex, locking and unlocking do nothing.
    Safe to call from any thread. */
class AAX_CMutex
{
public:
    AAX_CMutex();
    ~AAX_CMutex();

    /** Waits for the mutex; false without waiting when the caller already owns it (or there is
        no mutex), true when this call took it. */
    bool Lock();

    /** Releases the mutex when the caller owns it; a thread that does not own it releases
        nothing. */
    void Unlock();

private:
    std::atomic<uint32_t> mOwner;
    AAX_SystemMutex* mMutexHandle;

    AAX_CMutex (const AAX_CMutex&) = delete;
    AAX_CMutex& operator= (const AAX_CMutex&) = delete;
};

/** Locks a mutex for a scope and unlocks it at the end only when this guard took it, so nested
    guards on the owning thread pass through and the outermost one releases. */
class AAX_StLock_Guard
{
public:
    explicit AAX_StLock_Guard (AAX_CMutex& mutex);
    ~AAX_StLock_Guard();

private:
    AAX_CMutex& mMutex;
    bool mLocked;

    AAX_StLock_Guard (const AAX_StLock_Guard&) = delete;
    AAX_StLock_Guard& operator= (const AAX_StLock_Guard&) = delete;
};
