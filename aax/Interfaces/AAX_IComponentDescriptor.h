#pragma once

#include "AAX_IACFComponentDescriptor.h"

class AAX_IPropertyMap;

/** The description of one algorithm component: the fields of its context structure (audio,
    buffer length, data ports, private data, meters), its properties and its process procedures.
    Hand-outs (property maps) belong to the descriptor. */
class AAX_IComponentDescriptor
{
public:
    virtual ~AAX_IComponentDescriptor() = default;

    virtual AAX_Result Clear() = 0;
    virtual AAX_Result AddAudioIn (AAX_CFieldIndex fieldIndex) = 0;
    virtual AAX_Result AddAudioOut (AAX_CFieldIndex fieldIndex) = 0;
    virtual AAX_Result AddAudioBufferLength (AAX_CFieldIndex fieldIndex) = 0;
    virtual AAX_Result AddSampleRate (AAX_CFieldIndex fieldIndex) = 0;
    virtual AAX_Result AddClock (AAX_CFieldIndex fieldIndex) = 0;
    virtual AAX_Result AddSideChainIn (AAX_CFieldIndex fieldIndex) = 0;
    virtual AAX_Result AddAuxOutputStem (AAX_CFieldIndex fieldIndex, int32_t stemFormat, const char* name) = 0;
    virtual AAX_Result AddMeters (AAX_CFieldIndex fieldIndex, const AAX_CTypeID* meterIDs, uint32_t numMeters) = 0;
    virtual AAX_Result AddMIDINode (AAX_CFieldIndex fieldIndex, AAX_EMIDINodeType nodeType, const char* name, uint32_t channelMask) = 0;
    virtual AAX_Result AddSharedData (AAX_CFieldIndex fieldIndex, uint32_t dataSize) = 0;
    virtual AAX_Result AddTemporaryData (AAX_CFieldIndex fieldIndex, uint32_t dataSize) = 0;
    virtual AAX_Result AddPrivateData (AAX_CFieldIndex fieldIndex, int32_t dataSize) = 0;
    virtual AAX_Result AddDataInPort (AAX_CFieldIndex fieldIndex, uint32_t packetSize) = 0;
    virtual AAX_Result AddReservedField (AAX_CFieldIndex fieldIndex, uint32_t fieldType) = 0;

    virtual AAX_IPropertyMap* NewPropertyMap() = 0;

    /** A new map, owned by this descriptor, with the properties 10 to 401 of `source`. */
    virtual AAX_IPropertyMap* DuplicatePropertyMap (AAX_IPropertyMap* source) = 0;

    virtual AAX_Result AddProcessProc_Native (AAX_CProcessProc processProc, AAX_IPropertyMap* properties = nullptr,
                                              AAX_CInstanceInitProc instanceInitProc = nullptr,
                                              AAX_CBackgroundProc backgroundProc = nullptr, AAX_CSelector* procID = nullptr) = 0;
    virtual AAX_Result AddProcessProc_TI (const char* dllFileName, const char* processProcSymbol, AAX_IPropertyMap* properties,
                                          const char* instanceInitProcSymbol = nullptr, const char* backgroundProcSymbol = nullptr,
                                          AAX_CSelector* procID = nullptr) = 0;

    /** Registers every process procedure that the map names; writes their identifiers and a 0
        after them into `procIDs` when it has room (AAX_ERROR_ARGUMENT_BUFFER_OVERFLOW if not). */
    virtual AAX_Result AddProcessProc (AAX_IPropertyMap* properties, AAX_CSelector* procIDs = nullptr, int32_t procIDsSize = 0) = 0;

    /** Registers a process procedure over the plug-in's own context type. */
    template<typename Context>
    AAX_Result AddProcessProc_Native (void (AAX_CALLBACK* processProc) (Context* const instancesBegin[], const void* const instancesEnd),
                                      AAX_IPropertyMap* properties = nullptr)
    {
        return AddProcessProc_Native (reinterpret_cast<AAX_CProcessProc> (processProc), properties);
    }
};
