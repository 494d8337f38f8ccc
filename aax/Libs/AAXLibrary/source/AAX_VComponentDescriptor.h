/*
 * Declares the library-side component descriptor, which forwards each Add call to the host's
 * component-descriptor interfaces, held at up to three versions. Property maps made by
 * NewPropertyMap or DuplicatePropertyMap stay in a vector of unique_ptr. The pointer handed back
 * therefore stays valid as the vector grows, and for as long as this descriptor lives. The
 * using-declaration pulls the base class's other AddProcessProc_Native overloads into scope, since
 * overriding one overload would otherwise hide them. GetIUnknown is what the effect descriptor
 * passes to the host when the component is added.
 */
#pragma once

#include "AAX_IACFComponentDescriptor.h"
#include "AAX_IComponentDescriptor.h"

#include <memory>
#include <vector>

class AAX_VPropertyMap;

/** The wrapper of one host component descriptor, made through the host's component factory.
    It owns the property maps it hands out. */
class AAX_VComponentDescriptor : public AAX_IComponentDescriptor
{
public:
    /* Built by the effect descriptor's NewComponentDescriptor with that descriptor's host unknown. */
    explicit AAX_VComponentDescriptor (IACFUnknown* hostUnknown);
    ~AAX_VComponentDescriptor() override;

    AAX_Result Clear() override;
    AAX_Result AddAudioIn (AAX_CFieldIndex fieldIndex) override;
    AAX_Result AddAudioOut (AAX_CFieldIndex fieldIndex) override;
    AAX_Result AddAudioBufferLength (AAX_CFieldIndex fieldIndex) override;
    AAX_Result AddSampleRate (AAX_CFieldIndex fieldIndex) override;
    AAX_Result AddClock (AAX_CFieldIndex fieldIndex) override;
    AAX_Result AddSideChainIn (AAX_CFieldIndex fieldIndex) override;
    AAX_Result AddAuxOutputStem (AAX_CFieldIndex fieldIndex, int32_t stemFormat, const char* name) override;
    AAX_Result AddMeters (AAX_CFieldIndex fieldIndex, const AAX_CTypeID* meterIDs, uint32_t numMeters) override;
    AAX_Result AddMIDINode (AAX_CFieldIndex fieldIndex, AAX_EMIDINodeType nodeType, const char* name, uint32_t channelMask) override;
    AAX_Result AddSharedData (AAX_CFieldIndex fieldIndex, uint32_t dataSize) override;
    AAX_Result AddTemporaryData (AAX_CFieldIndex fieldIndex, uint32_t dataSize) override;
    AAX_Result AddPrivateData (AAX_CFieldIndex fieldIndex, int32_t dataSize) override;
    AAX_Result AddDataInPort (AAX_CFieldIndex fieldIndex, uint32_t packetSize) override;
    AAX_Result AddReservedField (AAX_CFieldIndex fieldIndex, uint32_t fieldType) override;
    AAX_IPropertyMap* NewPropertyMap() override;
    AAX_IPropertyMap* DuplicatePropertyMap (AAX_IPropertyMap* source) override;
    AAX_Result AddProcessProc_Native (AAX_CProcessProc processProc, AAX_IPropertyMap* properties, AAX_CInstanceInitProc instanceInitProc,
                                      AAX_CBackgroundProc backgroundProc, AAX_CSelector* procID) override;
    AAX_Result AddProcessProc_TI (const char* dllFileName, const char* processProcSymbol, AAX_IPropertyMap* properties,
                                  const char* instanceInitProcSymbol, const char* backgroundProcSymbol, AAX_CSelector* procID) override;
    AAX_Result AddProcessProc (AAX_IPropertyMap* properties, AAX_CSelector* procIDs, int32_t procIDsSize) override;

    using AAX_IComponentDescriptor::AddProcessProc_Native;

    /** The host's version-1 descriptor, as the effect descriptor hands it to the host. */
    IACFUnknown* GetIUnknown() const;

private:
    /** Registers each procedure the map names, for hosts without component version 3. */
    AAX_Result ManuallyAddProcessProcs (AAX_IPropertyMap& properties, AAX_CSelector* procIDs, int32_t procIDsSize);

    /* The host unknown this component descriptor was made from. */
    IACFUnknown* mHostUnknown;
    AAX_IACFComponentDescriptor* mIComponentDescriptor;
    /* Newer interface versions; each is null when the host lacks that version. */
    AAX_IACFComponentDescriptor_V2* mIComponentDescriptorV2;
    /* The comment on ManuallyAddProcessProcs ties that fallback to hosts without this version. */
    AAX_IACFComponentDescriptor_V3* mIComponentDescriptorV3;
    /* Owns every map handed out, so callers must not delete them and must not use them after this
       descriptor is destroyed. */
    std::vector<std::unique_ptr<AAX_VPropertyMap>> mPropertyMaps;

    /* Copying is disabled because the wrapper holds raw host interface pointers, which a copy
       would share. */
    AAX_VComponentDescriptor (const AAX_VComponentDescriptor&) = delete;
    AAX_VComponentDescriptor& operator= (const AAX_VComponentDescriptor&) = delete;
};
