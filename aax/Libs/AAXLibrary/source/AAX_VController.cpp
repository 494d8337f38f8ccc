/*
 * Implements the controller wrapper as a thin forwarder to the host's controller interfaces. Each
 * method uses the interface version that carries its call. A missing version-1 controller gives
 * AAX_ERROR_NULL_OBJECT, and a missing newer version gives AAX_ERROR_UNIMPLEMENTED, so callers can
 * tell an absent controller from an older host. The four page-table copy methods follow the same
 * path: make an empty host page table through the component factory, have the page-table
 * controller fill it, then wrap it in AAX_VPageTable on success and drop the local reference. The
 * constructor queries every interface once, and the destructor releases them in reverse.
 */
#include "AAX_VController.h"

#include "AAX_Errors.h"
#include "AAX_HostInterfaceQuery.h"
#include "AAX_IACFPageTable.h"
#include "AAX_VPageTable.h"

namespace
{
/** An empty host page table for a copy to land in, or null without a factory or when the
    factory cannot make one: the host is asked anyway. */
IACFUnknown* createEmptyPageTable (IACFComponentFactory* factory)
{
    // The V2 page-table interface is requested here, but callers treat the result only as a plain
    // IACFUnknown passed to the host.
    return factory != nullptr ? AAX_CreateHostObject<AAX_IACFPageTable_V2> (*factory, AAXCompID_PageTable, IID_IAAXPageTableV2) : nullptr;
}

/** The caller's own wrapper of a filled copy, or null when the host failed or had nowhere to
    copy to. The local reference to the table is dropped either way. */
AAX_IPageTable* adoptTableCopy (AAX_Result copyResult, IACFUnknown* table)
{
    // With no table there is nothing to wrap or release, so even a copy result of AAX_SUCCESS
    // yields null here.
    if (table == nullptr)
        return nullptr;

    // The wrapper is built before the release below, so the table is not freed while the wrapper
    // is taking it when the local reference is the only one.
    AAX_IPageTable* copy = copyResult == AAX_SUCCESS ? new AAX_VPageTable (table) : nullptr;
    table->Release();
    return copy;
}
} // namespace

// Each interface is queried independently from the same unknown, so a host may expose V1 and V5
// but not V3. The unknown itself is not stored or retained. The factory starts as null so that a
// throw below leaves it null.
AAX_VController::AAX_VController (IACFUnknown* hostUnknown)
    : mIController (AAX_QueryHostInterface<AAX_IACFController> (hostUnknown, IID_IAAXControllerV1)), mIControllerV2 (AAX_QueryHostInterface<AAX_IACFController_V2> (hostUnknown, IID_IAAXControllerV2)), mIControllerV3 (AAX_QueryHostInterface<AAX_IACFController_V3> (hostUnknown, IID_IAAXControllerV3)), mIControllerV4 (AAX_QueryHostInterface<AAX_IACFController_V4> (hostUnknown, IID_IAAXControllerV4)), mIControllerV5 (AAX_QueryHostInterface<AAX_IACFController_V5> (hostUnknown, IID_IAAXControllerV5)), mIPageTableController (AAX_QueryHostInterface<AAX_IACFPageTableController> (hostUnknown, IID_IAAXPageTableControllerV1)), mIPageTableControllerV2 (AAX_QueryHostInterface<AAX_IACFPageTableController_V2> (hostUnknown, IID_IAAXPageTableControllerV2)), mComponentFactory (nullptr)
{
    // The factory serves only page-table copies, which go on without it.
    try
    {
        mComponentFactory = AAX_QueryComponentFactory (hostUnknown);
    }
    catch (acfResult)
    {
        // A host that claims a factory but gives none: the pointer stays null.
    }
}

// The factory is released first and V1 last, the reverse of the order the constructor acquired
// them.
AAX_VController::~AAX_VController()
{
    AAX_ReleaseHostInterface (mComponentFactory);
    AAX_ReleaseHostInterface (mIPageTableControllerV2);
    AAX_ReleaseHostInterface (mIPageTableController);
    AAX_ReleaseHostInterface (mIControllerV5);
    AAX_ReleaseHostInterface (mIControllerV4);
    AAX_ReleaseHostInterface (mIControllerV3);
    AAX_ReleaseHostInterface (mIControllerV2);
    AAX_ReleaseHostInterface (mIController);
}

// This method and the others through GetNextMIDIPacket depend only on the version-1 controller.
AAX_Result AAX_VController::GetEffectID (AAX_IString* effectID) const
{
    return mIController != nullptr ? mIController->GetEffectID (effectID) : AAX_ERROR_NULL_OBJECT;
}

AAX_Result AAX_VController::GetSampleRate (AAX_CSampleRate* sampleRate) const
{
    return mIController != nullptr ? mIController->GetSampleRate (sampleRate) : AAX_ERROR_NULL_OBJECT;
}

