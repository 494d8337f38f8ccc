/*
 * Wraps one host feature-info object for a plug-in. The constructor copies the feature ID and
 * queries version 1 of the host interface, and the destructor releases that interface. ID()
 * returns the stored copy. Without the interface, SupportLevel answers AAX_ERROR_NULL_OBJECT and
 * AcquireProperties answers nullptr.
 */
#include "AAX_VFeatureInfo.h"

#include "AAX_Errors.h"
#include "AAX_HostInterfaceQuery.h"
#include "AAX_VPropertyMap.h"

AAX_VFeatureInfo::AAX_VFeatureInfo (IACFUnknown* featureInfo, const AAX_Feature_UID& featureID)
    : mFeatureID (featureID), mIFeatureInfo (AAX_QueryHostInterface<AAX_IACFFeatureInfo> (featureInfo, IID_IAAXFeatureInfoV1))
{
}

AAX_VFeatureInfo::~AAX_VFeatureInfo()
{
    AAX_ReleaseHostInterface (mIFeatureInfo);
}

AAX_Result AAX_VFeatureInfo::SupportLevel (AAX_ESupportLevel& supportLevel) const
{
    return mIFeatureInfo != nullptr ? mIFeatureInfo->SupportLevel (&supportLevel) : AAX_ERROR_NULL_OBJECT;
}

const AAX_IPropertyMap* AAX_VFeatureInfo::AcquireProperties() const
{
    if (mIFeatureInfo == nullptr)
        return nullptr;

    IACFUnknown* properties = nullptr;

    if (mIFeatureInfo->AcquireProperties (&properties) != AAX_SUCCESS || properties == nullptr)
        return nullptr;

    // As with the feature itself: the wrapper's queries hold the map, the host's reference goes back.
    auto map = AAX_VPropertyMap::Acquire (properties);
    properties->Release();
    // The caller gets the wrapper as a raw pointer and owns it from here; the unique_ptr gives it
    // up without deleting it.
    return map.release();
}

const AAX_Feature_UID& AAX_VFeatureInfo::ID() const
{
    return mFeatureID;
}
