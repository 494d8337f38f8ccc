#pragma once

#include "AAX.h"
#include "AAX_Enums.h"

class AAX_IPropertyMap;

/** What the host says about one of its features. The caller owns the object. */
class AAX_IFeatureInfo
{
public:
    virtual ~AAX_IFeatureInfo() = default;

    virtual AAX_Result SupportLevel (AAX_ESupportLevel& supportLevel) const = 0;

    /** A new property map with the feature's properties, owned by the caller; null when none. */
    virtual const AAX_IPropertyMap* AcquireProperties() const = 0;

    virtual const AAX_Feature_UID& ID() const = 0;
};
