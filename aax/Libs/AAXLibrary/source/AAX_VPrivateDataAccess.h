/*
 * Declares the private-data access wrapper, which only reads and writes port fields directly.
 */
#pragma once

#include "AAX_IACFPrivateDataAccess.h"
#include "AAX_IPrivateDataAccess.h"

/** The wrapper of the host's private-data access; it releases nothing (the host keeps it). */
class AAX_VPrivateDataAccess : public AAX_IPrivateDataAccess
{
public:
    explicit AAX_VPrivateDataAccess (IACFUnknown* privateDataAccess);
    ~AAX_VPrivateDataAccess() override;

    AAX_Result ReadPortDirect (AAX_CFieldIndex fieldIndex, uint32_t offset, uint32_t size, void* buffer) override;
    AAX_Result WritePortDirect (AAX_CFieldIndex fieldIndex, uint32_t offset, uint32_t size, const void* buffer) override;

private:
    /* A borrowed host pointer: it is queried at construction and cleared, not released, in the
       destructor, so the wrapper must not be used after the host's call ends. */
    AAX_IACFPrivateDataAccess* mIPrivateDataAccess;

    AAX_VPrivateDataAccess (const AAX_VPrivateDataAccess&) = delete;
    AAX_VPrivateDataAccess& operator= (const AAX_VPrivateDataAccess&) = delete;
};
