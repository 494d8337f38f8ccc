#pragma once

#include "AAX.h"

/** The host's diagnostic services as the library sees them: assertion reports and trace lines.

    The module's start-up creates the one object (an AAX_VHostServices over the host's services)
    and keeps it in gHostServices, and its shut-down deletes it. AAX_Trace() and AAX_HandleAssertFailure() reach
    the host only through it and are silent while there is none.
*/
class AAX_IHostServices
{
public:
    virtual ~AAX_IHostServices() = default;

    /** Tells the host about a broken internal expectation; execution goes on afterwards. */
    virtual AAX_Result HandleAssertFailure (const char* file, int32_t line, const char* expression, int32_t flags) const = 0;

    /** Sends one diagnostic line with its priority. */
    virtual AAX_Result Trace (int32_t priority, const char* message) const = 0;

    /** Sends a diagnostic line with a stack trace of the given priority (the library never does). */
    virtual AAX_Result StackTrace (int32_t priority, int32_t stackTracePriority, const char* message) const = 0;
};

/** The module's host-services object, or null before start-up and after shut-down. It is set
    before the host creates any object of the module and cleared only after the host released
    them all, so it is read without a lock. */
extern AAX_IHostServices* gHostServices;
