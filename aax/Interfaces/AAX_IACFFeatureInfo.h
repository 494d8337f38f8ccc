#pragma once

#include "AAX.h"
#include "AAX_Enums.h"

/** The host's information about one of its features, version 1: slots 3 and 4. */
class AAX_IACFFeatureInfo : public IACFUnknown
{
public:
    virtual AAX_Result SupportLevel (AAX_ESupportLevel* supportLevel) = 0;

    /** Stores a new host property map with the feature's properties in `propertyMap`. */
    virtual AAX_Result AcquireProperties (IACFUnknown** propertyMap) = 0;
};

/** {24545609-A7C4-44D4-ABB8-CF13EA9D0BDF} */
inline constexpr acfIID IID_IAAXFeatureInfoV1 { 0x24545609, 0xA7C4, 0x44D4, { 0xAB, 0xB8, 0xCF, 0x13, 0xEA, 0x9D, 0x0B, 0xDF } };
