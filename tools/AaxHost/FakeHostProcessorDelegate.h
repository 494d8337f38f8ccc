/*
 * Declares the host side of a host-processor effect, offering versions 1 to 3, each through its
 * own pointer so references are counted per version. Every method only logs its slot. It returns
 * the normal answer, or the slot answer while the host asks for that.
 */
#pragma once

#include "AAX_IACFHostProcessorDelegate.h"
#include "FakeHostObject.h"

/** The host's side of a host-processor effect (all three versions). */
class FakeHostProcessorDelegate final : public FakeVersionedHostInterfaces<FakeInterfaceVersion<AAX_IACFHostProcessorDelegate, IID_IAAXHostProcessorDelegateV1>,
                                                                           FakeInterfaceVersion<AAX_IACFHostProcessorDelegate_V2, IID_IAAXHostProcessorDelegateV2>,
                                                                           FakeInterfaceVersion<AAX_IACFHostProcessorDelegate_V3, IID_IAAXHostProcessorDelegateV3>>
{
public:
    explicit FakeHostProcessorDelegate (FakeHost& owner)
        : FakeVersionedHostInterfaces (owner, "processor delegate")
    {
    }

    /* What GetSideChainInputNum returns while slot answers are off; tests set it. */
    int32_t sideChainInput = 0;

    /* The buffers, counts and location are ignored and nothing is written back. */
    AAX_Result GetAudio (const float* const[], int32_t, int64_t, int32_t*) override { return answer (3); }
    int32_t GetSideChainInputNum() override { return answer (4, sideChainInput); }
    AAX_Result ForceAnalyze() override { return answer (5); }
    AAX_Result ForceProcess() override { return answer (6); }
};
