#include "AAX_Assert.h"

#include "AAX_Errors.h"
#include "AAX_IHostServices.h"

#include <cstdarg>
#include <cstdio>

namespace
{
// Trace lines longer than this less one byte are cut; the buffer lives on the caller's stack.
constexpr size_t traceBufferSize = 512;

// The code returned when a trace format cannot be applied; it has no name of its own.
constexpr AAX_Result traceFormatFailed = -20051;

// Every assertion report carries the same flags.
constexpr int32_t assertReportFlags = 1;
} // namespace

AAX_Result AAX_Trace (int32_t priority, const char* format, ...)
{
    const auto* hostServices = gHostServices;

    if (hostServices == nullptr)
        return AAX_SUCCESS;

    if (format == nullptr)
        return traceFormatFailed;

    char message[traceBufferSize];
    va_list arguments;
    va_start (arguments, format);
    const auto length = std::vsnprintf (message, sizeof (message), format, arguments);
    va_end (arguments);

    if (length < 0)
        return traceFormatFailed;

    return hostServices->Trace (priority, message);
}

AAX_Result AAX_HandleAssertFailure (const char* file, int32_t line, const char* expression)
{
    const auto* hostServices = gHostServices;

    if (hostServices == nullptr)
        return AAX_SUCCESS;

    return hostServices->HandleAssertFailure (file, line, expression, assertReportFlags);
}
