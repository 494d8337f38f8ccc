/*
 * Replaces the global operator new and delete, the C allocation functions and pthread_mutex_lock
 * and trylock for the whole process, so that each call first bumps a thread-local counter and then
 * forwards to glibc's own entry points. Counting happens only while the calling thread's armed
 * flag is set. The guard's constructor zeroes the counts and arms the flag, its destructor disarms
 * it, and getCounts returns a copy of the counts. Because both are thread_local, calls made on
 * other threads are never counted.
 */
#include "AudioThreadGuard.h"

#include <cstddef>
#include <cstdlib>
#include <new>
#include <pthread.h>

// glibc exports its allocator under these __libc_ names as well, so calling them reaches the real
// allocator without re-entering the malloc defined below.
extern "C"
{
void* __libc_malloc (size_t);
void* __libc_calloc (size_t, size_t);
void* __libc_realloc (void*, size_t);
void* __libc_memalign (size_t, size_t);
void __libc_free (void*);

// glibc's own lock functions under their internal names, so the interposers below can forward.
__asm__(".symver glibcMutexLock, __pthread_mutex_lock@GLIBC_2.2.5");
__asm__(".symver glibcMutexTrylock, __pthread_mutex_trylock@GLIBC_2.2.5");
int glibcMutexLock (pthread_mutex_t*);
int glibcMutexTrylock (pthread_mutex_t*);
}

namespace
{
// Each thread has its own flag and counts, and the flag starts false, so nothing is counted until
// a guard is made on that thread.
thread_local bool armed = false;
thread_local AudioThreadGuard::Counts counts;

void countAllocation() noexcept
{
    if (armed)
        ++counts.allocations;
}

// free(nullptr) does nothing, so it is not counted as a free.
void countFree (void* pointer) noexcept
{
    if (armed && pointer != nullptr)
        ++counts.frees;
}

void countLock() noexcept
{
    if (armed)
        ++counts.locks;
}

// operator new must return a distinct pointer even for size 0, so 0 is asked for as 1 byte. A null
// result becomes bad_alloc, and the attempt is counted before it is made, so a failed one counts
// too.
void* allocate (std::size_t size)
{
    countAllocation();

    if (auto* pointer = __libc_malloc (size == 0 ? 1 : size))
        return pointer;

    throw std::bad_alloc();
}

void* allocateAligned (std::size_t size, std::align_val_t alignment)
{
    countAllocation();

    if (auto* pointer = __libc_memalign ((std::size_t) alignment, size == 0 ? 1 : size))
        return pointer;

    throw std::bad_alloc();
}

void release (void* pointer) noexcept
{
    countFree (pointer);
    __libc_free (pointer);
}
} // namespace

//==============================================================================
AudioThreadGuard::AudioThreadGuard() noexcept
{
    // Counts are zeroed before arming, so getCounts reports only calls made since this guard. A
    // second guard on the same thread resets them, and its destructor disarms the thread.
    counts = {};
    armed = true;
}

AudioThreadGuard::~AudioThreadGuard() { armed = false; }

AudioThreadGuard::Counts AudioThreadGuard::getCounts() const noexcept { return counts; }

//==============================================================================
void* operator new (std::size_t size) { return allocate (size); }
void* operator new[] (std::size_t size) { return allocate (size); }
void* operator new (std::size_t size, std::align_val_t alignment) { return allocateAligned (size, alignment); }
void* operator new[] (std::size_t size, std::align_val_t alignment) { return allocateAligned (size, alignment); }

// Unlike the forms above, this one returns null on failure instead of throwing.
void* operator new (std::size_t size, const std::nothrow_t&) noexcept
{
    countAllocation();
    return __libc_malloc (size == 0 ? 1 : size);
}

void* operator new[] (std::size_t size, const std::nothrow_t& tag) noexcept { return operator new (size, tag); }

// Every delete form ends in release and ignores size and alignment, since __libc_free also takes
// blocks from __libc_memalign.
void operator delete (void* pointer) noexcept { release (pointer); }
void operator delete[] (void* pointer) noexcept { release (pointer); }
void operator delete (void* pointer, std::size_t) noexcept { release (pointer); }
void operator delete[] (void* pointer, std::size_t) noexcept { release (pointer); }
void operator delete (void* pointer, std::align_val_t) noexcept { release (pointer); }
void operator delete[] (void* pointer, std::align_val_t) noexcept { release (pointer); }
void operator delete (void* pointer, std::size_t, std::align_val_t) noexcept { release (pointer); }
void operator delete[] (void* pointer, std::size_t, std::align_val_t) noexcept { release (pointer); }
void operator delete (void* pointer, const std::nothrow_t&) noexcept { release (pointer); }
void operator delete[] (void* pointer, const std::nothrow_t&) noexcept { release (pointer); }

//==============================================================================
extern "C"
{
void* malloc (size_t size)
{
    countAllocation();
    return __libc_malloc (size);
}

void* calloc (size_t count, size_t size)
{
    countAllocation();
    return __libc_calloc (count, size);
}

// realloc counts as one allocation whatever it does, including shrinking a block or freeing it.
void* realloc (void* pointer, size_t size)
{
    countAllocation();
    return __libc_realloc (pointer, size);
}

void free (void* pointer)
{
    countFree (pointer);
    __libc_free (pointer);
}

void* aligned_alloc (size_t alignment, size_t size)
{
    countAllocation();
    return __libc_memalign (alignment, size);
}

// On failure, null is still written to result before the error code is returned.
int posix_memalign (void** result, size_t alignment, size_t size)
{
    countAllocation();
    *result = __libc_memalign (alignment, size);
    return *result != nullptr ? 0 : 12; // ENOMEM
}

// Each call counts, contended or not, and trylock counts even when it does not get the mutex.
int pthread_mutex_lock (pthread_mutex_t* mutex)
{
    countLock();
    return glibcMutexLock (mutex);
}

int pthread_mutex_trylock (pthread_mutex_t* mutex)
{
    countLock();
    return glibcMutexTrylock (mutex);
}
}
