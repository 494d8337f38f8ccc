/*
 * Wraps the host's component descriptor, made through the host's factory, and queries its
 * version-2 and version-3 interfaces from it when they are offered. Most calls forward to the
 * version-1 interface and answer AAX_ERROR_NULL_OBJECT without it, while shared data needs version
 * 2. Property maps made here are owned by the wrapper. AddProcessProc hands a whole property map
 * to version 3 when it is present; otherwise it rebuilds the registration by hand from the map's
 * properties, as a native procedure and a TI procedure.
 */
#include "AAX_VComponentDescriptor.h"

#include "AAX_Assert.h"
#include "AAX_Errors.h"
#include "AAX_HostInterfaceQuery.h"
#include "AAX_VPropertyMap.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace
{
// The property identifiers a duplicated map copies.
constexpr int32_t firstCopiedProperty = 10;
// Copying walks every identifier from 10 through 401, both included, so 392 ids are tried.
constexpr int32_t lastCopiedProperty = 401;

/** A pointer property's value, or null when the map lacks it; a missing procedure is traced. */
const void* pointerProperty (const AAX_IPropertyMap& properties, AAX_EProperty property, const char* missingTrace = nullptr)
{
    const void* value = nullptr;

    // A missing optional procedure is not traced; only callers that pass a name get a trace.
    if (! properties.GetPointerProperty (property, &value) && missingTrace != nullptr)
        AAX_Trace (AAX_eTracePriority_Exception, "AAX_VComponentDescriptor: ManuallyAddProcessProcs() - no value found for %s", missingTrace);

    return value;
}

// Only presence counts; the value read is discarded.
bool hasProperty (const AAX_IPropertyMap& properties, AAX_EProperty property)
{
    AAX_CPropertyValue ignored = 0;
    return properties.GetProperty (property, &ignored) != 0;
}

/** A procedure kept as a pointer property, as the function it is. */
template<typename Function>
Function asFunction (const void* pointer)
{
    // Goes through an integer, because converting a data pointer straight to a function pointer is
    // only conditionally supported in C++.
    return reinterpret_cast<Function> (reinterpret_cast<std::uintptr_t> (pointer));
}
} // namespace

// Versions 2 and 3 are queried from the created descriptor, so both stay null when it is null. The
// host reference is added last, once every member exists.
AAX_VComponentDescriptor::AAX_VComponentDescriptor (IACFUnknown* hostUnknown)
    : mHostUnknown (hostUnknown), mIComponentDescriptor (AAX_CreateHostObject<AAX_IACFComponentDescriptor> (hostUnknown, AAXCompID_ComponentDescriptor, IID_IAAXComponentDescriptorV1)), mIComponentDescriptorV2 (AAX_QueryHostInterface<AAX_IACFComponentDescriptor_V2> (mIComponentDescriptor, IID_IAAXComponentDescriptorV2)), mIComponentDescriptorV3 (AAX_QueryHostInterface<AAX_IACFComponentDescriptor_V3> (mIComponentDescriptor, IID_IAAXComponentDescriptorV3))
{
    AAX_AddHostReference (mHostUnknown);
}

AAX_VComponentDescriptor::~AAX_VComponentDescriptor()
{
    // Owned maps go first, then the interfaces from the newest version down, and the host object
    // last.
    mPropertyMaps.clear();
    AAX_ReleaseHostInterface (mIComponentDescriptorV3);
    AAX_ReleaseHostInterface (mIComponentDescriptorV2);
    AAX_ReleaseHostInterface (mIComponentDescriptor);
    AAX_ReleaseHostInterface (mHostUnknown);
}

AAX_Result AAX_VComponentDescriptor::Clear()
{
    return mIComponentDescriptor != nullptr ? mIComponentDescriptor->Clear() : AAX_ERROR_NULL_OBJECT;
}

AAX_Result AAX_VComponentDescriptor::AddAudioIn (AAX_CFieldIndex fieldIndex)
{
    return mIComponentDescriptor != nullptr ? mIComponentDescriptor->AddAudioIn (fieldIndex) : AAX_ERROR_NULL_OBJECT;
}

