/*
 * Declares the processor-delegate wrapper, whose three pointers may all point to one host object.
 */
#pragma once

#include "AAX_IACFHostProcessorDelegate.h"
#include "AAX_IHostProcessorDelegate.h"

/** The wrapper of the host's processor delegate; the newest version the host gives serves the
    older ones too. */
class AAX_VHostProcessorDelegate : public AAX_IHostProcessorDelegate
{
public:
    explicit AAX_VHostProcessorDelegate (IACFUnknown* hostUnknown);
    ~AAX_VHostProcessorDelegate() override;

    AAX_Result GetAudio (const float* const audioIns[], int32_t numAudioIns, int64_t location, int32_t* numSamples) override;
    int32_t GetSideChainInputNum() override;
    AAX_Result ForceAnalyze() override;
    AAX_Result ForceProcess() override;

private:
    /* Non-null whenever the host gave any version; it may hold the same object as the V2 or V3
       pointer. */
    AAX_IACFHostProcessorDelegate* mIHostProcessorDelegate;
    AAX_IACFHostProcessorDelegate_V2* mIHostProcessorDelegateV2;
    /* Null unless the host gave version 3. */
    AAX_IACFHostProcessorDelegate_V3* mIHostProcessorDelegateV3;

    AAX_VHostProcessorDelegate (const AAX_VHostProcessorDelegate&) = delete;
    AAX_VHostProcessorDelegate& operator= (const AAX_VHostProcessorDelegate&) = delete;
};
