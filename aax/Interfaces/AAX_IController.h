/*
 * Declares the library-side interface through which the plug-in queries and drives the host for
 * one effect instance. Const getters write their results through out-pointers and return an
 * AAX_Result. Setters and posts send values to the host, and the page-table factories hand back
 * new objects. It derives from no ACF interface and has a virtual destructor, so it is a plain C++
 * interface that can be deleted through a base pointer.
 */
#pragma once

#include "AAX.h"
#include "AAX_Enums.h"

// Only pointers to these types appear here, so forward declarations are enough.
class AAX_IPageTable;
class AAX_IString;

/** The host's controller of one effect instance, as the library and the plug-in reach it.
    Operations whose host version is missing return a fixed result instead. */
class AAX_IController
{
public:
    virtual ~AAX_IController() = default;

    virtual AAX_Result GetEffectID (AAX_IString* effectID) const = 0;
    virtual AAX_Result GetSampleRate (AAX_CSampleRate* sampleRate) const = 0;
    virtual AAX_Result GetInputStemFormat (AAX_EStemFormat* stemFormat) const = 0;
    virtual AAX_Result GetOutputStemFormat (AAX_EStemFormat* stemFormat) const = 0;
    // Pairs with SetSignalLatency; both count in samples.
    virtual AAX_Result GetSignalLatency (int32_t* samples) const = 0;
    virtual AAX_Result GetCycleCount (AAX_EProperty whichCycleCount, AAX_CPropertyValue* cycles) const = 0;
    virtual AAX_Result GetTODLocation (int64_t* location) const = 0;
    virtual AAX_Result SetSignalLatency (int32_t samples) = 0;
    // whichCycleCounts and cycles are parallel arrays of numCycleCounts entries:
    // whichCycleCounts[i] names the count that cycles[i] sets.
    virtual AAX_Result SetCycleCount (AAX_EProperty* whichCycleCounts, AAX_CPropertyValue* cycles, int32_t numCycleCounts) = 0;
    // Sends payloadSize bytes from payload to the data port at field index portID.
    virtual AAX_Result PostPacket (AAX_CFieldIndex portID, const void* payload, uint32_t payloadSize) = 0;

    // The notification without data comes first in the slots (see AAX_MSVC_OVERLOAD_ORDER).
#if AAX_MSVC_OVERLOAD_ORDER
    virtual AAX_Result SendNotification (AAX_CTypeID type, const void* data, uint32_t size) = 0;
    virtual AAX_Result SendNotification (AAX_CTypeID type) = 0;
#else
    virtual AAX_Result SendNotification (AAX_CTypeID type) = 0;
    virtual AAX_Result SendNotification (AAX_CTypeID type, const void* data, uint32_t size) = 0;
#endif

    // Meters are addressed by AAX_CTypeID; even the clearing methods below are const.
    virtual AAX_Result GetCurrentMeterValue (AAX_CTypeID meterID, float* value) const = 0;
    virtual AAX_Result GetMeterPeakValue (AAX_CTypeID meterID, float* value) const = 0;
    virtual AAX_Result ClearMeterPeakValue (AAX_CTypeID meterID) const = 0;
    virtual AAX_Result GetMeterCount (uint32_t* numMeters) const = 0;
    virtual AAX_Result GetMeterClipped (AAX_CTypeID meterID, AAX_CBoolean* clipped) const = 0;
    virtual AAX_Result ClearMeterClipped (AAX_CTypeID meterID) const = 0;
    // Writes a port field index and a packet through its two out-pointers.
    virtual AAX_Result GetNextMIDIPacket (AAX_CFieldIndex* portID, void* packet) = 0;
    virtual AAX_Result GetHybridSignalLatency (int32_t* samples) const = 0;
    virtual AAX_Result GetCurrentAutomationTimestamp (int64_t* timestamp) const = 0;
    virtual AAX_Result GetHostName (AAX_IString* name) const = 0;
    virtual AAX_Result GetPlugInTargetPlatform (int32_t* targetPlatform) const = 0;
    virtual AAX_Result GetIsAudioSuite (AAX_CBoolean* isAudioSuite) const = 0;
    virtual AAX_Result GetMaxBufferLength (int32_t* bufferLength) const = 0;
    virtual AAX_Result GetHostLanguage (int32_t* language) const = 0;
    virtual AAX_Result GetHostTimeInfo (int64_t* hostTime) const = 0;

    /** Copies of the host's page tables, owned by the caller; null when the host has none. */
    virtual AAX_IPageTable* CreateTableCopyForEffect (AAX_CPropertyValue manufacturerID, AAX_CPropertyValue productID, AAX_CPropertyValue plugInID,
                                                      uint32_t tableType, int32_t tablePageSize) const = 0;
    // Like CreateTableCopyForEffect, but selects the table by effect identifier and layout name
    // instead of the three property values.
    virtual AAX_IPageTable* CreateTableCopyForLayout (const char* effectID, const char* layoutName,
                                                      uint32_t tableType, int32_t tablePageSize) const = 0;
    // The FromFile variants take the same selectors plus the path of a page-table file to read
    // from.
    virtual AAX_IPageTable* CreateTableCopyForEffectFromFile (const char* pageTableFilePath, AAX_CPropertyValue manufacturerID, AAX_CPropertyValue productID,
                                                              AAX_CPropertyValue plugInID, uint32_t tableType, int32_t tablePageSize) const = 0;
    virtual AAX_IPageTable* CreateTableCopyForLayoutFromFile (const char* pageTableFilePath, const char* layoutName,
                                                              uint32_t tableType, int32_t tablePageSize) const = 0;
};
