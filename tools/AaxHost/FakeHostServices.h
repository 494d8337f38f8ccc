/*
 * Declares the host's trace and assertion services in versions 1 to 3, each handed out as its own
 * pointer. Each report is copied into traceLines or assertReports under the host's bookkeeping
 * lock, then logged with its slot. Trace throws instead of answering while tracesThrow is set.
 */
#pragma once

#include "AAX_IACFHostServices.h"
#include "FakeHostObject.h"

#include <stdexcept>
#include <string>
#include <vector>

/** The host's diagnostic services: records trace lines and assertion reports. */
class FakeHostServices final : public FakeVersionedHostInterfaces<FakeInterfaceVersion<AAX_IACFHostServices, IID_IAAXHostServicesV1>,
                                                                  FakeInterfaceVersion<AAX_IACFHostServices_V2, IID_IAAXHostServicesV2>,
                                                                  FakeInterfaceVersion<AAX_IACFHostServices_V3, IID_IAAXHostServicesV3>>
{
public:
    struct TraceLine
    {
        int32_t priority;
        std::string text;
    };

    struct AssertReport
    {
        std::string file;
        int32_t line;
        std::string expression;
        /* The flags passed to HandleAssertFailure, or noFlags for a report that came through
           HandleAssertFailureV1. */
        int32_t flags;
    };

    /** Reports through the first version, which has no flags, carry this flags value. */
    static constexpr int32_t noFlags = -1;

    explicit FakeHostServices (FakeHost& owner)
        : FakeVersionedHostInterfaces (owner, "host services")
    {
    }

    AAX_Result HandleAssertFailureV1 (const char* file, int32_t line, const char* expression) override
    {
        /* file and expression must be non-null, since each is copied into a std::string. */
        record (assertReports, { file, line, expression, noFlags });
        return answer (3);
    }

    AAX_Result Trace (int32_t priority, const char* message) override
    {
        record (traceLines, { priority, message });

        /* The line is recorded before the throw, so a test still sees the failed trace. answer is
           never reached, so this call does not appear in the host's call log. */
        if (tracesThrow)
            throw std::runtime_error ("the host's trace failed");

        return answer (4);
    }

    /* The stack depth argument is dropped. The line is kept like a Trace, but this call never
       throws. */
    AAX_Result StackTrace (int32_t priority, int32_t, const char* message) override
    {
        record (traceLines, { priority, message });
        return answer (5);
    }

    AAX_Result HandleAssertFailure (const char* file, int32_t line, const char* expression, int32_t flags) override
    {
        record (assertReports, { file, line, expression, flags });
        return answer (6);
    }

    std::vector<TraceLine> traceLines;
    std::vector<AssertReport> assertReports;

    /** A host that breaks the rules: its trace throws a C++ exception into the module. */
    bool tracesThrow = false;

private:
    /* Holds the lock only for the push, so records from several threads don't race. The lock is
       released before answer, which takes it again. */
    template<typename Record>
    void record (std::vector<Record>& records, Record made)
    {
        const auto books = keepBooks();
        records.push_back (std::move (made));
    }
};
