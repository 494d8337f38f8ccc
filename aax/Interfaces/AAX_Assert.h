#pragma once

#include "AAX.h"

/** Priorities of the library's trace lines. */
enum AAX_ETracePriority : int32_t
{
    AAX_eTracePriority_Error = 0x10000000,     // the library cannot do what it was asked
    AAX_eTracePriority_Exception = 0x08000000, // a caught exception or a failed host call
    AAX_eTracePriority_Notice = 0x04000000     // an unaccepted result about to be thrown
};

#if defined(__GNUC__) || defined(__clang__)
#define AAX_PRINTF_FORMAT(formatIndex, firstArgument) __attribute__ ((format (printf, formatIndex, firstArgument)))
#else
#define AAX_PRINTF_FORMAT(formatIndex, firstArgument)
#endif

/** Formats a printf-style line (cut to 511 bytes) and sends it to the host with the priority.
    Returns the host's result; AAX_SUCCESS without formatting anything while there are no host
    services; -20051 and nothing sent when the format cannot be applied. Safe on any thread. */
AAX_Result AAX_Trace (int32_t priority, const char* format, ...) AAX_PRINTF_FORMAT (2, 3);

/** Reports a broken internal expectation (source file path, line, expression text) to the host
    and returns its result; AAX_SUCCESS while there are no host services. Never stops or throws. */
AAX_Result AAX_HandleAssertFailure (const char* file, int32_t line, const char* expression);

/** Reports `condition` to the host when it is false, with this source file and line. */
#define AAX_ASSERT(condition) AAX_ASSERT_REPORT (__FILE__, __LINE__, condition, #condition)

/** The same with a fixed line: for the assertion sites whose reports the host knows by line,
    which must not move when the source around them is edited. */
#define AAX_ASSERT_AT_LINE(line, condition) AAX_ASSERT_REPORT (__FILE__, line, condition, #condition)

/** The same with a fixed file too: for the sites of a class that a header declares and the host
    knows by that header's lines, while its code is built in a source file. */
#define AAX_ASSERT_IN_FILE_AT_LINE(file, line, condition) AAX_ASSERT_REPORT (file, line, condition, #condition)

/** The body of all three: the expression text is made by the macro the site calls, so that it
    reads as written there. */
#define AAX_ASSERT_REPORT(file, line, condition, expression)  \
    do                                                        \
    {                                                         \
        if (! (condition))                                    \
            AAX_HandleAssertFailure (file, line, expression); \
    } while (false)
