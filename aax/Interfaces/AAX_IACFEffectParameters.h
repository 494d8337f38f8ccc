/*
 * Declares the host's interface to an effect's data model in four versions, each adding slots
 * after the last: version 1 fills 3 to 40, version 2 41 to 43, version 3 44 to 47 and version 4 48
 * to 50, followed by the identifiers of the four versions. Most calls name a parameter by its
 * AAX_CParamID and hand results back through pointer out-parameters, while the return value
 * carries only the AAX_Result. Parameters are also reached by index, and saved state moves as
 * chunks named by AAX_CTypeID.
 */
#pragma once

#include "AAX.h"
#include "AAX_Enums.h"

/* Only pointers and references to these four types appear below, so declarations suffice. */
class AAX_IParameter;
class AAX_IString;
struct AAX_CMidiPacket;
struct AAX_SHybridRenderInfo;

/** The host's interface to an effect's data model, version 1: slots 3 to 40 (after the three
    of IACFUnknown). The host calls these slots by position: never reorder them. */
class AAX_IACFEffectParameters : public IACFUnknown
{
public:
    /* Slot 3; declaration order sets each slot up to TimerWakeup at 40. */
    virtual AAX_Result Initialize (IACFUnknown* hostUnknown) = 0;
    virtual AAX_Result Uninitialize() = 0;
    virtual AAX_Result NotificationReceived (AAX_CTypeID type, const void* data, uint32_t size) = 0;
    virtual AAX_Result GetNumberOfParameters (int32_t* numParameters) const = 0;
    /* Writes the bypass parameter's identifier into the caller's string instead of returning an
       AAX_CParamID. */
    virtual AAX_Result GetMasterBypassParameter (AAX_IString* identifier) const = 0;
    virtual AAX_Result GetParameterIsAutomatable (AAX_CParamID identifier, AAX_CBoolean* automatable) const = 0;
    virtual AAX_Result GetParameterNumberOfSteps (AAX_CParamID identifier, int32_t* numSteps) const = 0;
    virtual AAX_Result GetParameterName (AAX_CParamID identifier, AAX_IString* name) const = 0;
    /* The length limit is a signed int32_t here, as in the other calls that take maxLength. */
    virtual AAX_Result GetParameterNameOfLength (AAX_CParamID identifier, AAX_IString* name, int32_t maxLength) const = 0;
    virtual AAX_Result GetParameterDefaultNormalizedValue (AAX_CParamID identifier, double* value) const = 0;
    /* Unlike the getter above, this one is non-const. */
    virtual AAX_Result SetParameterDefaultNormalizedValue (AAX_CParamID identifier, double value) = 0;
    /* Type and orientation come back as plain int32_t; orientation bits combine, e.g.
       RightMinLeftMax | TopMinBottomMax gives 3. */
    virtual AAX_Result GetParameterType (AAX_CParamID identifier, int32_t* type) const = 0;
    virtual AAX_Result GetParameterOrientation (AAX_CParamID identifier, int32_t* orientation) const = 0;
    /* Hands out the parameter object itself through a double pointer. */
    virtual AAX_Result GetParameter (AAX_CParamID identifier, AAX_IParameter** parameter) = 0;
    /* This call and the next map identifiers to indices and back. */
    virtual AAX_Result GetParameterIndex (AAX_CParamID identifier, int32_t* index) const = 0;
    virtual AAX_Result GetParameterIDFromIndex (int32_t index, AAX_IString* identifier) const = 0;
    virtual AAX_Result GetParameterValueInfo (AAX_CParamID identifier, int32_t selector, int32_t* value) const = 0;
    /* The text arrives by const reference, while the reverse call below writes into an AAX_IString
       pointer bounded by maxLength. */
    virtual AAX_Result GetParameterValueFromString (AAX_CParamID identifier, double* value, const AAX_IString& text) const = 0;
    virtual AAX_Result GetParameterStringFromValue (AAX_CParamID identifier, double value, AAX_IString* text, int32_t maxLength) const = 0;
    virtual AAX_Result GetParameterValueString (AAX_CParamID identifier, AAX_IString* text, int32_t maxLength) const = 0;
    virtual AAX_Result GetParameterNormalizedValue (AAX_CParamID identifier, double* value) const = 0;
    /* Sets an absolute normalized value; the next slot applies a delta instead. */
    virtual AAX_Result SetParameterNormalizedValue (AAX_CParamID identifier, double value) = 0;
    virtual AAX_Result SetParameterNormalizedRelative (AAX_CParamID identifier, double delta) = 0;
    /* Touch and release pair up; slot 28 passes the touch state as a flag. */
    virtual AAX_Result TouchParameter (AAX_CParamID identifier) = 0;
    virtual AAX_Result ReleaseParameter (AAX_CParamID identifier) = 0;
    virtual AAX_Result UpdateParameterTouch (AAX_CParamID identifier, AAX_CBoolean touched) = 0;
    /* source is an AAX_EUpdateSource code, e.g. AAX_eUpdateSource_Chunk (2). */
    virtual AAX_Result UpdateParameterNormalizedValue (AAX_CParamID identifier, double value, AAX_EUpdateSource source) = 0;
    virtual AAX_Result UpdateParameterNormalizedRelative (AAX_CParamID identifier, double delta) = 0;
    virtual AAX_Result GenerateCoefficients() = 0;
    /* The buffer pointer is non-const although the method is const: the object's own state stays
       unchanged. */
    virtual AAX_Result ResetFieldData (AAX_CFieldIndex fieldIndex, void* data, uint32_t dataSize) const = 0;
    /* Slots 33 to 38 cover chunks: count, identifier by index, size, read, write and comparison. */
    virtual AAX_Result GetNumberOfChunks (int32_t* numChunks) const = 0;
    virtual AAX_Result GetChunkIDFromIndex (int32_t index, AAX_CTypeID* chunkID) const = 0;
    virtual AAX_Result GetChunkSize (AAX_CTypeID chunkID, uint32_t* size) const = 0;
    virtual AAX_Result GetChunk (AAX_CTypeID chunkID, AAX_SPlugInChunk* chunk) const = 0;
    virtual AAX_Result SetChunk (AAX_CTypeID chunkID, const AAX_SPlugInChunk* chunk) = 0;
    /* The comparison outcome comes back through isEqual, not the result code. */
    virtual AAX_Result CompareActiveChunk (const AAX_SPlugInChunk* chunk, AAX_CBoolean* isEqual) const = 0;
    virtual AAX_Result GetNumberOfChanges (int32_t* numChanges) const = 0;
    /* Slot 40, the last of version 1. */
    virtual AAX_Result TimerWakeup() = 0;
};