AAX_Result AAX_VController::GetInputStemFormat (AAX_EStemFormat* stemFormat) const
{
    return mIController != nullptr ? mIController->GetInputStemFormat (stemFormat) : AAX_ERROR_NULL_OBJECT;
}

AAX_Result AAX_VController::GetOutputStemFormat (AAX_EStemFormat* stemFormat) const
{
    return mIController != nullptr ? mIController->GetOutputStemFormat (stemFormat) : AAX_ERROR_NULL_OBJECT;
}

AAX_Result AAX_VController::GetSignalLatency (int32_t* samples) const
{
    return mIController != nullptr ? mIController->GetSignalLatency (samples) : AAX_ERROR_NULL_OBJECT;
}

AAX_Result AAX_VController::GetCycleCount (AAX_EProperty whichCycleCount, AAX_CPropertyValue* cycles) const
{
    return mIController != nullptr ? mIController->GetCycleCount (whichCycleCount, cycles) : AAX_ERROR_NULL_OBJECT;
}

AAX_Result AAX_VController::GetTODLocation (int64_t* location) const
{
    return mIController != nullptr ? mIController->GetTODLocation (location) : AAX_ERROR_NULL_OBJECT;
}

AAX_Result AAX_VController::SetSignalLatency (int32_t samples)
{
    return mIController != nullptr ? mIController->SetSignalLatency (samples) : AAX_ERROR_NULL_OBJECT;
}

AAX_Result AAX_VController::SetCycleCount (AAX_EProperty* whichCycleCounts, AAX_CPropertyValue* cycles, int32_t numCycleCounts)
{
    return mIController != nullptr ? mIController->SetCycleCount (whichCycleCounts, cycles, numCycleCounts) : AAX_ERROR_NULL_OBJECT;
}

AAX_Result AAX_VController::PostPacket (AAX_CFieldIndex portID, const void* payload, uint32_t payloadSize)
{
    return mIController != nullptr ? mIController->PostPacket (portID, payload, payloadSize) : AAX_ERROR_NULL_OBJECT;
}

// The payload-free overload sends null data with size 0 through the same V2 call as the
// three-argument form.
AAX_Result AAX_VController::SendNotification (AAX_CTypeID type)
{
    return mIControllerV2 != nullptr ? mIControllerV2->SendNotification (type, nullptr, 0) : AAX_ERROR_UNIMPLEMENTED;
}

AAX_Result AAX_VController::SendNotification (AAX_CTypeID type, const void* data, uint32_t size)
{
    return mIControllerV2 != nullptr ? mIControllerV2->SendNotification (type, data, size) : AAX_ERROR_UNIMPLEMENTED;
}

AAX_Result AAX_VController::GetCurrentMeterValue (AAX_CTypeID meterID, float* value) const
{
    return mIController != nullptr ? mIController->GetCurrentMeterValue (meterID, value) : AAX_ERROR_NULL_OBJECT;
}

AAX_Result AAX_VController::GetMeterPeakValue (AAX_CTypeID meterID, float* value) const
{
    return mIController != nullptr ? mIController->GetMeterPeakValue (meterID, value) : AAX_ERROR_NULL_OBJECT;
}

AAX_Result AAX_VController::ClearMeterPeakValue (AAX_CTypeID meterID) const
{
    return mIController != nullptr ? mIController->ClearMeterPeakValue (meterID) : AAX_ERROR_NULL_OBJECT;
}

AAX_Result AAX_VController::GetMeterCount (uint32_t* numMeters) const
{
    return mIController != nullptr ? mIController->GetMeterCount (numMeters) : AAX_ERROR_NULL_OBJECT;
}

AAX_Result AAX_VController::GetMeterClipped (AAX_CTypeID meterID, AAX_CBoolean* clipped) const
{
    return mIController != nullptr ? mIController->GetMeterClipped (meterID, clipped) : AAX_ERROR_NULL_OBJECT;
}

AAX_Result AAX_VController::ClearMeterClipped (AAX_CTypeID meterID) const
{
    return mIController != nullptr ? mIController->ClearMeterClipped (meterID) : AAX_ERROR_NULL_OBJECT;
}

AAX_Result AAX_VController::GetNextMIDIPacket (AAX_CFieldIndex* portID, void* packet)
{
    return mIController != nullptr ? mIController->GetNextMIDIPacket (portID, packet) : AAX_ERROR_NULL_OBJECT;
}

// The methods from here on return AAX_ERROR_UNIMPLEMENTED rather than AAX_ERROR_NULL_OBJECT,
// because the missing piece is a newer host version.
AAX_Result AAX_VController::GetHybridSignalLatency (int32_t* samples) const
{
    return mIControllerV2 != nullptr ? mIControllerV2->GetHybridSignalLatency (samples) : AAX_ERROR_UNIMPLEMENTED;
}

