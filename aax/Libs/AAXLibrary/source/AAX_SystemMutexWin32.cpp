#include "AAX_SystemMutex.h"

#include <new>

#include <windows.h>

AAX_SystemMutex::AAX_SystemMutex (void* handle)
    : mHandle (handle)
{
}

AAX_SystemMutex* AAX_SystemMutex::Create()
{
    HANDLE const handle = CreateMutexW (nullptr, FALSE, nullptr);

    if (handle == nullptr)
        return nullptr;

    auto* const mutex = new (std::nothrow) AAX_SystemMutex (handle);

    if (mutex == nullptr)
        CloseHandle (handle);

    return mutex;
}

AAX_SystemMutex::~AAX_SystemMutex()
{
    CloseHandle (mHandle);
}

void AAX_SystemMutex::Wait()
{
    // A mutex abandoned by a thread that ended while owning it is handed over like a released one.
    WaitForSingleObject (mHandle, INFINITE);
}

void AAX_SystemMutex::Release()
{
    ReleaseMutex (mHandle);
}

uint32_t AAX_SystemMutex::CurrentThreadID()
{
    return GetCurrentThreadId();
}
