#pragma once

#include "AAX.h"

/** Direct reads and writes of an algorithm's private data; only a direct-data object, which
    this plug-in never creates, is given one. */
class AAX_IPrivateDataAccess
{
public:
    virtual ~AAX_IPrivateDataAccess() = default;

    virtual AAX_Result ReadPortDirect (AAX_CFieldIndex fieldIndex, uint32_t offset, uint32_t size, void* buffer) = 0;
    virtual AAX_Result WritePortDirect (AAX_CFieldIndex fieldIndex, uint32_t offset, uint32_t size, const void* buffer) = 0;
};
