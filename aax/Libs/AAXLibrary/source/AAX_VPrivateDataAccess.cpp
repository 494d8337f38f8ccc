/*
 * Passes direct reads and writes of a port field, given by field index, offset and size, to the
 * host's private-data access object. A missing interface yields AAX_ERROR_NULL_OBJECT. The wrapper
 * never releases the interface.
 */
#include "AAX_VPrivateDataAccess.h"

#include "AAX_Errors.h"
#include "AAX_HostInterfaceQuery.h"

AAX_VPrivateDataAccess::AAX_VPrivateDataAccess (IACFUnknown* privateDataAccess)
    : mIPrivateDataAccess (AAX_QueryHostInterface<AAX_IACFPrivateDataAccess> (privateDataAccess, IID_IAAXPrivateDataAccessV1))
{
}

AAX_VPrivateDataAccess::~AAX_VPrivateDataAccess()
{
    // The host owns the access object for the length of its call, so it is dropped, not released.
    mIPrivateDataAccess = nullptr;
}

AAX_Result AAX_VPrivateDataAccess::ReadPortDirect (AAX_CFieldIndex fieldIndex, uint32_t offset, uint32_t size, void* buffer)
{
    return mIPrivateDataAccess != nullptr ? mIPrivateDataAccess->ReadPortDirect (fieldIndex, offset, size, buffer) : AAX_ERROR_NULL_OBJECT;
}

AAX_Result AAX_VPrivateDataAccess::WritePortDirect (AAX_CFieldIndex fieldIndex, uint32_t offset, uint32_t size, const void* buffer)
{
    // The buffer is passed through as given; neither the offset nor the size is checked here.
    return mIPrivateDataAccess != nullptr ? mIPrivateDataAccess->WritePortDirect (fieldIndex, offset, size, buffer) : AAX_ERROR_NULL_OBJECT;
}
