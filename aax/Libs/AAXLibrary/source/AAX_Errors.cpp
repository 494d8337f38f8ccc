/*
 * Turns a result code into its name. Success is checked first, then two tables of contiguous
 * codes, then the plug-in-defined range, and anything else is an unknown code. Each table lists
 * its codes downward from its first code, so a name's index is that code's distance below the
 * first one.
 */
#include "AAX_Errors.h"

#include <iterator>

namespace
{
// Names of the two contiguous blocks of codes, each starting at its first code and counting down.
const char* const firstBlockNames[] = {
    "AAX_ERROR_INVALID_PARAMETER_ID",
    "AAX_ERROR_INVALID_STRING_CONVERSION",
    "AAX_ERROR_INVALID_METER_INDEX",
    "AAX_ERROR_NULL_OBJECT",
    "AAX_ERROR_OLDER_VERSION",
    "AAX_ERROR_INVALID_CHUNK_INDEX",
    "AAX_ERROR_INVALID_CHUNK_ID",
    "AAX_ERROR_INCORRECT_CHUNK_SIZE",
    "AAX_ERROR_UNIMPLEMENTED",
    "AAX_ERROR_INVALID_PARAMETER_INDEX",
    "AAX_ERROR_NOT_INITIALIZED",
    "AAX_ERROR_ACF_ERROR",
    "AAX_ERROR_INVALID_METER_TYPE",
    "AAX_ERROR_CONTEXT_ALREADY_HAS_METERS",
    "AAX_ERROR_NULL_COMPONENT",
    "AAX_ERROR_PORT_ID_OUT_OF_RANGE",
    "AAX_ERROR_FIELD_TYPE_DOES_NOT_SUPPORT_DIRECT_ACCESS",
    "AAX_ERROR_DIRECT_ACCESS_OUT_OF_BOUNDS",
    "AAX_ERROR_FIFO_FULL",
    "AAX_ERROR_INITIALIZING_PACKET_STREAM_THREAD",
    "AAX_ERROR_POST_PACKET_FAILED",
    "AAX_RESULT_PACKET_STREAM_NOT_EMPTY",
    "AAX_RESULT_ADD_FIELD_UNSUPPORTED_FIELD_TYPE",
    "AAX_ERROR_MIXER_THREAD_FALLING_BEHIND",
    "AAX_ERROR_INVALID_FIELD_INDEX",
    "AAX_ERROR_MALFORMED_CHUNK",
    "AAX_ERROR_TOD_BEHIND",
    "AAX_RESULT_NEW_PACKET_POSTED"
};

const char* const secondBlockNames[] = {
    "AAX_ERROR_PLUGIN_NULL_PARAMETER",
    "AAX_ERROR_NOTIFICATION_FAILED",
    "AAX_ERROR_INVALID_VIEW_SIZE",
    "AAX_ERROR_SIGNED_INT_OVERFLOW",
    "AAX_ERROR_NO_COMPONENTS",
    "AAX_ERROR_DUPLICATE_EFFECT_ID",
    "AAX_ERROR_DUPLICATE_TYPE_ID",
    "AAX_ERROR_EMPTY_EFFECT_NAME",
    "AAX_ERROR_UNKNOWN_PLUGIN",
    "AAX_ERROR_PROPERTY_UNDEFINED",
    "AAX_ERROR_INVALID_PATH",
    "AAX_ERROR_UNKNOWN_ID",
    "AAX_ERROR_UNKNOWN_EXCEPTION",
    "AAX_ERROR_INVALID_ARGUMENT",
    "AAX_ERROR_NULL_ARGUMENT",
    "AAX_ERROR_INVALID_INTERNAL_DATA",
    "AAX_ERROR_ARGUMENT_BUFFER_OVERFLOW"
};

// These assertions tie each table's length to its span of codes, so a code added without a name,
// or a name without a code, fails to compile.
static_assert (std::size (firstBlockNames) == AAX_ERROR_INVALID_PARAMETER_ID - AAX_RESULT_NEW_PACKET_POSTED + 1);
static_assert (std::size (secondBlockNames) == AAX_ERROR_PLUGIN_NULL_PARAMETER - AAX_ERROR_ARGUMENT_BUFFER_OVERFLOW + 1);

template<size_t size>
const char* nameInBlock (const char* const (&names)[size], AAX_Result firstCode, AAX_Result result)
{
    // The subtraction is done in 64 bits so it cannot overflow. Take the first block and a result
    // three below AAX_ERROR_INVALID_PARAMETER_ID: the index is 3, which names
    // AAX_ERROR_NULL_OBJECT. A result above the first code gives a negative index and yields null.
    const auto index = static_cast<int64_t> (firstCode) - result;
    return index >= 0 && index < static_cast<int64_t> (size) ? names[index] : nullptr;
}
} // namespace

std::string AAX_ResultToString (AAX_Result result)
{
    if (result == AAX_SUCCESS)
        return "AAX_SUCCESS";

    if (const auto* name = nameInBlock (firstBlockNames, AAX_ERROR_INVALID_PARAMETER_ID, result))
        return name;

    if (const auto* name = nameInBlock (secondBlockNames, AAX_ERROR_PLUGIN_NULL_PARAMETER, result))
        return name;

    // This range is checked only after both tables, so a code that falls in a table keeps its own
    // name.
    if (result >= AAX_ERROR_PLUGIN_DEFINED_FIRST && result <= AAX_ERROR_PLUGIN_DEFINED_LAST)
        return "plug-in defined error";

    // Every code not matched above, positive values included, gets this same text.
    return "<unknown error code>";
}
