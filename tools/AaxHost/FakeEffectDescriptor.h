/*
 * Declares the effect descriptor the fake host makes for the library, offered as versions 1 and 2.
 * Each version has its own pointer, so references taken per version are counted apart. The Add and
 * Set methods fill the public members, which tests then read.
 */
#pragma once

#include "AAX_IACFEffectDescriptor.h"
#include "FakeHostObject.h"

#include <map>
#include <string>
#include <vector>

/** A host descriptor of one effect (both versions): keeps the components, names, procedures
    and properties it is given. */
class FakeEffectDescriptor final : public FakeVersionedHostInterfaces<FakeInterfaceVersion<AAX_IACFEffectDescriptor, IID_IAAXEffectDescriptorV1>,
                                                                      FakeInterfaceVersion<AAX_IACFEffectDescriptor_V2, IID_IAAXEffectDescriptorV2>>
{
public:
    /* The given name labels this descriptor in the host's call log, release log and ledger. */
    FakeEffectDescriptor (FakeHost& owner, std::string descriptorName)
        : FakeVersionedHostInterfaces (owner, std::move (descriptorName))
    {
    }

    /* Component descriptors in the order added, stored as passed with no reference taken. */
    std::vector<IACFUnknown*> components;
    std::vector<std::string> names;
    std::vector<uint32_t> categories;
    /* Keyed by procedure identifier, so each ID keeps exactly one pointer. */
    std::map<AAX_CProcPtrID, void*> procPtrs;
    IACFUnknown* properties = nullptr;
    /* Text lines, in call order, for resource info, resource paths, meters and display traits. */
    std::vector<std::string> log;

    AAX_Result AddComponent (IACFUnknown* componentDescriptor) override;
    AAX_Result AddName (const char* effectName) override;
    AAX_Result AddCategory (uint32_t category) override;
    AAX_Result AddResourceInfo (AAX_EResourceType resourceType, const char* info) override;
    AAX_Result AddProcPtr (void* procPtr, AAX_CProcPtrID procID) override;
    AAX_Result SetProperties (IACFUnknown* propertyMap) override;
    AAX_Result AddResourcePath (const char* path) override;
    AAX_Result AddMeterDescription (AAX_CTypeID meterID, const char* meterName, IACFUnknown* propertyMap) override;
    AAX_Result AddDisplayTrait (uint32_t trait) override;
};
