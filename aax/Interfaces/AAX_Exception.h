#pragma once

#include "AAX.h"

#include <string>

namespace AAX::Exception
{
/** The base of the library's own exceptions. They are thrown and caught inside the library and
    never reach the host; the registration entry point turns them into result codes. */
class Any
{
public:
    /** The description is the message, followed by " func:" and the function and " line:" and
        the line where these are not empty. */
    explicit Any (std::string message, std::string function = {}, std::string line = {});
    Any (const Any&) = default;
    Any& operator= (const Any&) = default;
    virtual ~Any();

    const std::string& What() const;

private:
    std::string mMessage;
    std::string mFunction;
    std::string mLine;
    std::string mDescription;
};

/** An unaccepted AAX result, thrown by AAX_CheckedResult. Its description is the result's name
    followed by the code in parentheses, e.g. "AAX_ERROR_NULL_OBJECT (-20004)". */
class ResultError : public Any
{
public:
    explicit ResultError (AAX_Result result);

    AAX_Result Result() const;

private:
    AAX_Result mResult;
};
} // namespace AAX::Exception
