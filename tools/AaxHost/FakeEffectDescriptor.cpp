/*
 * Records whatever an effect's description passes in, keeping it in the descriptor's members.
 * Calls whose content is kept only as text become lines in log. Each method logs itself through
 * answer with its own slot, 3 to 11.
 */
#include "FakeEffectDescriptor.h"

#include <string>

namespace
{
// Turns a null C string into "(null)" so that names and log lines can be built from any pointer.
std::string textOf (const char* text)
{
    return text != nullptr ? text : "(null)";
}
} // namespace

AAX_Result FakeEffectDescriptor::AddComponent (IACFUnknown* componentDescriptor)
{
    components.push_back (componentDescriptor);
    return answer (3);
}

AAX_Result FakeEffectDescriptor::AddName (const char* effectName)
{
    names.push_back (textOf (effectName));
    return answer (4);
}

AAX_Result FakeEffectDescriptor::AddCategory (uint32_t category)
{
    categories.push_back (category);
    return answer (5);
}

AAX_Result FakeEffectDescriptor::AddResourceInfo (AAX_EResourceType resourceType, const char* info)
{
    log.push_back ("AddResourceInfo " + std::to_string (resourceType) + " " + textOf (info));
    return answer (6);
}

AAX_Result FakeEffectDescriptor::AddProcPtr (void* procPtr, AAX_CProcPtrID procID)
{
    // A second AddProcPtr with the same procID replaces the earlier pointer rather than adding
    // one.
    procPtrs[procID] = procPtr;
    return answer (7);
}

AAX_Result FakeEffectDescriptor::SetProperties (IACFUnknown* propertyMap)
{
    // Only the last property map given is kept, and it is stored as given, with no reference taken
    // here.
    properties = propertyMap;
    return answer (8);
}

AAX_Result FakeEffectDescriptor::AddResourcePath (const char* path)
{
    log.push_back ("AddResourcePath " + textOf (path));
    return answer (9);
}

// The meter's property map argument is ignored; only the ID and name reach the log.
AAX_Result FakeEffectDescriptor::AddMeterDescription (AAX_CTypeID meterID, const char* meterName, IACFUnknown*)
{
    log.push_back ("AddMeterDescription " + std::to_string (meterID) + " " + textOf (meterName));
    return answer (10);
}

AAX_Result FakeEffectDescriptor::AddDisplayTrait (uint32_t trait)
{
    log.push_back ("AddDisplayTrait " + std::to_string (trait));
    return answer (11);
}
