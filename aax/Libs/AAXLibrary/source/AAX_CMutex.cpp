/*
 * Wraps a system mutex without nesting: a thread that already holds it gets false from Lock()
 * instead of waiting on itself. Unlock() does nothing when called from any other thread.
 * AAX_StLock_Guard unlocks only what its own Lock() took.
 */
#include "AAX_CMutex.h"

#include "AAX_SystemMutex.h"

AAX_CMutex::AAX_CMutex()
    : mOwner (0), mMutexHandle (AAX_SystemMutex::Create())
{
}

AAX_CMutex::~AAX_CMutex()
{
    delete mMutexHandle;
}

bool AAX_CMutex::Lock()
{
    if (mMutexHandle == nullptr)
        return false;

    // Only this thread ever writes its own id, so it sees it here exactly while it owns the lock.
    const auto caller = AAX_SystemMutex::CurrentThreadID();

    if (mOwner.load (std::memory_order_relaxed) == caller)
        return false;

    mMutexHandle->Wait();
    mOwner.store (caller, std::memory_order_relaxed);
    return true;
}

void AAX_CMutex::Unlock()
{
    if (mMutexHandle == nullptr || mOwner.load (std::memory_order_relaxed) != AAX_SystemMutex::CurrentThreadID())
        return;

    // The owner is cleared before the release, so a zero written here cannot overwrite the next
    // owner's id.
    mOwner.store (0, std::memory_order_relaxed);
    mMutexHandle->Release();
}

//==============================================================================
AAX_StLock_Guard::AAX_StLock_Guard (AAX_CMutex& mutex)
    : mMutex (mutex), mLocked (mutex.Lock())
{
}

AAX_StLock_Guard::~AAX_StLock_Guard()
{
    if (mLocked)
        mMutex.Unlock();
}
