#pragma once

#include "AAX_IACFDescriptionHost.h"
#include "AAX_IDescriptionHost.h"
#include "IACFDefinition.h"

/** The wrapper of the host's description services and of its definition interface. */
class AAX_VDescriptionHost : public AAX_IDescriptionHost
{
public:
    explicit AAX_VDescriptionHost (IACFUnknown* hostUnknown);
    ~AAX_VDescriptionHost() override;

    const AAX_IFeatureInfo* AcquireFeatureProperties (const AAX_Feature_UID& featureID) const override;

    /** Whether the host gave its description-host interface. */
    bool Supported() const;

    IACFDefinition* HostDefinition() const;

private:
    AAX_IACFDescriptionHost* mDescriptionHost;
    IACFDefinition* mHostDefinition;

    AAX_VDescriptionHost (const AAX_VDescriptionHost&) = delete;
    AAX_VDescriptionHost& operator= (const AAX_VDescriptionHost&) = delete;
};
