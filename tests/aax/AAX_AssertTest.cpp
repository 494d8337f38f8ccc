/*
 * Tests AAX_Trace, AAX_HandleAssertFailure and the AAX_ASSERT macros against a
 * RecordingHostServices that records each trace line and assert report. The fixture installs it
 * through ScopedHostServices for each test. The tests check that priority and result are passed
 * through, that lines are cut at 511 bytes, that nothing is sent when formatting fails, and that
 * lines from concurrent threads stay whole. The two fixture-less tests check that nothing reaches
 * a host without installed services, including after a ScopedHostServices scope ends.
 */
#include "AAX_Assert.h"

#include "AAX_Errors.h"
#include "RecordingHostServices.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace
{
// This is the result the tests expect from AAX_Trace whenever the format cannot be applied.
constexpr AAX_Result traceFormatFailed = -20051;

// Not representable in the C locale's character set, so formatting it with %ls fails (on Linux:
// Windows' C runtime prints a character it cannot convert as a question mark).
const wchar_t unconvertibleText[] = L"\u00e9";

// The letters repeat a to z, so a line cut at any length shows where it was cut: length 28 gives
// "abc…zab".
std::string patternOfLength (size_t length)
{
    std::string text;

    for (size_t i = 0; i < length; ++i)
        text += static_cast<char> ('a' + i % 26);

    return text;
}

constexpr int linesPerThread = 200;

std::string threadLine (int thread)
{
    // Thread t's digit comes first, so a line's origin can be read from message[0], and 400 copies
    // of one letter per thread mean a line mixed from two threads cannot match. This relies on the
    // thread count staying under 10.
    return std::to_string (thread) + " " + std::string (400, static_cast<char> ('A' + thread));
}

void traceFromThread (int thread)
{
    const auto line = threadLine (thread);

    for (int i = 0; i < linesPerThread; ++i)
        AAX_Trace (AAX_eTracePriority_Error, "%s", line.c_str());
}

class AAX_TraceTest : public ::testing::Test
{
protected:
    RecordingHostServices host;
    // Members are destroyed in reverse order, so installed uninstalls the host before host itself
    // is destroyed.
    ScopedHostServices installed { host };
};
} // namespace

TEST_F (AAX_TraceTest, SendsTheFormattedLineWithItsPriorityAndReturnsTheHostsResult)
{
    host.answer = AAX_ERROR_UNIMPLEMENTED;

    EXPECT_EQ (AAX_Trace (AAX_eTracePriority_Exception, "AAXRegisterPlugin exception caught: %s (%d)", "boom", -7),
               AAX_ERROR_UNIMPLEMENTED);

    ASSERT_EQ (host.traceLines.size(), 1u);
    EXPECT_EQ (host.traceLines[0].priority, 0x8000000);
    EXPECT_EQ (host.traceLines[0].message, "AAXRegisterPlugin exception caught: boom (-7)");
}

TEST_F (AAX_TraceTest, CutsLongLinesToTheirFirst511Bytes)
{
    // The lengths straddle the cut: 510 and 511 pass whole, while 512 and longer keep the first
    // 511 bytes.
    for (const size_t length : { 510u, 511u, 512u, 600u, 5000u })
    {
        host.traceLines.clear();
        const auto text = patternOfLength (length);

        EXPECT_EQ (AAX_Trace (AAX_eTracePriority_Error, "%s", text.c_str()), AAX_SUCCESS);

        ASSERT_EQ (host.traceLines.size(), 1u);
        EXPECT_EQ (host.traceLines[0].priority, 0x10000000);
        EXPECT_EQ (host.traceLines[0].message, text.substr (0, 511)) << "length " << length;
    }
}

TEST_F (AAX_TraceTest, SendsNothingWhenTheFormatCannotBeApplied)
{
#ifndef _WIN32
    EXPECT_EQ (AAX_Trace (AAX_eTracePriority_Error, "name: %ls", unconvertibleText), traceFormatFailed);
#endif
    // A null format fails the same way, and neither call reaches the host.
    EXPECT_EQ (AAX_Trace (AAX_eTracePriority_Error, nullptr), traceFormatFailed);

    EXPECT_TRUE (host.traceLines.empty());
}