// This is the only getter that writes its out-parameter when the interface is missing; every other
// getter leaves it untouched.
AAX_Result AAX_VController::GetCurrentAutomationTimestamp (int64_t* timestamp) const
{
    if (mIControllerV2 != nullptr)
        return mIControllerV2->GetCurrentAutomationTimestamp (timestamp);

    // Callers may read the timestamp without checking the result.
    if (timestamp != nullptr)
        *timestamp = 0;

    return AAX_ERROR_UNIMPLEMENTED;
}

AAX_Result AAX_VController::GetHostName (AAX_IString* name) const
{
    return mIControllerV2 != nullptr ? mIControllerV2->GetHostName (name) : AAX_ERROR_UNIMPLEMENTED;
}

// Version 3 carries the target platform and the AudioSuite flag.
AAX_Result AAX_VController::GetPlugInTargetPlatform (int32_t* targetPlatform) const
{
    return mIControllerV3 != nullptr ? mIControllerV3->GetPlugInTargetPlatform (targetPlatform) : AAX_ERROR_UNIMPLEMENTED;
}

AAX_Result AAX_VController::GetIsAudioSuite (AAX_CBoolean* isAudioSuite) const
{
    return mIControllerV3 != nullptr ? mIControllerV3->GetIsAudioSuite (isAudioSuite) : AAX_ERROR_UNIMPLEMENTED;
}

// Version 4 carries only the maximum buffer length.
AAX_Result AAX_VController::GetMaxBufferLength (int32_t* bufferLength) const
{
    return mIControllerV4 != nullptr ? mIControllerV4->GetMaxBufferLength (bufferLength) : AAX_ERROR_UNIMPLEMENTED;
}

// Version 5 carries the host language and host time.
AAX_Result AAX_VController::GetHostLanguage (int32_t* language) const
{
    return mIControllerV5 != nullptr ? mIControllerV5->GetHostLanguage (language) : AAX_ERROR_UNIMPLEMENTED;
}

AAX_Result AAX_VController::GetHostTimeInfo (int64_t* hostTime) const
{
    return mIControllerV5 != nullptr ? mIControllerV5->GetHostTimeInfo (hostTime) : AAX_ERROR_UNIMPLEMENTED;
}

// The host fills a table the caller supplies, so the empty table is made before the copy call. The
// result is a new object the caller owns. Trace with no factory: the table is null, the host is
// still called with null, and adoptTableCopy returns null whatever the host answers.
AAX_IPageTable* AAX_VController::CreateTableCopyForEffect (AAX_CPropertyValue manufacturerID, AAX_CPropertyValue productID, AAX_CPropertyValue plugInID,
                                                           uint32_t tableType, int32_t tablePageSize) const
{
    // This check comes before any table exists, so an early return has nothing to release.
    if (mIPageTableController == nullptr)
        return nullptr;

    IACFUnknown* table = createEmptyPageTable (mComponentFactory);
    return adoptTableCopy (mIPageTableController->CopyTableForEffect (manufacturerID, productID, plugInID, tableType, tablePageSize, table), table);
}

// Uses the same version-1 page-table controller as the effect copy, but selects the table by
// effect ID string and layout name.
AAX_IPageTable* AAX_VController::CreateTableCopyForLayout (const char* effectID, const char* layoutName,
                                                           uint32_t tableType, int32_t tablePageSize) const
{
    if (mIPageTableController == nullptr)
        return nullptr;

    IACFUnknown* table = createEmptyPageTable (mComponentFactory);
    return adoptTableCopy (mIPageTableController->CopyTableOfLayoutForEffect (effectID, layoutName, tableType, tablePageSize, table), table);
}

// Both file-based copies need the version-2 page-table controller; a host with only version 1 gets
// null here even though it can copy by effect.
AAX_IPageTable* AAX_VController::CreateTableCopyForEffectFromFile (const char* pageTableFilePath, AAX_CPropertyValue manufacturerID, AAX_CPropertyValue productID,
                                                                   AAX_CPropertyValue plugInID, uint32_t tableType, int32_t tablePageSize) const
{
    if (mIPageTableControllerV2 == nullptr)
        return nullptr;

    IACFUnknown* table = createEmptyPageTable (mComponentFactory);
    return adoptTableCopy (mIPageTableControllerV2->CopyTableForEffectFromFile (pageTableFilePath, manufacturerID, productID, plugInID, tableType, tablePageSize, table), table);
}

// Selects the table by file path and layout name alone, with no effect ID.
AAX_IPageTable* AAX_VController::CreateTableCopyForLayoutFromFile (const char* pageTableFilePath, const char* layoutName,
                                                                   uint32_t tableType, int32_t tablePageSize) const
{
    if (mIPageTableControllerV2 == nullptr)
        return nullptr;

    IACFUnknown* table = createEmptyPageTable (mComponentFactory);
    return adoptTableCopy (mIPageTableControllerV2->CopyTableOfLayoutFromFile (pageTableFilePath, layoutName, tableType, tablePageSize, table), table);
}