AAX_Result AAX_VComponentDescriptor::AddAudioOut (AAX_CFieldIndex fieldIndex)
{
    return mIComponentDescriptor != nullptr ? mIComponentDescriptor->AddAudioOut (fieldIndex) : AAX_ERROR_NULL_OBJECT;
}

AAX_Result AAX_VComponentDescriptor::AddAudioBufferLength (AAX_CFieldIndex fieldIndex)
{
    return mIComponentDescriptor != nullptr ? mIComponentDescriptor->AddAudioBufferLength (fieldIndex) : AAX_ERROR_NULL_OBJECT;
}

AAX_Result AAX_VComponentDescriptor::AddSampleRate (AAX_CFieldIndex fieldIndex)
{
    return mIComponentDescriptor != nullptr ? mIComponentDescriptor->AddSampleRate (fieldIndex) : AAX_ERROR_NULL_OBJECT;
}

AAX_Result AAX_VComponentDescriptor::AddClock (AAX_CFieldIndex fieldIndex)
{
    return mIComponentDescriptor != nullptr ? mIComponentDescriptor->AddClock (fieldIndex) : AAX_ERROR_NULL_OBJECT;
}

AAX_Result AAX_VComponentDescriptor::AddSideChainIn (AAX_CFieldIndex fieldIndex)
{
    return mIComponentDescriptor != nullptr ? mIComponentDescriptor->AddSideChainIn (fieldIndex) : AAX_ERROR_NULL_OBJECT;
}

AAX_Result AAX_VComponentDescriptor::AddAuxOutputStem (AAX_CFieldIndex fieldIndex, int32_t stemFormat, const char* name)
{
    return mIComponentDescriptor != nullptr ? mIComponentDescriptor->AddAuxOutputStem (fieldIndex, stemFormat, name) : AAX_ERROR_NULL_OBJECT;
}

AAX_Result AAX_VComponentDescriptor::AddMeters (AAX_CFieldIndex fieldIndex, const AAX_CTypeID* meterIDs, uint32_t numMeters)
{
    return mIComponentDescriptor != nullptr ? mIComponentDescriptor->AddMeters (fieldIndex, meterIDs, numMeters) : AAX_ERROR_NULL_OBJECT;
}

AAX_Result AAX_VComponentDescriptor::AddMIDINode (AAX_CFieldIndex fieldIndex, AAX_EMIDINodeType nodeType, const char* name, uint32_t channelMask)
{
    return mIComponentDescriptor != nullptr ? mIComponentDescriptor->AddMIDINode (fieldIndex, nodeType, name, channelMask) : AAX_ERROR_NULL_OBJECT;
}

AAX_Result AAX_VComponentDescriptor::AddSharedData (AAX_CFieldIndex fieldIndex, uint32_t dataSize)
{
    // Only version 2 offers shared data; without it the call reports AAX_ERROR_UNIMPLEMENTED
    // rather than a null object.
    return mIComponentDescriptorV2 != nullptr ? mIComponentDescriptorV2->AddSharedData (fieldIndex, dataSize) : AAX_ERROR_UNIMPLEMENTED;
}

AAX_Result AAX_VComponentDescriptor::AddTemporaryData (AAX_CFieldIndex fieldIndex, uint32_t dataSize)
{
    return mIComponentDescriptor != nullptr ? mIComponentDescriptor->AddTemporaryData (fieldIndex, dataSize) : AAX_ERROR_NULL_OBJECT;
}

AAX_Result AAX_VComponentDescriptor::AddPrivateData (AAX_CFieldIndex fieldIndex, int32_t dataSize)
{
    return mIComponentDescriptor != nullptr ? mIComponentDescriptor->AddPrivateData (fieldIndex, dataSize) : AAX_ERROR_NULL_OBJECT;
}

AAX_Result AAX_VComponentDescriptor::AddDataInPort (AAX_CFieldIndex fieldIndex, uint32_t packetSize)
{
    return mIComponentDescriptor != nullptr ? mIComponentDescriptor->AddDataInPort (fieldIndex, packetSize) : AAX_ERROR_NULL_OBJECT;
}

