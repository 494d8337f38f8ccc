/*
 * Exception types that carry a readable description. Any joins a message with optional function
 * and line text once, at construction, and What() returns that stored text. ResultError builds its
 * message from an AAX result code's name and number, and keeps the code for Result().
 */
#include "AAX_Exception.h"

#include "AAX_Errors.h"

namespace AAX::Exception
{
namespace
{
// Empty parts are left out: message "m", function "f" and line "" give "m func:f".
std::string describe (const std::string& message, const std::string& function, const std::string& line)
{
    auto description = message;

    if (! function.empty())
        description += " func:" + function;

    if (! line.empty())
        description += " line:" + line;

    return description;
}
} // namespace

Any::Any (std::string message, std::string function, std::string line)
    : mMessage (std::move (message)), mFunction (std::move (function)), mLine (std::move (line)), mDescription (describe (mMessage, mFunction, mLine))
{
}

Any::~Any() = default;

const std::string& Any::What() const
{
    return mDescription;
}

ResultError::ResultError (AAX_Result result)
    : Any (AAX_ResultToString (result) + " (" + std::to_string (result) + ")"), mResult (result)
{
}

AAX_Result ResultError::Result() const
{
    return mResult;
}
} // namespace AAX::Exception