TEST_F (AAX_TraceTest, LinesFromSeveralThreadsArriveWhole)
{
    constexpr int threadCount = 4;
    std::vector<std::thread> threads;

    for (int t = 0; t < threadCount; ++t)
        threads.emplace_back (traceFromThread, t);

    for (auto& thread : threads)
        thread.join();

    // An exact count shows that no line was lost or split into two host calls.
    ASSERT_EQ (host.traceLines.size(), static_cast<size_t> (threadCount * linesPerThread));

    for (const auto& line : host.traceLines)
    {
        // The thread is recovered from the first character and the whole line is rebuilt to
        // compare.
        const auto t = line.message[0] - '0';
        EXPECT_EQ (line.message, threadLine (t));
    }
}

TEST_F (AAX_TraceTest, AssertionReportCarriesFileLineExpressionAndFlags)
{
    host.answer = AAX_ERROR_NULL_OBJECT;

    // Whatever the host answers is returned as it stands.
    EXPECT_EQ (AAX_HandleAssertFailure ("/src/aax/AAX_CEffectParameters.cpp", 137, "mNumChunkedParameters >= 0"),
               AAX_ERROR_NULL_OBJECT);

    ASSERT_EQ (host.assertReports.size(), 1u);
    EXPECT_EQ (host.assertReports[0].file, "/src/aax/AAX_CEffectParameters.cpp");
    EXPECT_EQ (host.assertReports[0].line, 137);
    EXPECT_EQ (host.assertReports[0].expression, "mNumChunkedParameters >= 0");
    EXPECT_EQ (host.assertReports[0].flags, 1);
    EXPECT_TRUE (host.traceLines.empty());
}

TEST_F (AAX_TraceTest, AssertMacroReportsOnlyABrokenConditionAndGoesOn)
{
    const void* parameter = nullptr;
    const int steps = 4;

    AAX_ASSERT (0 < steps);
    EXPECT_TRUE (host.assertReports.empty());

    // The report must carry the line where the macro is written, which is the next line.
    const int reportLine = __LINE__ + 1;
    AAX_ASSERT (NULL != parameter);

    ASSERT_EQ (host.assertReports.size(), 1u);
    EXPECT_EQ (host.assertReports[0].file, __FILE__);
    EXPECT_EQ (host.assertReports[0].line, reportLine);
    EXPECT_EQ (host.assertReports[0].expression, "NULL != parameter");
    EXPECT_EQ (host.assertReports[0].flags, 1);
}

TEST_F (AAX_TraceTest, FixedLineAssertReportsTheGivenLineAndTheTextAsWritten)
{
    const void* parameter = nullptr;

    // A condition that holds reports nothing, even with an explicit line.
    AAX_ASSERT_AT_LINE (692, NULL != &host);
    EXPECT_TRUE (host.assertReports.empty());

    // The given line, not the line where the macro is written, ends up in the report.
    AAX_ASSERT_AT_LINE (844, NULL != parameter);

    ASSERT_EQ (host.assertReports.size(), 1u);
    EXPECT_EQ (host.assertReports[0].file, __FILE__);
    EXPECT_EQ (host.assertReports[0].line, 844);
    EXPECT_EQ (host.assertReports[0].expression, "NULL != parameter");
}

TEST (AAX_Trace, IsSilentWithoutHostServices)
{
    // This relies on no earlier test leaving host services installed.
    ASSERT_EQ (gHostServices, nullptr);
    RecordingHostServices uninstalled;
    uninstalled.answer = AAX_ERROR_NULL_OBJECT;

    // A format that would fail shows that nothing is even formatted.
    EXPECT_EQ (AAX_Trace (AAX_eTracePriority_Error, "name: %ls", unconvertibleText), AAX_SUCCESS);
    EXPECT_EQ (AAX_Trace (AAX_eTracePriority_Error, "plain"), AAX_SUCCESS);
    EXPECT_EQ (AAX_HandleAssertFailure (__FILE__, __LINE__, "0"), AAX_SUCCESS);
    // A failing assert without host services must neither report nor stop.
    AAX_ASSERT (0);

    EXPECT_TRUE (uninstalled.traceLines.empty());
    EXPECT_TRUE (uninstalled.assertReports.empty());
}

TEST (AAX_Trace, FallsSilentAgainOnceTheHostServicesAreGone)
{
    RecordingHostServices host;

    {
        // The scope's end uninstalls the host, so only the first line is recorded.
        const ScopedHostServices installed (host);
        AAX_Trace (AAX_eTracePriority_Error, "while installed");
    }

    AAX_Trace (AAX_eTracePriority_Error, "after shut-down");
    AAX_HandleAssertFailure (__FILE__, __LINE__, "0");

    ASSERT_EQ (host.traceLines.size(), 1u);
    EXPECT_EQ (host.traceLines[0].message, "while installed");
    EXPECT_TRUE (host.assertReports.empty());
}
