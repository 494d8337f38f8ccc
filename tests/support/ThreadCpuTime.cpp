/*
 * Reads the calling thread's processor time from the platform: GetThreadTimes on Windows,
 * CLOCK_THREAD_CPUTIME_ID elsewhere.
 */
#include "ThreadCpuTime.h"

#if _WIN32
#include <windows.h>
#else
#include <ctime>
#endif

double threadCpuMilliseconds()
{
#if _WIN32
    FILETIME created, exited, kernel, user;

    if (! ::GetThreadTimes (::GetCurrentThread(), &created, &exited, &kernel, &user))
        return 0.0;

    // In units of 100 ns.
    const auto units = [] (const FILETIME& time) { return (double) (((unsigned long long) time.dwHighDateTime << 32) | time.dwLowDateTime); };
    // Ten thousand units of 100 ns make a millisecond, so 2.5e4 units give 2.5 ms.
    return (units (kernel) + units (user)) / 1.0e4;
#else
    timespec now {};
    ::clock_gettime (CLOCK_THREAD_CPUTIME_ID, &now);
    return (double) now.tv_sec * 1.0e3 + (double) now.tv_nsec / 1.0e6;
#endif
}
