/*
 * Stands in for the host's property map in all three versions, holding plain values, pointer
 * values and identifier arrays in three separate maps keyed by property number, so a test can read
 * back what the library described.
 */
#pragma once

#include "AAX_IACFPropertyMap.h"
#include "FakeHostObject.h"

#include <map>
#include <string>
#include <vector>

/** A host property map (all three versions) that keeps what it is given. */
class FakePropertyMap final : public FakeHostInterfaces<AAX_IACFPropertyMap_V3>
{
public:
    /* The map's name is its name in the ledger and in the call log, so several maps can be told
       apart. */
    FakePropertyMap (FakeHost& owner, std::string mapName)
        : FakeHostInterfaces (owner, std::move (mapName))
    {
    }

    std::map<int32_t, AAX_CPropertyValue> values;
    /* Only the pointer is kept here, not what it points at. */
    std::map<int32_t, const void*> pointers;
    std::map<int32_t, std::vector<uint32_t>> idArrays;

    /** What AddProperty answers; set a failure to test the caller's handling. */
    AAX_Result addPropertyResult = AAX_SUCCESS;

    /* Answers only where the host's profile also offers the identifier, since giveInterface checks
       the profile first. */
    void* interfaceFor (const acfIID& iid) override;

    AAX_CBoolean GetProperty (AAX_EProperty property, AAX_CPropertyValue* value) override;
    AAX_Result AddProperty (AAX_EProperty property, AAX_CPropertyValue value) override;
    AAX_Result RemoveProperty (AAX_EProperty property) override;
    AAX_Result AddPropertyWithIDArray (AAX_EProperty property, const uint32_t* identifiers, uint32_t numIdentifiers) override;
    AAX_CBoolean GetPropertyWithIDArray (AAX_EProperty property, const uint32_t** identifiers, uint32_t* numIdentifiers) override;
    AAX_CBoolean GetPointerProperty (AAX_EProperty property, const void** value) override;
    AAX_Result AddPointerProperty (AAX_EProperty property, const void* value) override;
};
