#pragma once

#include "AAX_IACFComponentDescriptor.h"
#include "FakeHostObject.h"

#include <string>
#include <vector>

/** A host descriptor of one algorithm component (all three versions): keeps the fields of the
    context structure and the process procedures it is given, records each call as a line of
    text, and hands out procedure identifiers 1, 2, 3 ... for registered procedures. */
class FakeComponentDescriptor final : public FakeVersionedHostInterfaces<FakeInterfaceVersion<AAX_IACFComponentDescriptor, IID_IAAXComponentDescriptorV1>,
                                                                         FakeInterfaceVersion<AAX_IACFComponentDescriptor_V2, IID_IAAXComponentDescriptorV2>,
                                                                         FakeInterfaceVersion<AAX_IACFComponentDescriptor_V3, IID_IAAXComponentDescriptorV3>>
{
public:
    /** One field of the algorithm's context structure: its index, what it carries ("audio in",
        "private data" ...) and its size in bytes (or count, for meters), 0 where there is none. */
    struct Field
    {
        AAX_CFieldIndex index;
        std::string kind;
        uint32_t size;
    };

    /** A registered process procedure: "native", "TI" (its procedure then null) or "any" (all
        that the properties name at once), with the host map of its properties. */
    struct ProcessProc
    {
        AAX_CSelector identifier;
        std::string kind;
        AAX_CProcessProc procedure;
        IACFUnknown* properties;
    };

    FakeComponentDescriptor (FakeHost& owner, std::string descriptorName)
        : FakeVersionedHostInterfaces (owner, std::move (descriptorName))
    {
    }

    /** The calls received, e.g. "AddAudioIn 1". */
    std::vector<std::string> log;
    std::vector<Field> fields;
    std::vector<ProcessProc> processProcs;

    /** What the process-procedure registrations answer. */
    AAX_Result addProcessProcResult = AAX_SUCCESS;

    AAX_Result Clear() override;
    AAX_Result AddReservedField (AAX_CFieldIndex fieldIndex, uint32_t fieldType) override;
    AAX_Result AddAudioIn (AAX_CFieldIndex fieldIndex) override;
    AAX_Result AddAudioOut (AAX_CFieldIndex fieldIndex) override;
    AAX_Result AddAudioBufferLength (AAX_CFieldIndex fieldIndex) override;
    AAX_Result AddSampleRate (AAX_CFieldIndex fieldIndex) override;
    AAX_Result AddClock (AAX_CFieldIndex fieldIndex) override;
    AAX_Result AddSideChainIn (AAX_CFieldIndex fieldIndex) override;
    AAX_Result AddAuxOutputStem (AAX_CFieldIndex fieldIndex, int32_t stemFormat, const char* stemName) override;
    AAX_Result AddMeters (AAX_CFieldIndex fieldIndex, const AAX_CTypeID* meterIDs, uint32_t numMeters) override;
    AAX_Result AddMIDINode (AAX_CFieldIndex fieldIndex, AAX_EMIDINodeType nodeType, const char* nodeName, uint32_t channelMask) override;
    AAX_Result AddTemporaryData (AAX_CFieldIndex fieldIndex, uint32_t dataSize) override;
    AAX_Result AddDataInPort (AAX_CFieldIndex fieldIndex, uint32_t packetSize) override;
    AAX_Result AddProcessProc_Native (AAX_CProcessProc processProc, IACFUnknown* properties, AAX_CInstanceInitProc instanceInitProc,
                                      AAX_CBackgroundProc backgroundProc, AAX_CSelector* procID) override;
    AAX_Result AddProcessProc_TI (const char* dllFileName, const char* processProcSymbol, IACFUnknown* properties,
                                  const char* instanceInitProcSymbol, const char* backgroundProcSymbol, AAX_CSelector* procID) override;
    AAX_Result AddPrivateData (AAX_CFieldIndex fieldIndex, int32_t dataSize) override;
    AAX_Result AddSharedData (AAX_CFieldIndex fieldIndex, uint32_t dataSize) override;
    AAX_Result AddProcessProc (IACFUnknown* properties, AAX_CSelector* procIDs, int32_t procIDsSize) override;

private:
    AAX_Result record (int slot, std::string line, AAX_Result result = AAX_SUCCESS);
    AAX_Result addField (int slot, std::string line, AAX_CFieldIndex index, const char* kind, uint32_t size = 0);
    AAX_Result registerProcedure (int slot, const std::string& line, const char* kind, AAX_CProcessProc procedure, IACFUnknown* properties, AAX_CSelector* procID);
};
