/*
 * Checks that an AAX_CheckedResult accepts only AAX_SUCCESS. Constructing it from any other
 * result, or assigning one to it, throws a ResultError that carries that result. With host
 * services installed, the throw is first traced as one line. After a throw, Current still reports
 * success and LastError holds the rejected result. The fixture installs a RecordingHostServices
 * for each test so the trace lines can be inspected, while the last test runs without a fixture
 * and so with no host services at all.
 */
#include "AAX_CheckedResult.h"

#include "AAX_Errors.h"
#include "AAX_Exception.h"
#include "RecordingHostServices.h"

#include <gtest/gtest.h>

namespace
{
// Exact trace priority expected on the line logged before each throw, compared by value only.
constexpr int32_t throwingPriority = 0x4000000;

// Fixture whose host records every Trace call, installed for the lifetime of each test object.
class AAX_CheckedResultTest : public ::testing::Test
{
protected:
    /** Runs the action, which must throw a ResultError, and returns that error's result. */
    template<typename Action>
    AAX_Result thrownResult (Action&& action)
    {
        try
        {
            action();
        }
        catch (const AAX::Exception::ResultError& error)
        {
            return error.Result();
        }

        // Reached only when the action returns normally. The failure is recorded here, and
        // AAX_SUCCESS is returned so the caller's comparison also fails unless success was
        // expected.
        ADD_FAILURE() << "nothing was thrown";
        return AAX_SUCCESS;
    }

    RecordingHostServices host;
    // Declared after host, so it is constructed after host and destroyed before it, and the
    // recorder outlives the installation.
    ScopedHostServices installed { host };
};
} // namespace

TEST_F (AAX_CheckedResultTest, AcceptsSuccessSilently)
{
    AAX_CheckedResult result (AAX_SUCCESS);
    EXPECT_NO_THROW (result = AAX_SUCCESS);

    EXPECT_EQ (result.Current(), AAX_SUCCESS);
    EXPECT_EQ (result.LastError(), AAX_SUCCESS);
    EXPECT_TRUE (host.traceLines.empty());
}

TEST_F (AAX_CheckedResultTest, AssignedErrorIsTracedThrownAndKeptAsLastError)
{
    AAX_CheckedResult result (AAX_SUCCESS);

    EXPECT_EQ (thrownResult ([&] { result = AAX_ERROR_NULL_OBJECT; }),
               AAX_ERROR_NULL_OBJECT);

    // The rejected assignment leaves the stored value at success, so only LastError shows the
    // error.
    EXPECT_EQ (result.Current(), AAX_SUCCESS);
    EXPECT_EQ (result.LastError(), AAX_ERROR_NULL_OBJECT);
    ASSERT_EQ (host.traceLines.size(), 1u);
    EXPECT_EQ (host.traceLines[0].priority, throwingPriority);
    // The message gives the error's name and then its number, the same text ResultError::What
    // produces.
    EXPECT_EQ (host.traceLines[0].message, "AAX_CheckedResult - throwing AAX_ERROR_NULL_OBJECT (-20004)");
}

TEST_F (AAX_CheckedResultTest, ConstructionFromAnErrorThrows)
{
    EXPECT_EQ (thrownResult ([] { AAX_CheckedResult result (AAX_ERROR_UNIMPLEMENTED); }),
               AAX_ERROR_UNIMPLEMENTED);

    ASSERT_EQ (host.traceLines.size(), 1u);
    EXPECT_EQ (host.traceLines[0].message, "AAX_CheckedResult - throwing AAX_ERROR_UNIMPLEMENTED (-20009)");
}

TEST_F (AAX_CheckedResultTest, OnlySuccessIsAccepted)
{
    // Includes the positive value 1, so the test proves that only zero passes, not every
    // non-negative value.
    for (const AAX_Result result : { 1, -1, -20600, -333 })
        EXPECT_EQ (thrownResult ([result] { AAX_CheckedResult holder (result); }),
                   result);
}

TEST_F (AAX_CheckedResultTest, LastErrorOutlivesLaterSuccessUntilTheNextError)
{
    AAX_CheckedResult result (AAX_SUCCESS);
    thrownResult ([&] { result = AAX_ERROR_NULL_OBJECT; });

    // Assigning success does not reset LastError; only the next error replaces it.
    result = AAX_SUCCESS;
    EXPECT_EQ (result.LastError(), AAX_ERROR_NULL_OBJECT);

    thrownResult ([&] { result = AAX_ERROR_INVALID_CHUNK_ID; });
    EXPECT_EQ (result.LastError(), AAX_ERROR_INVALID_CHUNK_ID);
    EXPECT_EQ (result.Current(), AAX_SUCCESS);
}

TEST (AAX_CheckedResult, ThrowsWithoutHostServices)
{
    // This plain TEST has no fixture, so nothing is installed, and the throw must happen even with
    // no host to trace to.
    ASSERT_EQ (gHostServices, nullptr);
    EXPECT_THROW (AAX_CheckedResult { AAX_ERROR_NULL_OBJECT }, AAX::Exception::ResultError);
}
