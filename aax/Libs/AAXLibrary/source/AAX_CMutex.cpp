// Not built yet: the mutex holds no system mutex, so that it locks nothing.

#include "AAX_CMutex.h"

AAX_CMutex::AAX_CMutex()
    : mOwner (0), mMutexHandle (nullptr)
{
}

AAX_CMutex::~AAX_CMutex() = default;
