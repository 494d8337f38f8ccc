#include "AAX_SystemMutex.h"

#include <atomic>
#include <new>

AAX_SystemMutex* AAX_SystemMutex::Create()
{
    return new (std::nothrow) AAX_SystemMutex();
}

AAX_SystemMutex::~AAX_SystemMutex() = default;

void AAX_SystemMutex::Wait()
{
    mMutex.lock();
}

void AAX_SystemMutex::Release()
{
    mMutex.unlock();
}

uint32_t AAX_SystemMutex::CurrentThreadID()
{
    // Numbered on first use, without a system call: 0 stays free to mean "no owner".
    static std::atomic<uint32_t> nextID { 1 };
    thread_local const uint32_t id = nextID++;
    return id;
}