AAX_Result AAX_VComponentDescriptor::AddReservedField (AAX_CFieldIndex fieldIndex, uint32_t fieldType)
{
    return mIComponentDescriptor != nullptr ? mIComponentDescriptor->AddReservedField (fieldIndex, fieldType) : AAX_ERROR_NULL_OBJECT;
}

AAX_IPropertyMap* AAX_VComponentDescriptor::NewPropertyMap()
{
    mPropertyMaps.push_back (AAX_VPropertyMap::Create (mHostUnknown));
    return mPropertyMaps.back().get();
}

AAX_IPropertyMap* AAX_VComponentDescriptor::DuplicatePropertyMap (AAX_IPropertyMap* source)
{
    // The copy is made even for a null source, which gives an empty map.
    AAX_IPropertyMap* const copy = NewPropertyMap();

    for (int32_t id = firstCopiedProperty; source != nullptr && id <= lastCopiedProperty; ++id)
    {
        const auto property = static_cast<AAX_EProperty> (id);
        AAX_CPropertyValue value = 0;
        const void* pointer = nullptr;

        // A plain value is preferred over a pointer when the source answers both for one id; ids
        // that answer neither are skipped.
        if (source->GetProperty (property, &value))
            copy->AddProperty (property, value);
        else if (source->GetPointerProperty (property, &pointer))
            copy->AddPointerProperty (property, pointer);
    }

    return copy;
}

AAX_Result AAX_VComponentDescriptor::AddProcessProc_Native (AAX_CProcessProc processProc, AAX_IPropertyMap* properties, AAX_CInstanceInitProc instanceInitProc,
                                                            AAX_CBackgroundProc backgroundProc, AAX_CSelector* procID)
{
    if (mIComponentDescriptor == nullptr)
        return AAX_ERROR_NULL_OBJECT;

    return mIComponentDescriptor->AddProcessProc_Native (processProc, AAX_HostInterfaceOf (properties), instanceInitProc, backgroundProc, procID);
}

AAX_Result AAX_VComponentDescriptor::AddProcessProc_TI (const char* dllFileName, const char* processProcSymbol, AAX_IPropertyMap* properties,
                                                        const char* instanceInitProcSymbol, const char* backgroundProcSymbol, AAX_CSelector* procID)
{
    if (mIComponentDescriptor == nullptr)
        return AAX_ERROR_NULL_OBJECT;

    return mIComponentDescriptor->AddProcessProc_TI (dllFileName, processProcSymbol, AAX_HostInterfaceOf (properties), instanceInitProcSymbol, backgroundProcSymbol, procID);
}

AAX_Result AAX_VComponentDescriptor::AddProcessProc (AAX_IPropertyMap* properties, AAX_CSelector* procIDs, int32_t procIDsSize)
{
    // Version 3 receives the map's host interface directly, including when the map is null.
    if (mIComponentDescriptorV3 != nullptr)
        return mIComponentDescriptorV3->AddProcessProc (AAX_HostInterfaceOf (properties), procIDs, procIDsSize);

    // The manual path needs both the version-1 interface and a map to read; otherwise this answers
    // AAX_ERROR_NULL_OBJECT.
    if (mIComponentDescriptor != nullptr && properties != nullptr)
        return ManuallyAddProcessProcs (*properties, procIDs, procIDsSize);

    return AAX_ERROR_NULL_OBJECT;
}

IACFUnknown* AAX_VComponentDescriptor::GetIUnknown() const
{
    return mIComponentDescriptor;
}

