/*
 * Wraps the host's collection for one registration. The constructor has the host's factory make
 * the collection, builds a description host, then keeps a reference to the host object.
 * Descriptors and property maps are created on demand, owned in vectors, and passed to the host
 * through their host interfaces. Calls to the collection answer AAX_ERROR_NULL_OBJECT when the
 * host gave none.
 */
#include "AAX_VCollection.h"

#include "AAX_Errors.h"
#include "AAX_HostInterfaceQuery.h"
#include "AAX_VEffectDescriptor.h"
#include "AAX_VPropertyMap.h"

AAX_VCollection::AAX_VCollection (IACFUnknown* hostUnknown)
    : mHostUnknown (hostUnknown), mICollection (AAX_CreateHostObject<AAX_IACFCollection> (hostUnknown, AAXCompID_Collection, IID_IAAXCollectionV1)), mDescriptionHost (std::make_unique<AAX_VDescriptionHost> (hostUnknown))
{
    // Taken last: nothing can throw any more, so the reference is never lost.
    AAX_AddHostReference (mHostUnknown);
}

AAX_VCollection::~AAX_VCollection()
{
    // Children first, descriptors before maps, then the host's interfaces: by hand, since the
    // members would go in the opposite order.
    mEffectDescriptors.clear();
    mPropertyMaps.clear();
    AAX_ReleaseHostInterface (mICollection);
    mDescriptionHost.reset();
    AAX_ReleaseHostInterface (mHostUnknown);
}

AAX_IEffectDescriptor* AAX_VCollection::NewDescriptor()
{
    // The returned pointer stays valid after later pushes, because the vector moves the
    // unique_ptrs and not the descriptors; it lives until the collection is deleted.
    mEffectDescriptors.push_back (std::make_unique<AAX_VEffectDescriptor> (mHostUnknown));
    return mEffectDescriptors.back().get();
}

AAX_Result AAX_VCollection::AddEffect (const char* effectID, AAX_IEffectDescriptor* descriptor)
{
    // Only descriptors of this wrapper type are accepted; any other implementation casts to null
    // and gets AAX_ERROR_NULL_OBJECT.
    const auto* const effect = dynamic_cast<const AAX_VEffectDescriptor*> (descriptor);

    if (mICollection == nullptr || effect == nullptr)
        return AAX_ERROR_NULL_OBJECT;

    return mICollection->AddEffect (effectID, effect->GetIUnknown());
}

AAX_Result AAX_VCollection::SetManufacturerName (const char* name)
{
    return mICollection != nullptr ? mICollection->SetManufacturerName (name) : AAX_ERROR_NULL_OBJECT;
}

AAX_Result AAX_VCollection::AddPackageName (const char* name)
{
    return mICollection != nullptr ? mICollection->AddPackageName (name) : AAX_ERROR_NULL_OBJECT;
}

AAX_Result AAX_VCollection::SetPackageVersion (uint32_t version)
{
    return mICollection != nullptr ? mICollection->SetPackageVersion (version) : AAX_ERROR_NULL_OBJECT;
}

AAX_IPropertyMap* AAX_VCollection::NewPropertyMap()
{
    mPropertyMaps.push_back (AAX_VPropertyMap::Create (mHostUnknown));
    return mPropertyMaps.back().get();
}

AAX_Result AAX_VCollection::SetProperties (AAX_IPropertyMap* properties)
{
    return mICollection != nullptr ? mICollection->SetProperties (AAX_HostInterfaceOf (properties)) : AAX_ERROR_NULL_OBJECT;
}

AAX_Result AAX_VCollection::GetHostAttribute (uint32_t* value) const
{
    if (value == nullptr)
        return AAX_ERROR_NULL_ARGUMENT;

    IACFDefinition* const definition = HostDefinition();

    if (definition == nullptr)
        return AAX_ERROR_NULL_OBJECT;

    acfUID type {};
    acfUInt32 size = 0;

    // The attribute's type and size are read first, so only a value exactly four bytes wide is
    // copied. Any other size gives AAX_ERROR_INVALID_ARGUMENT and leaves the output untouched.
    if (const auto result = definition->GetAttributeInfo (AAXATTR_Host_Attribute, &type, &size); result != ACF_OK)
        return result;

    if (size != sizeof (uint32_t))
        return AAX_ERROR_INVALID_ARGUMENT;

    uint32_t attribute = 0;

    // Copied into a local so that *value changes only on full success.
    if (const auto result = definition->CopyAttribute (AAXATTR_Host_Attribute, type, &attribute, sizeof (attribute)); result != ACF_OK)
        return result;

    *value = attribute;
    return AAX_SUCCESS;
}

const AAX_IDescriptionHost* AAX_VCollection::DescriptionHost() const
{
    // Hides the description host when it reports no support, so callers see null rather than an
    // unusable object.
    return mDescriptionHost->Supported() ? mDescriptionHost.get() : nullptr;
}

AAX_IDescriptionHost* AAX_VCollection::DescriptionHost()
{
    return mDescriptionHost->Supported() ? mDescriptionHost.get() : nullptr;
}

IACFDefinition* AAX_VCollection::HostDefinition() const
{
    return mDescriptionHost->HostDefinition();
}

IACFUnknown* AAX_VCollection::GetIUnknown() const
{
    return mICollection;
}
