#pragma once

#include "AAX.h"

#include <set>

/** Holds the result of a chain of calls and throws AAX::Exception::ResultError as soon as it is
    given a result it does not accept (anything but AAX_SUCCESS). Before throwing it traces the
    error and keeps it as the last error; the current result is then AAX_SUCCESS again.

    @code
    AAX_CheckedResult result = firstCall();
    result = secondCall();
    @endcode
*/
class AAX_CheckedResult
{
public:
    AAX_CheckedResult (AAX_Result result);
    AAX_CheckedResult& operator= (AAX_Result result);

    /** Throws when the current result is not accepted; see the class description. */
    void Check();

    AAX_Result Current() const;
    AAX_Result LastError() const;

private:
    AAX_Result mCurrentResult;
    AAX_Result mLastError;
    std::set<AAX_Result> mAcceptedResults;
};
