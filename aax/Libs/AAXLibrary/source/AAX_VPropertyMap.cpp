/*
 * Adapts a host property map for describing a plug-in, either made fresh through the host's
 * component factory or built over an existing host map. Plain properties go to version 1, ID
 * arrays to version 2 and pointer properties to version 3. Without version 3, a fixed set of
 * pointer properties is kept in a local table instead. When no description-host interface was
 * found, stem formats are screened before they reach the host, and a combined stem format is split
 * into its input and output halves.
 */
#include "AAX_VPropertyMap.h"

#include "AAX_Errors.h"
#include "AAX_HostInterfaceQuery.h"

#include <set>

namespace
{
/** Whether a host without the description-host interface can take this stem format: the
    formats it knew (indices 0 to 12), "any" and "none". */
bool olderHostTakesStemFormat (AAX_CPropertyValue stemFormat)
{
    // Indices 0 to 12 pass. For example, a format whose index is 13 returns false here unless it
    // is Any or None itself.
    const auto index = AAX_STEM_FORMAT_INDEX (stemFormat);
    return (index >= 0 && index <= 12) || stemFormat == AAX_eStemFormat_Any || stemFormat == AAX_eStemFormat_None;
}

/** The pointer properties the wrapper keeps itself when the host map cannot: the procedures and
    library names of the process procedures. */
bool isLocallyStoredPointerProperty (AAX_EProperty property)
{
    // The set is built once, on the first call; each lookup uses the property value converted to
    // int32_t.
    static const std::set<int32_t> properties { AAX_eProperty_NativeProcessProc, AAX_eProperty_NativeInstanceInitProc,
                                                AAX_eProperty_NativeBackgroundProc, AAX_eProperty_TIDLLFileName,
                                                AAX_eProperty_TIProcessProc, AAX_eProperty_TIInstanceInitProc,
                                                AAX_eProperty_TIBackgroundProc };
    return properties.count (property) != 0;
}
} // namespace

std::unique_ptr<AAX_VPropertyMap> AAX_VPropertyMap::Create (IACFUnknown* hostUnknown)
{
    std::unique_ptr<AAX_VPropertyMap> map (new AAX_VPropertyMap());
    IACFComponentFactory* const factory = AAX_QueryComponentFactory (hostUnknown);

    // The returned map then holds no host interface: GetProperty answers 0 and GetIUnknown answers
    // nullptr. The listed pointer properties are still kept locally, because version 3 is null.
    if (factory == nullptr)
        return map;

    // Versions 2 and 3 are queried from the created map, not from the host unknown, so whether
    // they exist depends on the created object.
    map->mIPropertyMap = AAX_CreateHostObject<AAX_IACFPropertyMap> (*factory, AAXCompID_PropertyMap, IID_IAAXPropertyMapV1);
    map->mIPropertyMapV2 = AAX_QueryHostInterface<AAX_IACFPropertyMap_V2> (map->mIPropertyMap, IID_IAAXPropertyMapV2);
    map->mIPropertyMapV3 = AAX_QueryHostInterface<AAX_IACFPropertyMap_V3> (map->mIPropertyMap, IID_IAAXPropertyMapV3);

    // The first of these that knows the description host tells the map that the host is new
    // enough to take every stem format.
    for (IACFUnknown* const source : { hostUnknown, static_cast<IACFUnknown*> (factory), static_cast<IACFUnknown*> (map->mIPropertyMapV2),
                                       static_cast<IACFUnknown*> (map->mIPropertyMapV3), static_cast<IACFUnknown*> (map->mIPropertyMap) })
    {
        // Sources are tried in the order host unknown, factory, V2, V3, then the V1 map. The loop
        // stops at the first source that gives the interface and leaves it null if none does.
        map->mIDescriptionHost = AAX_QueryHostInterface<AAX_IACFDescriptionHost> (source, IID_IAAXDescriptionHostV1);

        if (map->mIDescriptionHost != nullptr)
            break;
    }

    // Released only after the loop, because the factory is one of the queried sources.
    factory->Release();
    return map;
}

std::unique_ptr<AAX_VPropertyMap> AAX_VPropertyMap::Acquire (IACFUnknown* propertyMap)
{
    std::unique_ptr<AAX_VPropertyMap> map (new AAX_VPropertyMap());
    // The caller keeps its own reference to propertyMap; the interfaces queried here are released
    // in the destructor.
    map->mIPropertyMap = AAX_QueryHostInterface<AAX_IACFPropertyMap> (propertyMap, IID_IAAXPropertyMapV1);
    map->mIPropertyMapV2 = AAX_QueryHostInterface<AAX_IACFPropertyMap_V2> (propertyMap, IID_IAAXPropertyMapV2);
    map->mIPropertyMapV3 = AAX_QueryHostInterface<AAX_IACFPropertyMap_V3> (propertyMap, IID_IAAXPropertyMapV3);
    map->mIDescriptionHost = AAX_QueryHostInterface<AAX_IACFDescriptionHost> (propertyMap, IID_IAAXDescriptionHostV1);
    return map;
}

