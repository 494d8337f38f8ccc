#pragma once

#include "AAX.h"

class AAX_IDescriptionHost;
class AAX_IEffectDescriptor;
class AAX_IPropertyMap;
class IACFDefinition;

/** The module's description: the effects it registers, with the maker's name and the package's
    names and version. Hand-outs (descriptors, property maps) belong to the collection. */
class AAX_ICollection
{
public:
    virtual ~AAX_ICollection() = default;

    virtual AAX_IEffectDescriptor* NewDescriptor() = 0;
    virtual AAX_Result AddEffect (const char* effectID, AAX_IEffectDescriptor* descriptor) = 0;
    virtual AAX_Result SetManufacturerName (const char* name) = 0;
    virtual AAX_Result AddPackageName (const char* name) = 0;
    virtual AAX_Result SetPackageVersion (uint32_t version) = 0;
    virtual AAX_IPropertyMap* NewPropertyMap() = 0;
    virtual AAX_Result SetProperties (AAX_IPropertyMap* properties) = 0;

    /** Reads the host's 32-bit attribute. */
    virtual AAX_Result GetHostAttribute (uint32_t* value) const = 0;

    /** The host's description services, or null on hosts without them. The read-only form comes
        first in the slots (see AAX_MSVC_OVERLOAD_ORDER). */
#if AAX_MSVC_OVERLOAD_ORDER
    virtual AAX_IDescriptionHost* DescriptionHost() = 0;
    virtual const AAX_IDescriptionHost* DescriptionHost() const = 0;
#else
    virtual const AAX_IDescriptionHost* DescriptionHost() const = 0;
    virtual AAX_IDescriptionHost* DescriptionHost() = 0;
#endif

    /** The host's definition interface, or null. */
    virtual IACFDefinition* HostDefinition() const = 0;
};
