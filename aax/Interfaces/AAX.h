#pragma once

#include <cstdint>

/** The result of every library operation that can fail: AAX_SUCCESS (0) or a negative code
    from AAX_Errors.h. */
using AAX_Result = int32_t;