AAX_VPropertyMap::AAX_VPropertyMap()
    : mIPropertyMap (nullptr), mIPropertyMapV2 (nullptr), mIPropertyMapV3 (nullptr), mIDescriptionHost (nullptr)
{
}

AAX_VPropertyMap::~AAX_VPropertyMap()
{
    AAX_ReleaseHostInterface (mIDescriptionHost);
    AAX_ReleaseHostInterface (mIPropertyMapV3);
    AAX_ReleaseHostInterface (mIPropertyMapV2);
    AAX_ReleaseHostInterface (mIPropertyMap);
}

AAX_CBoolean AAX_VPropertyMap::GetProperty (AAX_EProperty property, AAX_CPropertyValue* value) const
{
    return mIPropertyMap != nullptr ? mIPropertyMap->GetProperty (property, value) : 0;
}

AAX_CBoolean AAX_VPropertyMap::GetPointerProperty (AAX_EProperty property, const void** value) const
{
    // With version 3 the host answers alone. The local table is read only otherwise, and it is
    // filled only by AddPointerProperty in that same case.
    if (mIPropertyMapV3 != nullptr)
        return mIPropertyMapV3->GetPointerProperty (property, value);

    const auto stored = mLocalPointerProperties.find (property);

    // A null out-pointer and a property that was never stored both give 0 and leave *value
    // unchanged.
    if (value == nullptr || stored == mLocalPointerProperties.end())
        return 0;

    *value = stored->second;
    return 1;
}

AAX_Result AAX_VPropertyMap::AddProperty (AAX_EProperty property, AAX_CPropertyValue value)
{
    if (property == AAX_eProperty_StemFormat)
    {
        // Both halves are always attempted, and the input result wins if it failed. For example,
        // if input fails with E and output succeeds, E is returned, but the output format was
        // still sent to the host.
        const auto inputResult = AddProperty (AAX_eProperty_InputStemFormat, value);
        const auto outputResult = AddProperty (AAX_eProperty_OutputStemFormat, value);
        return inputResult != AAX_SUCCESS ? inputResult : outputResult;
    }

    const bool isStemFormat = property == AAX_eProperty_InputStemFormat || property == AAX_eProperty_OutputStemFormat;

    // Without a description host, a format that such a host cannot take is rejected here and never
    // reaches the host map.
    if (isStemFormat && mIDescriptionHost == nullptr && ! olderHostTakesStemFormat (value))
        return AAX_ERROR_PROPERTY_UNDEFINED;

    // With no host map this gives AAX_ERROR_NULL_OBJECT, even after the stem checks pass.
    return mIPropertyMap != nullptr ? mIPropertyMap->AddProperty (property, value) : AAX_ERROR_NULL_OBJECT;
}

AAX_Result AAX_VPropertyMap::AddPointerProperty (AAX_EProperty property, const char* text)
{
    // Only the pointer is passed on and the text is not copied here; the local table keeps just
    // the pointer, so the text must outlive anyone reading the map.
    return AddPointerProperty (property, static_cast<const void*> (text));
}

AAX_Result AAX_VPropertyMap::AddPointerProperty (AAX_EProperty property, const void* pointer)
{
    if (mIPropertyMapV3 != nullptr)
        return mIPropertyMapV3->AddPointerProperty (property, pointer);

    // Without version 3, only the seven listed properties are accepted; any other gives
    // AAX_ERROR_UNIMPLEMENTED.
    if (! isLocallyStoredPointerProperty (property))
        return AAX_ERROR_UNIMPLEMENTED;

    // Adding the same property again replaces the earlier pointer.
    mLocalPointerProperties[property] = pointer;
    return AAX_SUCCESS;
}

AAX_Result AAX_VPropertyMap::RemoveProperty (AAX_EProperty property)
{
    // Only the host map is changed; entries in mLocalPointerProperties stay.
    return mIPropertyMap != nullptr ? mIPropertyMap->RemoveProperty (property) : AAX_ERROR_NULL_OBJECT;
}

AAX_Result AAX_VPropertyMap::AddPropertyWithIDArray (AAX_EProperty property, const uint32_t* identifiers, uint32_t numIdentifiers)
{
    // ID arrays need version 2; the identifiers and their count pass through unchanged.
    return mIPropertyMapV2 != nullptr ? mIPropertyMapV2->AddPropertyWithIDArray (property, identifiers, numIdentifiers) : AAX_ERROR_UNIMPLEMENTED;
}

AAX_CBoolean AAX_VPropertyMap::GetPropertyWithIDArray (AAX_EProperty property, const uint32_t** identifiers, uint32_t* numIdentifiers) const
{
    return mIPropertyMapV2 != nullptr ? mIPropertyMapV2->GetPropertyWithIDArray (property, identifiers, numIdentifiers) : 0;
}

IACFUnknown* AAX_VPropertyMap::GetIUnknown() const
{
    // The newest interface comes first; with none held, the result is nullptr.
    if (mIPropertyMapV3 != nullptr)
        return mIPropertyMapV3;

    if (mIPropertyMapV2 != nullptr)
        return mIPropertyMapV2;

    return mIPropertyMap;
}
