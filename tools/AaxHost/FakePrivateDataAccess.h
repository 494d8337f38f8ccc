#pragma once

#include "AAX_IACFPrivateDataAccess.h"
#include "FakeHostObject.h"

/** The host's direct access to private data. Its wrapper releases nothing, so the library's
    references to it are not expected back. */
class FakePrivateDataAccess final : public FakeHostInterfaces<AAX_IACFPrivateDataAccess>
{
public:
    explicit FakePrivateDataAccess (FakeHost& owner)
        : FakeHostInterfaces (owner, "private data")
    {
        referencesStayWithHost = true;
    }

    void* interfaceFor (const acfIID& iid) override
    {
        if (iid == IID_IACFUnknown || iid == IID_IAAXPrivateDataAccessV1)
            return static_cast<AAX_IACFPrivateDataAccess*> (this);

        return nullptr;
    }

    AAX_Result ReadPortDirect (AAX_CFieldIndex, uint32_t, uint32_t, void*) override { return answer (3); }
    AAX_Result WritePortDirect (AAX_CFieldIndex, uint32_t, uint32_t, const void*) override { return answer (4); }
};
