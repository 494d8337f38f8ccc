/*
 * Declares the host's descriptor of an algorithm component in three versions, each extending the
 * last, so an object of a later version also offers every earlier slot. Version 1 fills slots 3 to
 * 18, version 2 adds slot 19 and version 3 slot 20. Alongside are the native callback types the
 * descriptor takes, the identifiers of the three versions and the class identifier under which the
 * host's factory creates a descriptor. Most calls register one context field by its
 * AAX_CFieldIndex.
 */
#pragma once

#include "AAX.h"
#include "AAX_Enums.h"

/** A native algorithm's process procedure, over the contexts of several instances. */
using AAX_CProcessProc = void (AAX_CALLBACK*) (void* const instancesBegin[], const void* const instancesEnd);

/** Called when an instance's context is created or destroyed. */
using AAX_CInstanceInitProc = int32_t (AAX_CALLBACK*) (const void* instanceContext, int32_t action);

/** Called by the host in the background. */
using AAX_CBackgroundProc = int32_t (AAX_CALLBACK*)();

/** The host's descriptor of one algorithm component, version 1: slots 3 to 18. */
class AAX_IACFComponentDescriptor : public IACFUnknown
{
public:
    /* Slot 3, the first after IACFUnknown's three; declaration order fixes every slot number down
       to AddPrivateData at 18. */
    virtual AAX_Result Clear() = 0;
    virtual AAX_Result AddReservedField (AAX_CFieldIndex fieldIndex, uint32_t fieldType) = 0;
    virtual AAX_Result AddAudioIn (AAX_CFieldIndex fieldIndex) = 0;
    virtual AAX_Result AddAudioOut (AAX_CFieldIndex fieldIndex) = 0;
    virtual AAX_Result AddAudioBufferLength (AAX_CFieldIndex fieldIndex) = 0;
    virtual AAX_Result AddSampleRate (AAX_CFieldIndex fieldIndex) = 0;
    virtual AAX_Result AddClock (AAX_CFieldIndex fieldIndex) = 0;
    virtual AAX_Result AddSideChainIn (AAX_CFieldIndex fieldIndex) = 0;
    /* stemFormat is packed as AAX_STEM_FORMAT builds it: AAX_eStemFormat_Stereo is (1 << 16) | 2 =
       65538, index 1 with 2 channels. */
    virtual AAX_Result AddAuxOutputStem (AAX_CFieldIndex fieldIndex, int32_t stemFormat, const char* name) = 0;
    /* meterIDs points at numMeters identifiers, so a count of 0 names none. */
    virtual AAX_Result AddMeters (AAX_CFieldIndex fieldIndex, const AAX_CTypeID* meterIDs, uint32_t numMeters) = 0;
    /* nodeType is one of the four AAX_EMIDINodeType kinds; the mask is a plain 32-bit value. */
    virtual AAX_Result AddMIDINode (AAX_CFieldIndex fieldIndex, AAX_EMIDINodeType nodeType, const char* name, uint32_t channelMask) = 0;
    virtual AAX_Result AddTemporaryData (AAX_CFieldIndex fieldIndex, uint32_t dataSize) = 0;
    virtual AAX_Result AddDataInPort (AAX_CFieldIndex fieldIndex, uint32_t packetSize) = 0;
    /* Slot 16 takes the procedures as pointers of the three callback types declared above; the
       selector is written through procID. */
    virtual AAX_Result AddProcessProc_Native (AAX_CProcessProc processProc, IACFUnknown* properties, AAX_CInstanceInitProc instanceInitProc,
                                              AAX_CBackgroundProc backgroundProc, AAX_CSelector* procID) = 0;
    /* Slot 17 names its procedures by symbol strings inside a DLL file rather than by pointers, as
       the TIDLLFileName and TI procedure property identifiers do. */
    virtual AAX_Result AddProcessProc_TI (const char* dllFileName, const char* processProcSymbol, IACFUnknown* properties,
                                          const char* instanceInitProcSymbol, const char* backgroundProcSymbol, AAX_CSelector* procID) = 0;
    /* Slot 18; this size is a signed int32_t, unlike the uint32_t sizes of the other data fields. */
    virtual AAX_Result AddPrivateData (AAX_CFieldIndex fieldIndex, int32_t dataSize) = 0;
};

/** Version 2: slot 19. */
class AAX_IACFComponentDescriptor_V2 : public AAX_IACFComponentDescriptor
{
public:
    /* Slot 19; only an object that answers IID_IAAXComponentDescriptorV2 or V3 offers it. */
    virtual AAX_Result AddSharedData (AAX_CFieldIndex fieldIndex, uint32_t dataSize) = 0;
};

/** Version 3: slot 20, all the process procedures a property map names at once. */
class AAX_IACFComponentDescriptor_V3 : public AAX_IACFComponentDescriptor_V2
{
public:
    /* Slot 20; procIDs points at room for procIDsSize selectors, a signed count. */
    virtual AAX_Result AddProcessProc (IACFUnknown* properties, AAX_CSelector* procIDs, int32_t procIDsSize) = 0;
};

/** {96E42C2D-E2BC-51EF-61C7-48994AEB0CDA} */
inline constexpr acfIID IID_IAAXComponentDescriptorV1 { 0x96E42C2D, 0xE2BC, 0x51EF, { 0x61, 0xC7, 0x48, 0x99, 0x4A, 0xEB, 0x0C, 0xDA } };
/** {1895259E-AAA9-4F0F-A985-149837B76F89} */
inline constexpr acfIID IID_IAAXComponentDescriptorV2 { 0x1895259E, 0xAAA9, 0x4F0F, { 0xA9, 0x85, 0x14, 0x98, 0x37, 0xB7, 0x6F, 0x89 } };
/** {979CFCD4-2BCB-43AE-9CD0-2D0ECD2ADCD5} */
inline constexpr acfIID IID_IAAXComponentDescriptorV3 { 0x979CFCD4, 0x2BCB, 0x43AE, { 0x9C, 0xD0, 0x2D, 0x0E, 0xCD, 0x2A, 0xDC, 0xD5 } };
/** The component-descriptor class that the host's component factory creates.
    {94872C3D-95BC-413D-D0DB-D9B12AAD0CCA} */
inline constexpr acfCLSID AAXCompID_ComponentDescriptor { 0x94872C3D, 0x95BC, 0x413D, { 0xD0, 0xDB, 0xD9, 0xB1, 0x2A, 0xAD, 0x0C, 0xCA } };
