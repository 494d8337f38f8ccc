#pragma once

#include "AAX_IACFDescriptionHost.h"
#include "AAX_IACFPropertyMap.h"
#include "AAX_IPropertyMap.h"

#include <map>
#include <memory>

/** The wrapper of a host property map. On hosts without version 3 it keeps the pointer
    properties 36 to 42 itself; on hosts without the description-host interface it refuses stem
    formats that such a host cannot take. */
class AAX_VPropertyMap : public AAX_IPropertyMap
{
public:
    /** A new host map made through the host's component factory. Without a factory the wrapper
        holds no host interface, and adding a property answers AAX_ERROR_NULL_OBJECT. */
    static std::unique_ptr<AAX_VPropertyMap> Create (IACFUnknown* hostUnknown);

    /** A wrapper over an existing host map (a feature's properties), with references of its own. */
    static std::unique_ptr<AAX_VPropertyMap> Acquire (IACFUnknown* propertyMap);

    ~AAX_VPropertyMap() override;

    AAX_CBoolean GetProperty (AAX_EProperty property, AAX_CPropertyValue* value) const override;
    AAX_CBoolean GetPointerProperty (AAX_EProperty property, const void** value) const override;
    AAX_Result AddProperty (AAX_EProperty property, AAX_CPropertyValue value) override;
    AAX_Result AddPointerProperty (AAX_EProperty property, const char* text) override;
    AAX_Result AddPointerProperty (AAX_EProperty property, const void* pointer) override;
    AAX_Result RemoveProperty (AAX_EProperty property) override;
    AAX_Result AddPropertyWithIDArray (AAX_EProperty property, const uint32_t* identifiers, uint32_t numIdentifiers) override;
    AAX_CBoolean GetPropertyWithIDArray (AAX_EProperty property, const uint32_t** identifiers, uint32_t* numIdentifiers) const override;
    IACFUnknown* GetIUnknown() const override;

private:
    AAX_VPropertyMap();

    AAX_IACFPropertyMap* mIPropertyMap;
    AAX_IACFPropertyMap_V2* mIPropertyMapV2;
    AAX_IACFPropertyMap_V3* mIPropertyMapV3;
    AAX_IACFDescriptionHost* mIDescriptionHost;
    std::map<int32_t, const void*> mLocalPointerProperties;

    AAX_VPropertyMap (const AAX_VPropertyMap&) = delete;
    AAX_VPropertyMap& operator= (const AAX_VPropertyMap&) = delete;
};

/** What the host is given in place of a map: its newest host interface, or null for no map. */
inline IACFUnknown* AAX_HostInterfaceOf (const AAX_IPropertyMap* properties)
{
    return properties != nullptr ? properties->GetIUnknown() : nullptr;
}
