#pragma once

#include "AAX.h"

class AAX_IFeatureInfo;

/** The host's description services while the plug-in describes itself. */
class AAX_IDescriptionHost
{
public:
    virtual ~AAX_IDescriptionHost() = default;

    /** Information about a host feature, owned by the caller; null when the host has none. */
    virtual const AAX_IFeatureInfo* AcquireFeatureProperties (const AAX_Feature_UID& featureID) const = 0;
};
