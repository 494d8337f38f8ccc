/*
 * Declares the controller wrapper; every method is defined in AAX_VController.cpp as a forward to
 * one of the private interface pointers. Each pointer is set once in the constructor and released
 * in the destructor, so a pointer that starts null stays null for the wrapper's life. Copying is
 * disabled to keep exactly one owner per reference.
 */
#pragma once

#include "AAX_IACFController.h"
#include "AAX_IController.h"
#include "IACFComponentFactory.h"

/** The controller wrapper of one effect-parameters or GUI object, over the host unknown it was
    given at Initialize(): five controller versions, two page-table-controller versions and the
    host's component factory, each holding one reference or null. */
class AAX_VController : public AAX_IController
{
public:
    /* Only queries hostUnknown for interfaces; it neither stores it nor adds a reference to it. */
    explicit AAX_VController (IACFUnknown* hostUnknown);
    ~AAX_VController() override;

    AAX_Result GetEffectID (AAX_IString* effectID) const override;
    AAX_Result GetSampleRate (AAX_CSampleRate* sampleRate) const override;
    AAX_Result GetInputStemFormat (AAX_EStemFormat* stemFormat) const override;
    AAX_Result GetOutputStemFormat (AAX_EStemFormat* stemFormat) const override;
    AAX_Result GetSignalLatency (int32_t* samples) const override;
    AAX_Result GetCycleCount (AAX_EProperty whichCycleCount, AAX_CPropertyValue* cycles) const override;
    AAX_Result GetTODLocation (int64_t* location) const override;
    AAX_Result SetSignalLatency (int32_t samples) override;
    AAX_Result SetCycleCount (AAX_EProperty* whichCycleCounts, AAX_CPropertyValue* cycles, int32_t numCycleCounts) override;
    AAX_Result PostPacket (AAX_CFieldIndex portID, const void* payload, uint32_t payloadSize) override;
    AAX_Result SendNotification (AAX_CTypeID type) override;
    AAX_Result SendNotification (AAX_CTypeID type, const void* data, uint32_t size) override;
    AAX_Result GetCurrentMeterValue (AAX_CTypeID meterID, float* value) const override;
    AAX_Result GetMeterPeakValue (AAX_CTypeID meterID, float* value) const override;
    AAX_Result ClearMeterPeakValue (AAX_CTypeID meterID) const override;
    AAX_Result GetMeterCount (uint32_t* numMeters) const override;
    AAX_Result GetMeterClipped (AAX_CTypeID meterID, AAX_CBoolean* clipped) const override;
    AAX_Result ClearMeterClipped (AAX_CTypeID meterID) const override;
    AAX_Result GetNextMIDIPacket (AAX_CFieldIndex* portID, void* packet) override;
    AAX_Result GetHybridSignalLatency (int32_t* samples) const override;
    AAX_Result GetCurrentAutomationTimestamp (int64_t* timestamp) const override;
    AAX_Result GetHostName (AAX_IString* name) const override;
    AAX_Result GetPlugInTargetPlatform (int32_t* targetPlatform) const override;
    AAX_Result GetIsAudioSuite (AAX_CBoolean* isAudioSuite) const override;
    AAX_Result GetMaxBufferLength (int32_t* bufferLength) const override;
    AAX_Result GetHostLanguage (int32_t* language) const override;
    AAX_Result GetHostTimeInfo (int64_t* hostTime) const override;
    AAX_IPageTable* CreateTableCopyForEffect (AAX_CPropertyValue manufacturerID, AAX_CPropertyValue productID, AAX_CPropertyValue plugInID,
                                              uint32_t tableType, int32_t tablePageSize) const override;
    AAX_IPageTable* CreateTableCopyForLayout (const char* effectID, const char* layoutName,
                                              uint32_t tableType, int32_t tablePageSize) const override;
    AAX_IPageTable* CreateTableCopyForEffectFromFile (const char* pageTableFilePath, AAX_CPropertyValue manufacturerID, AAX_CPropertyValue productID,
                                                      AAX_CPropertyValue plugInID, uint32_t tableType, int32_t tablePageSize) const override;
    AAX_IPageTable* CreateTableCopyForLayoutFromFile (const char* pageTableFilePath, const char* layoutName,
                                                      uint32_t tableType, int32_t tablePageSize) const override;

private:
    /* When null, every basic getter and setter, meter, packet and MIDI call returns
       AAX_ERROR_NULL_OBJECT. */
    AAX_IACFController* mIController;
    /* Serves notifications, hybrid latency, the automation timestamp and the host name. */
    AAX_IACFController_V2* mIControllerV2;
    /* Serves the target platform and the AudioSuite flag. */
    AAX_IACFController_V3* mIControllerV3;
    /* Serves the maximum buffer length. */
    AAX_IACFController_V4* mIControllerV4;
    /* Serves the host language and host time. */
    AAX_IACFController_V5* mIControllerV5;
    /* Required by the by-effect and by-layout table copies. */
    AAX_IACFPageTableController* mIPageTableController;
    /* Required by the two file-based table copies. */
    AAX_IACFPageTableController_V2* mIPageTableControllerV2;
    /* Used only to make empty page tables; it stays null when the host gives none or throws. */
    IACFComponentFactory* mComponentFactory;

    /* The destructor releases each pointer, so a copy would release every reference twice. */
    AAX_VController (const AAX_VController&) = delete;
    AAX_VController& operator= (const AAX_VController&) = delete;
};
