#pragma once

#include "AAX_IACFPropertyMap.h"
#include "FakeHostObject.h"

#include <map>
#include <string>
#include <vector>

/** A host property map (all three versions) that keeps what it is given. */
class FakePropertyMap final : public FakeVersionedHostInterfaces<FakeInterfaceVersion<AAX_IACFPropertyMap, IID_IAAXPropertyMapV1>,
                                                                 FakeInterfaceVersion<AAX_IACFPropertyMap_V2, IID_IAAXPropertyMapV2>,
                                                                 FakeInterfaceVersion<AAX_IACFPropertyMap_V3, IID_IAAXPropertyMapV3>>
{
public:
    FakePropertyMap (FakeHost& owner, std::string mapName)
        : FakeVersionedHostInterfaces (owner, std::move (mapName))
    {
    }

    std::map<int32_t, AAX_CPropertyValue> values;
    std::map<int32_t, const void*> pointers;
    std::map<int32_t, std::vector<uint32_t>> idArrays;

    /** What AddProperty and RemoveProperty answer; set a failure to test the caller's handling.
        AddProperty answers a property in `addPropertyResults` with the result given there. */
    AAX_Result addPropertyResult = AAX_SUCCESS;
    std::map<int32_t, AAX_Result> addPropertyResults;
    AAX_Result removePropertyResult = AAX_SUCCESS;

    AAX_CBoolean GetProperty (AAX_EProperty property, AAX_CPropertyValue* value) override;
    AAX_Result AddProperty (AAX_EProperty property, AAX_CPropertyValue value) override;
    AAX_Result RemoveProperty (AAX_EProperty property) override;
    AAX_Result AddPropertyWithIDArray (AAX_EProperty property, const uint32_t* identifiers, uint32_t numIdentifiers) override;
    AAX_CBoolean GetPropertyWithIDArray (AAX_EProperty property, const uint32_t** identifiers, uint32_t* numIdentifiers) override;
    AAX_CBoolean GetPointerProperty (AAX_EProperty property, const void** value) override;
    AAX_Result AddPointerProperty (AAX_EProperty property, const void* value) override;
};
