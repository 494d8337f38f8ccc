/*
 * Stands in for the host-processor delegate through one V3 object. Each call is logged under its
 * slot number and answers success, or the slot's own answer while the host answers with slots.
 */
#pragma once

#include "AAX_IACFHostProcessorDelegate.h"
#include "FakeHostObject.h"

/** The host's side of a host-processor effect (all three versions). */
class FakeHostProcessorDelegate final : public FakeHostInterfaces<AAX_IACFHostProcessorDelegate_V3>
{
public:
    explicit FakeHostProcessorDelegate (FakeHost& owner)
        : FakeHostInterfaces (owner, "processor delegate")
    {
    }

    /* What GetSideChainInputNum answers while the host answers normally. */
    int32_t sideChainInput = 0;

    void* interfaceFor (const acfIID& iid) override
    {
        /* Each version and IACFUnknown give the same object pointer. */
        if (iid == IID_IACFUnknown || iid == IID_IAAXHostProcessorDelegateV1 || iid == IID_IAAXHostProcessorDelegateV2 || iid == IID_IAAXHostProcessorDelegateV3)
            return static_cast<AAX_IACFHostProcessorDelegate_V3*> (this);

        return nullptr;
    }

    /* The audio arguments are ignored; only the call is logged. */
    AAX_Result GetAudio (const float* const[], int32_t, int64_t, int32_t*) override { return answer (3); }
    int32_t GetSideChainInputNum() override { return answer (4, sideChainInput); }
    AAX_Result ForceAnalyze() override { return answer (5); }
    AAX_Result ForceProcess() override { return answer (6); }
};
