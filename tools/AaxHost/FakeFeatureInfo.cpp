/*
 * Implements the feature info the description host hands out. It answers with the stored support
 * level, and for properties with a newly made host property map.
 */
#include "FakeFeatureInfo.h"

#include "FakeHost.h"

FakeFeatureInfo::FakeFeatureInfo (FakeHost& owner, std::string featureName, AAX_Feature_UID featureID)
    : FakeHostInterfaces (owner, std::move (featureName)), feature (featureID)
{
}

void* FakeFeatureInfo::interfaceFor (const acfIID& iid)
{
    if (iid == IID_IACFUnknown || iid == IID_IAAXFeatureInfoV1)
        return static_cast<AAX_IACFFeatureInfo*> (this);

    return nullptr;
}

AAX_Result FakeFeatureInfo::SupportLevel (AAX_ESupportLevel* level)
{
    if (level != nullptr)
        *level = supportLevel;

    return answer (3);
}

AAX_Result FakeFeatureInfo::AcquireProperties (IACFUnknown** propertyMap)
{
    void* map = nullptr;
    // Each call makes a fresh map through the host, so prepareNewPropertyMap applies to it.
    // giveInterface adds the reference the caller owns, or leaves null if the profile refuses.
    host.newPropertyMap().giveInterface (IID_IACFUnknown, &map);
    *propertyMap = static_cast<IACFUnknown*> (static_cast<AAX_IACFPropertyMap_V3*> (map));
    return answer (4);
}
