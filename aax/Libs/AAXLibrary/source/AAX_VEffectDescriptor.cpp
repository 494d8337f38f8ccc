/*
 * Wraps one host effect descriptor, created through the factory reached from the host unknown,
 * with V2 queried from that new object. The host unknown gets a reference of its own so that
 * component descriptors and property maps made later can be built from it. Those children are
 * owned in vectors of unique_ptr, so the pointers handed out stay valid until this descriptor is
 * destroyed. Calls that take a property map pass the map's host interface, obtained through
 * AAX_HostInterfaceOf.
 */
#include "AAX_VEffectDescriptor.h"

#include "AAX_Errors.h"
#include "AAX_HostInterfaceQuery.h"
#include "AAX_VComponentDescriptor.h"
#include "AAX_VPropertyMap.h"

AAX_VEffectDescriptor::AAX_VEffectDescriptor (IACFUnknown* hostUnknown)
    : mHostUnknown (hostUnknown), mIEffectDescriptor (AAX_CreateHostObject<AAX_IACFEffectDescriptor> (hostUnknown, AAXCompID_EffectDescriptor, IID_IAAXEffectDescriptorV1)), mIEffectDescriptorV2 (AAX_QueryHostInterface<AAX_IACFEffectDescriptor_V2> (mIEffectDescriptor, IID_IAAXEffectDescriptorV2))
{
    // Kept until the destructor's final release, since NewComponentDescriptor and NewPropertyMap
    // use it after construction.
    AAX_AddHostReference (mHostUnknown);
}

AAX_VEffectDescriptor::~AAX_VEffectDescriptor()
{
    // Children are destroyed first, while mHostUnknown and the host descriptor still hold the
    // references they were made under.
    mComponentDescriptors.clear();
    mPropertyMaps.clear();
    AAX_ReleaseHostInterface (mIEffectDescriptorV2);
    AAX_ReleaseHostInterface (mIEffectDescriptor);
    AAX_ReleaseHostInterface (mHostUnknown);
}

AAX_IComponentDescriptor* AAX_VEffectDescriptor::NewComponentDescriptor()
{
    // The descriptor stays owned here; the raw pointer returned is valid until this effect
    // descriptor is destroyed.
    mComponentDescriptors.push_back (std::make_unique<AAX_VComponentDescriptor> (mHostUnknown));
    return mComponentDescriptors.back().get();
}

AAX_Result AAX_VEffectDescriptor::AddComponent (AAX_IComponentDescriptor* componentDescriptor)
{
    if (mIEffectDescriptor == nullptr)
        return AAX_ERROR_NULL_OBJECT;

    // A descriptor of any other implementation fails the cast, and the host then receives null.
    const auto* const component = dynamic_cast<const AAX_VComponentDescriptor*> (componentDescriptor);
    return mIEffectDescriptor->AddComponent (component != nullptr ? component->GetIUnknown() : nullptr);
}

AAX_Result AAX_VEffectDescriptor::AddName (const char* name)
{
    return mIEffectDescriptor != nullptr ? mIEffectDescriptor->AddName (name) : AAX_ERROR_NULL_OBJECT;
}

AAX_Result AAX_VEffectDescriptor::AddCategory (uint32_t category)
{
    return mIEffectDescriptor != nullptr ? mIEffectDescriptor->AddCategory (category) : AAX_ERROR_NULL_OBJECT;
}

AAX_Result AAX_VEffectDescriptor::AddCategoryBits (uint32_t category)
{
    // Identical to AddCategory, with the same null check and result.
    return AddCategory (category);
}

AAX_Result AAX_VEffectDescriptor::AddResourceInfo (AAX_EResourceType resourceType, const char* info)
{
    return mIEffectDescriptor != nullptr ? mIEffectDescriptor->AddResourceInfo (resourceType, info) : AAX_ERROR_NULL_OBJECT;
}

AAX_Result AAX_VEffectDescriptor::AddProcPtr (void* procPtr, AAX_CProcPtrID procID)
{
    return mIEffectDescriptor != nullptr ? mIEffectDescriptor->AddProcPtr (procPtr, procID) : AAX_ERROR_NULL_OBJECT;
}

AAX_IPropertyMap* AAX_VEffectDescriptor::NewPropertyMap()
{
    // Owned here like component descriptors, so the caller must not delete the returned map.
    mPropertyMaps.push_back (AAX_VPropertyMap::Create (mHostUnknown));
    return mPropertyMaps.back().get();
}

AAX_Result AAX_VEffectDescriptor::SetProperties (AAX_IPropertyMap* properties)
{
    return mIEffectDescriptor != nullptr ? mIEffectDescriptor->SetProperties (AAX_HostInterfaceOf (properties)) : AAX_ERROR_NULL_OBJECT;
}

AAX_Result AAX_VEffectDescriptor::AddResourcePath (const char* path)
{
    return mIEffectDescriptor != nullptr ? mIEffectDescriptor->AddResourcePath (path) : AAX_ERROR_NULL_OBJECT;
}

AAX_Result AAX_VEffectDescriptor::AddMeterDescription (AAX_CTypeID meterID, const char* name, AAX_IPropertyMap* properties)
{
    return mIEffectDescriptor != nullptr ? mIEffectDescriptor->AddMeterDescription (meterID, name, AAX_HostInterfaceOf (properties)) : AAX_ERROR_NULL_OBJECT;
}

AAX_Result AAX_VEffectDescriptor::AddDisplayTrait (uint32_t trait)
{
    // The only call that needs version 2, hence AAX_ERROR_UNIMPLEMENTED rather than
    // AAX_ERROR_NULL_OBJECT.
    return mIEffectDescriptorV2 != nullptr ? mIEffectDescriptorV2->AddDisplayTrait (trait) : AAX_ERROR_UNIMPLEMENTED;
}

IACFUnknown* AAX_VEffectDescriptor::GetIUnknown() const
{
    // Returns the version-1 pointer without adding a reference; it is valid only while this
    // wrapper lives.
    return mIEffectDescriptor;
}
