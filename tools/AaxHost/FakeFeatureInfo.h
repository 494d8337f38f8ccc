#pragma once

#include "AAX_IACFFeatureInfo.h"
#include "FakeHostObject.h"

/** The host's information about one feature: a support level and a new property map of the
    feature's properties each time they are asked for. */
class FakeFeatureInfo final : public FakeHostInterfaces<AAX_IACFFeatureInfo>
{
public:
    FakeFeatureInfo (FakeHost& owner, std::string featureName, AAX_Feature_UID featureID);

    const AAX_Feature_UID feature;
    AAX_ESupportLevel supportLevel = AAX_ESupportLevel {};

    void* interfaceFor (const acfIID& iid) override;

    AAX_Result SupportLevel (AAX_ESupportLevel* level) override;
    AAX_Result AcquireProperties (IACFUnknown** propertyMap) override;
};
