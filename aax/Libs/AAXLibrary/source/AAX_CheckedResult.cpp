/*
 * Wraps a result code and checks it on construction and on each assignment. Any code outside the
 * accepted set, which starts as success alone, is saved as the last error. The current code then
 * returns to success, a notice is traced and an AAX::Exception::ResultError is thrown.
 */
#include "AAX_CheckedResult.h"

#include "AAX_Assert.h"
#include "AAX_Errors.h"
#include "AAX_Exception.h"

AAX_CheckedResult::AAX_CheckedResult (AAX_Result result)
    : mCurrentResult (result), mLastError (AAX_SUCCESS), mAcceptedResults { AAX_SUCCESS }
{
    Check();
}

AAX_CheckedResult& AAX_CheckedResult::operator= (AAX_Result result)
{
    mCurrentResult = result;
    Check();
    return *this;
}

void AAX_CheckedResult::Check()
{
    if (mAcceptedResults.count (mCurrentResult) != 0)
        return;

    const AAX::Exception::ResultError error (mCurrentResult);
    mLastError = mCurrentResult;
    // The current code is reset before the throw, so a caller that catches the error finds the
    // object reading success.
    mCurrentResult = AAX_SUCCESS;

    AAX_Trace (AAX_eTracePriority_Notice, "AAX_CheckedResult - throwing %s", error.What().c_str());
    throw error;
}

AAX_Result AAX_CheckedResult::Current() const
{
    return mCurrentResult;
}

AAX_Result AAX_CheckedResult::LastError() const
{
    return mLastError;
}
