#pragma once

#include "AAX_IHostServices.h"

#include <mutex>
#include <string>
#include <vector>

/** Stands in for the AAX host's services: records every trace line and assertion report the
    library sends and answers each with `answer`. Safe to call from several threads. */
class RecordingHostServices : public AAX_IHostServices
{
public:
    struct TraceLine
    {
        int32_t priority;
        std::string message;
    };

    struct AssertReport
    {
        std::string file;
        int32_t line;
        std::string expression;
        int32_t flags;
    };

    AAX_Result HandleAssertFailure (const char* file, int32_t line, const char* expression, int32_t flags) const override
    {
        const std::lock_guard<std::mutex> lock (mutex);
        assertReports.push_back ({ file, line, expression, flags });
        return answer;
    }

    AAX_Result Trace (int32_t priority, const char* message) const override
    {
        const std::lock_guard<std::mutex> lock (mutex);
        traceLines.push_back ({ priority, message });
        return answer;
    }

    AAX_Result StackTrace (int32_t priority, int32_t, const char* message) const override
    {
        return Trace (priority, message);
    }

    AAX_Result answer = 0;
    mutable std::vector<TraceLine> traceLines;
    mutable std::vector<AssertReport> assertReports;

private:
    mutable std::mutex mutex;
};

/** Makes a host-services object the module's one for the scope's lifetime, as the module's
    start-up and shut-down would. */
class ScopedHostServices
{
public:
    explicit ScopedHostServices (AAX_IHostServices& hostServices)
        : previous (gHostServices)
    {
        gHostServices = &hostServices;
    }

    ~ScopedHostServices() { gHostServices = previous; }

    ScopedHostServices (const ScopedHostServices&) = delete;
    ScopedHostServices& operator= (const ScopedHostServices&) = delete;

private:
    AAX_IHostServices* previous;
};
