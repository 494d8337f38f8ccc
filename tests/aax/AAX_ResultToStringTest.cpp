/*
 * Checks AAX_ResultToString three ways: every known code against the spelling of its own
 * enumerator, a sample of codes by their raw numbers, and a spread of other numbers against the
 * unknown text. The first test catches a name that drifts from its enumerator, the second a value
 * that drifts from its number, and the third a recognised range that grows too wide.
 */
#include "AAX_Errors.h"

#include <gtest/gtest.h>

#include <limits>

namespace
{
// Pairs a code with the text expected back for it.
struct NamedResult
{
    AAX_Result result;
    const char* name;
};

// Stringizes its argument, so AAX_NAMED (AAX_SUCCESS) becomes the pair of AAX_SUCCESS and
// "AAX_SUCCESS". The expected name therefore can never differ from the enumerator spelled here.
#define AAX_NAMED(code) \
    NamedResult         \
    {                   \
        code, #code     \
    }
} // namespace

TEST (AAX_ResultToString, NamesEveryKnownCodeAfterItsEnumerator)
{
    // Streaming the code after each check prints its number on a failure, which the name alone
    // would not show.
    for (const auto& c : { AAX_NAMED (AAX_SUCCESS),
                           AAX_NAMED (AAX_ERROR_INVALID_PARAMETER_ID),
                           AAX_NAMED (AAX_ERROR_INVALID_STRING_CONVERSION),
                           AAX_NAMED (AAX_ERROR_INVALID_METER_INDEX),
                           AAX_NAMED (AAX_ERROR_NULL_OBJECT),
                           AAX_NAMED (AAX_ERROR_OLDER_VERSION),
                           AAX_NAMED (AAX_ERROR_INVALID_CHUNK_INDEX),
                           AAX_NAMED (AAX_ERROR_INVALID_CHUNK_ID),
                           AAX_NAMED (AAX_ERROR_INCORRECT_CHUNK_SIZE),
                           AAX_NAMED (AAX_ERROR_UNIMPLEMENTED),
                           AAX_NAMED (AAX_ERROR_INVALID_PARAMETER_INDEX),
                           AAX_NAMED (AAX_ERROR_NOT_INITIALIZED),
                           AAX_NAMED (AAX_ERROR_ACF_ERROR),
                           AAX_NAMED (AAX_ERROR_INVALID_METER_TYPE),
                           AAX_NAMED (AAX_ERROR_CONTEXT_ALREADY_HAS_METERS),
                           AAX_NAMED (AAX_ERROR_NULL_COMPONENT),
                           AAX_NAMED (AAX_ERROR_PORT_ID_OUT_OF_RANGE),
                           AAX_NAMED (AAX_ERROR_FIELD_TYPE_DOES_NOT_SUPPORT_DIRECT_ACCESS),
                           AAX_NAMED (AAX_ERROR_DIRECT_ACCESS_OUT_OF_BOUNDS),
                           AAX_NAMED (AAX_ERROR_FIFO_FULL),
                           AAX_NAMED (AAX_ERROR_INITIALIZING_PACKET_STREAM_THREAD),
                           AAX_NAMED (AAX_ERROR_POST_PACKET_FAILED),
                           AAX_NAMED (AAX_RESULT_PACKET_STREAM_NOT_EMPTY),
                           AAX_NAMED (AAX_RESULT_ADD_FIELD_UNSUPPORTED_FIELD_TYPE),
                           AAX_NAMED (AAX_ERROR_MIXER_THREAD_FALLING_BEHIND),
                           AAX_NAMED (AAX_ERROR_INVALID_FIELD_INDEX),
                           AAX_NAMED (AAX_ERROR_MALFORMED_CHUNK),
                           AAX_NAMED (AAX_ERROR_TOD_BEHIND),
                           AAX_NAMED (AAX_RESULT_NEW_PACKET_POSTED),
                           AAX_NAMED (AAX_ERROR_PLUGIN_NULL_PARAMETER),
                           AAX_NAMED (AAX_ERROR_NOTIFICATION_FAILED),
                           AAX_NAMED (AAX_ERROR_INVALID_VIEW_SIZE),
                           AAX_NAMED (AAX_ERROR_SIGNED_INT_OVERFLOW),
                           AAX_NAMED (AAX_ERROR_NO_COMPONENTS),
                           AAX_NAMED (AAX_ERROR_DUPLICATE_EFFECT_ID),
                           AAX_NAMED (AAX_ERROR_DUPLICATE_TYPE_ID),
                           AAX_NAMED (AAX_ERROR_EMPTY_EFFECT_NAME),
                           AAX_NAMED (AAX_ERROR_UNKNOWN_PLUGIN),
                           AAX_NAMED (AAX_ERROR_PROPERTY_UNDEFINED),
                           AAX_NAMED (AAX_ERROR_INVALID_PATH),
                           AAX_NAMED (AAX_ERROR_UNKNOWN_ID),
                           AAX_NAMED (AAX_ERROR_UNKNOWN_EXCEPTION),
                           AAX_NAMED (AAX_ERROR_INVALID_ARGUMENT),
                           AAX_NAMED (AAX_ERROR_NULL_ARGUMENT),
                           AAX_NAMED (AAX_ERROR_INVALID_INTERNAL_DATA),
                           AAX_NAMED (AAX_ERROR_ARGUMENT_BUFFER_OVERFLOW) })
        EXPECT_EQ (AAX_ResultToString (c.result), c.name) << c.result;
}

TEST (AAX_ResultToString, NamesTheCodesByTheirNumbers)
{
    // Known codes run from 0 down to -20046 here, with -20028 and -20030 both named. Anything from
    // -20600 to -21000 is plug-in defined: both ends and the middle are sampled, and the next test
    // checks -20599 and -21001 just outside them.
    for (const auto& c : { NamedResult { 0, "AAX_SUCCESS" },
                           NamedResult { -20001, "AAX_ERROR_INVALID_PARAMETER_ID" },
                           NamedResult { -20004, "AAX_ERROR_NULL_OBJECT" },
                           NamedResult { -20009, "AAX_ERROR_UNIMPLEMENTED" },
                           NamedResult { -20028, "AAX_RESULT_NEW_PACKET_POSTED" },
                           NamedResult { -20030, "AAX_ERROR_PLUGIN_NULL_PARAMETER" },
                           NamedResult { -20033, "AAX_ERROR_SIGNED_INT_OVERFLOW" },
                           NamedResult { -20042, "AAX_ERROR_UNKNOWN_EXCEPTION" },
                           NamedResult { -20046, "AAX_ERROR_ARGUMENT_BUFFER_OVERFLOW" },
                           NamedResult { -20600, "plug-in defined error" },
                           NamedResult { -20800, "plug-in defined error" },
                           NamedResult { -21000, "plug-in defined error" } })
        EXPECT_EQ (AAX_ResultToString (c.result), c.name) << c.result;
}

TEST (AAX_ResultToString, CallsEveryOtherCodeUnknown)
{
    // The edge numbers are 1 and -1 near success, -20000 just above the first known error, -20029
    // in the gap between -20028 and -20030, -20047 just past the last known code, -20599 and
    // -21001 just outside the plug-in range, and both ends of the integer range.
    for (const AAX_Result result : { 1, -1, -20000, -20029, -20047, -20051, -20599, -21001, -333,
                                     std::numeric_limits<AAX_Result>::min(), std::numeric_limits<AAX_Result>::max() })
        EXPECT_EQ (AAX_ResultToString (result), "<unknown error code>") << result;
}
