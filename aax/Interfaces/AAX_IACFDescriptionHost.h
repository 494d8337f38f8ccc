#pragma once

#include "AAX.h"

/** The host's description services, version 1: slot 3. */
class AAX_IACFDescriptionHost : public IACFUnknown
{
public:
    /** Stores a host object with information about the feature in `featureInfo`. */
    virtual AAX_Result AcquireFeatureProperties (const AAX_Feature_UID& featureID, IACFUnknown** featureInfo) = 0;
};

/** {E5BC71DF-4C1F-4CC4-814A-5A7DD0E70EF5} */
inline constexpr acfIID IID_IAAXDescriptionHostV1 { 0xE5BC71DF, 0x4C1F, 0x4CC4, { 0x81, 0x4A, 0x5A, 0x7D, 0xD0, 0xE7, 0x0E, 0xF5 } };
