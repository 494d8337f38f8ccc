/*
 * Queries the description-host and definition interfaces once at construction and releases them at
 * destruction. AcquireFeatureProperties wraps the host's feature object in a new AAX_VFeatureInfo,
 * which the caller owns. HostDefinition only lends the definition pointer.
 */
#include "AAX_VDescriptionHost.h"

#include "AAX_Errors.h"
#include "AAX_HostInterfaceQuery.h"
#include "AAX_VFeatureInfo.h"

AAX_VDescriptionHost::AAX_VDescriptionHost (IACFUnknown* hostUnknown)
    : mDescriptionHost (AAX_QueryHostInterface<AAX_IACFDescriptionHost> (hostUnknown, IID_IAAXDescriptionHostV1)), mHostDefinition (AAX_QueryHostInterface<IACFDefinition> (hostUnknown, IID_IACFDefinition))
{
}

AAX_VDescriptionHost::~AAX_VDescriptionHost()
{
    AAX_ReleaseHostInterface (mHostDefinition);
    AAX_ReleaseHostInterface (mDescriptionHost);
}

const AAX_IFeatureInfo* AAX_VDescriptionHost::AcquireFeatureProperties (const AAX_Feature_UID& featureID) const
{
    if (mDescriptionHost == nullptr)
        return nullptr;

    IACFUnknown* feature = nullptr;

    // A failing result and a success with no object are both treated as an absent feature.
    if (mDescriptionHost->AcquireFeatureProperties (featureID, &feature) != AAX_SUCCESS || feature == nullptr)
        return nullptr;

    // The wrapper takes references of its own; the one the host handed out is given back.
    auto* const featureInfo = new AAX_VFeatureInfo (feature, featureID);
    feature->Release();
    return featureInfo;
}

bool AAX_VDescriptionHost::Supported() const
{
    return mDescriptionHost != nullptr;
}

// No reference is added; the pointer is valid only while this wrapper lives, because the
// destructor releases it.
IACFDefinition* AAX_VDescriptionHost::HostDefinition() const
{
    return mHostDefinition;
}
