/*
 * Implements a property map that keeps what the library adds in three separate maps keyed by
 * property: plain values, pointers and identifier arrays. Getters copy out a stored entry only
 * when the output pointer is not null, and answer 1 if the property is present and 0 otherwise.
 * Only plain-value adds and removals can be made to fail; the array and pointer adds always store.
 */
#include "FakePropertyMap.h"

AAX_CBoolean FakePropertyMap::GetProperty (AAX_EProperty property, AAX_CPropertyValue* value)
{
    const auto found = values.find (property);

    if (found != values.end() && value != nullptr)
        *value = found->second;

    return answer<AAX_CBoolean> (3, found != values.end() ? 1 : 0);
}

AAX_Result FakePropertyMap::AddProperty (AAX_EProperty property, AAX_CPropertyValue value)
{
    const auto given = addPropertyResults.find (property);
    // A per-property entry overrides the general result: with addPropertyResults[p] set to a
    // failure, p is refused while other properties still store.
    const auto result = given != addPropertyResults.end() ? given->second : addPropertyResult;

    if (result == AAX_SUCCESS)
        values[property] = value;

    return answer (4, result);
}

AAX_Result FakePropertyMap::RemoveProperty (AAX_EProperty property)
{
    if (removePropertyResult == AAX_SUCCESS)
    {
        values.erase (property);
        // Removal also drops a pointer property of the same key but leaves any identifier array
        // stored.
        pointers.erase (property);
    }

    return answer (5, removePropertyResult);
}

AAX_Result FakePropertyMap::AddPropertyWithIDArray (AAX_EProperty property, const uint32_t* identifiers, uint32_t numIdentifiers)
{
    // A null array with a nonzero count stores an empty array that still counts as present; a
    // second add replaces the first.
    idArrays[property].assign (identifiers, identifiers + (identifiers != nullptr ? numIdentifiers : 0));
    return answer (6);
}

AAX_CBoolean FakePropertyMap::GetPropertyWithIDArray (AAX_EProperty property, const uint32_t** identifiers, uint32_t* numIdentifiers)
{
    const auto found = idArrays.find (property);

    if (found != idArrays.end() && identifiers != nullptr && numIdentifiers != nullptr)
    {
        *identifiers = found->second.data();
        *numIdentifiers = static_cast<uint32_t> (found->second.size());
    }

    return answer<AAX_CBoolean> (7, found != idArrays.end() ? 1 : 0);
}

AAX_CBoolean FakePropertyMap::GetPointerProperty (AAX_EProperty property, const void** value)
{
    const auto found = pointers.find (property);

    if (found != pointers.end() && value != nullptr)
        *value = found->second;

    return answer<AAX_CBoolean> (8, found != pointers.end() ? 1 : 0);
}

AAX_Result FakePropertyMap::AddPointerProperty (AAX_EProperty property, const void* value)
{
    pointers[property] = value;
    return answer (9);
}