/** Version 2: slots 41 to 43, curve and custom data. */
class AAX_IACFEffectParameters_V2 : public AAX_IACFEffectParameters
{
public:
    /* Slot 41; curveType takes AAX_ECurveType codes such as AAX_eCurveType_EQ, whose underlying
       type is AAX_CTypeID. */
    virtual AAX_Result GetCurveData (AAX_CTypeID curveType, const float* values, uint32_t numValues, float* results) const = 0;
    /* The count of bytes actually written comes back through bytesWritten, separate from the
       buffer size. */
    virtual AAX_Result GetCustomData (AAX_CTypeID dataBlockID, uint32_t size, void* data, uint32_t* bytesWritten) const = 0;
    virtual AAX_Result SetCustomData (AAX_CTypeID dataBlockID, uint32_t size, const void* data) = 0;
};

/** Version 3: slots 44 to 47, MIDI transfers and hybrid rendering. */
class AAX_IACFEffectParameters_V3 : public AAX_IACFEffectParameters_V2
{
public:
    /* Slot 44, the first of version 3. */
    virtual AAX_Result DoMIDITransfers() = 0;
    virtual AAX_Result RenderAudio_Hybrid (AAX_SHybridRenderInfo* renderInfo) = 0;
    /* The packet is passed by non-const reference. */
    virtual AAX_Result UpdateMIDINodes (AAX_CFieldIndex fieldIndex, AAX_CMidiPacket& packet) = 0;
    virtual AAX_Result UpdateControlMIDINodes (AAX_CTypeID nodeID, AAX_CMidiPacket& packet) = 0;
};

/** Version 4: slots 48 to 50, curve meters and ranges and the page table. */
class AAX_IACFEffectParameters_V4 : public AAX_IACFEffectParameters_V3
{
public:
    /* Slot 48; both meter identifiers come back as uint32_t values. */
    virtual AAX_Result GetCurveDataMeterIds (AAX_CTypeID curveType, uint32_t* xMeterID, uint32_t* yMeterID) const = 0;
    virtual AAX_Result GetCurveDataDisplayRange (AAX_CTypeID curveType, float* xMin, float* xMax, float* yMin, float* yMax) const = 0;
    /* Slot 50, const, taking two host objects as IACFUnknown pointers. */
    virtual AAX_Result UpdatePageTable (uint32_t tableType, int32_t pageSize, IACFUnknown* hostUnknown, IACFUnknown* pageTableUnknown) const = 0;
};

/** {964E333D-334C-533F-C2C7-3834C3C23E3E} */
inline constexpr acfIID IID_IAAXEffectParametersV1 { 0x964E333D, 0x334C, 0x533F, { 0xC2, 0xC7, 0x38, 0x34, 0xC3, 0xC2, 0x3E, 0x3E } };
/** {F1F47D06-308F-4CC5-9C7C-50A83F8AB813} */
inline constexpr acfIID IID_IAAXEffectParametersV2 { 0xF1F47D06, 0x308F, 0x4CC5, { 0x9C, 0x7C, 0x50, 0xA8, 0x3F, 0x8A, 0xB8, 0x13 } };
/** {D2540E9D-9163-42BB-A6FD-81E10EA32498} */
inline constexpr acfIID IID_IAAXEffectParametersV3 { 0xD2540E9D, 0x9163, 0x42BB, { 0xA6, 0xFD, 0x81, 0xE1, 0x0E, 0xA3, 0x24, 0x98 } };
/** {2E485536-31A3-4697-9C16-E59BF6B28A41} */
inline constexpr acfIID IID_IAAXEffectParametersV4 { 0x2E485536, 0x31A3, 0x4697, { 0x9C, 0x16, 0xE5, 0x9B, 0xF6, 0xB2, 0x8A, 0x41 } };