AAX_Result AAX_VComponentDescriptor::ManuallyAddProcessProcs (AAX_IPropertyMap& properties, AAX_CSelector* procIDs, int32_t procIDsSize)
{
    std::vector<AAX_CSelector> registered;

    // A native or AudioSuite plug-in id asks for one native procedure, and a TI id below adds a
    // second, so at most two identifiers are collected.
    if (hasProperty (properties, AAX_eProperty_PlugInID_Native) || hasProperty (properties, AAX_eProperty_PlugInID_AudioSuite))
    {
        // Only the process procedure is traced when missing; it is still passed on as null.
        const void* const processProc = pointerProperty (properties, AAX_eProperty_NativeProcessProc, "AAX_eProperty_NativeProcessProc");
        const void* const instanceInitProc = pointerProperty (properties, AAX_eProperty_NativeInstanceInitProc);
        const void* const backgroundProc = pointerProperty (properties, AAX_eProperty_NativeBackgroundProc);

        // Older hosts take no buffer length with the procedure: register a copy without it.
        AAX_IPropertyMap* chosen = &properties;

        if (hasProperty (properties, AAX_eProperty_NativeAudioBufferLength))
        {
            AAX_IPropertyMap* const copy = DuplicatePropertyMap (&properties);

            // If the copy has no host map behind it, the original map, buffer length included, is
            // registered instead.
            if (copy->GetIUnknown() != nullptr)
            {
                const bool gotPropertySuccess = hasProperty (*copy, AAX_eProperty_NativeAudioBufferLength);
                AAX_ASSERT_AT_LINE (100, 0 != gotPropertySuccess);

                if (gotPropertySuccess)
                {
                    const AAX_Result removeNativeAudioBufferLengthResult = copy->RemoveProperty (AAX_eProperty_NativeAudioBufferLength);
                    AAX_ASSERT_AT_LINE (104, AAX_SUCCESS == removeNativeAudioBufferLengthResult);
                    // The copy is chosen only after its buffer-length property is removed; when
                    // the check fails the original map is kept.
                    chosen = copy;
                }
            }
        }

        AAX_CSelector procID = 0;
        // Each stored pointer is turned back into its function type; a missing one goes as a null
        // function.
        const auto result = AddProcessProc_Native (asFunction<AAX_CProcessProc> (processProc), chosen, asFunction<AAX_CInstanceInitProc> (instanceInitProc),
                                                   asFunction<AAX_CBackgroundProc> (backgroundProc), &procID);

        // A failure ends the registration before the TI procedure is tried, and procIDs is left
        // unwritten.
        if (result != AAX_SUCCESS)
            return result;

        registered.push_back (procID);
    }

    if (hasProperty (properties, AAX_eProperty_PlugInID_TI))
    {
        // The DLL name and process symbol are traced when missing; the init and background symbols
        // are optional and may go as null.
        const auto* const dllFileName = static_cast<const char*> (pointerProperty (properties, AAX_eProperty_TIDLLFileName, "AAX_eProperty_TIDLLFileName"));
        const auto* const processProc = static_cast<const char*> (pointerProperty (properties, AAX_eProperty_TIProcessProc, "AAX_eProperty_TIProcessProc"));
        const auto* const instanceInitProc = static_cast<const char*> (pointerProperty (properties, AAX_eProperty_TIInstanceInitProc));
        const auto* const backgroundProc = static_cast<const char*> (pointerProperty (properties, AAX_eProperty_TIBackgroundProc));

        AAX_CSelector procID = 0;
        // The TI procedure is registered with the original map, buffer length included.
        const auto result = AddProcessProc_TI (dllFileName, processProc, &properties, instanceInitProc, backgroundProc, &procID);

        if (result != AAX_SUCCESS)
            return result;

        registered.push_back (procID);
    }

    // A null output array means the caller wants no identifiers; the registrations already made
    // still stand.
    if (procIDs == nullptr)
        return AAX_SUCCESS;

    // The identifiers and the 0 that ends them must all fit.
    if (static_cast<int64_t> (registered.size()) >= procIDsSize)
        return AAX_ERROR_ARGUMENT_BUFFER_OVERFLOW;

    // With both a native and a TI procedure registered, procIDsSize must be at least 3, giving
    // [native, TI, 0]. A size of 2 returns AAX_ERROR_ARGUMENT_BUFFER_OVERFLOW even though both are
    // registered.
    std::copy (registered.begin(), registered.end(), procIDs);
    procIDs[registered.size()] = 0;
    return AAX_SUCCESS;
}
