/*
 * Adapts the host's processor delegate for a plug-in. It picks the newest of three interface
 * versions the host gives and points every older member at that same object. Each call goes to the
 * lowest version that defines it: audio fetch and side-chain input number use version 1,
 * ForceAnalyze uses version 2 and ForceProcess uses version 3. Each member holds its own
 * reference, so the destructor releases all three.
 */
#include "AAX_VHostProcessorDelegate.h"

#include "AAX_Errors.h"
#include "AAX_HostInterfaceQuery.h"

AAX_VHostProcessorDelegate::AAX_VHostProcessorDelegate (IACFUnknown* hostUnknown)
    : mIHostProcessorDelegate (nullptr), mIHostProcessorDelegateV2 (nullptr), mIHostProcessorDelegateV3 (nullptr)
{
    // A newer version extends the older ones, so the newest one the host gives serves them all,
    // each member holding a reference of its own.
    mIHostProcessorDelegateV3 = AAX_QueryHostInterface<AAX_IACFHostProcessorDelegate_V3> (hostUnknown, IID_IAAXHostProcessorDelegateV3);

    if (mIHostProcessorDelegateV3 != nullptr)
    {
        mIHostProcessorDelegateV2 = mIHostProcessorDelegateV3;
        mIHostProcessorDelegate = mIHostProcessorDelegateV3;
        // The query gave one reference and these two AddRef calls make three, one per member,
        // which matches the three releases in the destructor.
        mIHostProcessorDelegateV3->AddRef();
        mIHostProcessorDelegateV3->AddRef();
        return;
    }

    mIHostProcessorDelegateV2 = AAX_QueryHostInterface<AAX_IACFHostProcessorDelegate_V2> (hostUnknown, IID_IAAXHostProcessorDelegateV2);

    if (mIHostProcessorDelegateV2 != nullptr)
    {
        mIHostProcessorDelegate = mIHostProcessorDelegateV2;
        // Two references for the two members that are set; mIHostProcessorDelegateV3 stays null.
        mIHostProcessorDelegateV2->AddRef();
        return;
    }

    // This is the last resort: only version 1, or null when the host has none, and then every call
    // reports failure.
    mIHostProcessorDelegate = AAX_QueryHostInterface<AAX_IACFHostProcessorDelegate> (hostUnknown, IID_IAAXHostProcessorDelegateV1);
}

AAX_VHostProcessorDelegate::~AAX_VHostProcessorDelegate()
{
    AAX_ReleaseHostInterface (mIHostProcessorDelegateV3);
    AAX_ReleaseHostInterface (mIHostProcessorDelegateV2);
    AAX_ReleaseHostInterface (mIHostProcessorDelegate);
}

AAX_Result AAX_VHostProcessorDelegate::GetAudio (const float* const audioIns[], int32_t numAudioIns, int64_t location, int32_t* numSamples)
{
    return mIHostProcessorDelegate != nullptr ? mIHostProcessorDelegate->GetAudio (audioIns, numAudioIns, location, numSamples) : AAX_ERROR_NULL_OBJECT;
}

int32_t AAX_VHostProcessorDelegate::GetSideChainInputNum()
{
    // Without a delegate the count is 0 rather than an error code.
    return mIHostProcessorDelegate != nullptr ? mIHostProcessorDelegate->GetSideChainInputNum() : 0;
}

AAX_Result AAX_VHostProcessorDelegate::ForceAnalyze()
{
    // A host without version 2 gets AAX_ERROR_UNIMPLEMENTED here, unlike the AAX_ERROR_NULL_OBJECT
    // of the version-1 calls.
    return mIHostProcessorDelegateV2 != nullptr ? mIHostProcessorDelegateV2->ForceAnalyze() : AAX_ERROR_UNIMPLEMENTED;
}

AAX_Result AAX_VHostProcessorDelegate::ForceProcess()
{
    return mIHostProcessorDelegateV3 != nullptr ? mIHostProcessorDelegateV3->ForceProcess() : AAX_ERROR_UNIMPLEMENTED;
}
