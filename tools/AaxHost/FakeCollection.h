#pragma once

#include "AAX_IACFCollection.h"
#include "FakeHostObject.h"

#include <string>
#include <utility>
#include <vector>

/** The host's collection of a module's effects: keeps what registration gives it, and answers
    for the plug-in definition interface that registration hands back to the host. */
class FakeCollection final : public FakeHostInterfaces<AAX_IACFCollection>
{
public:
    FakeCollection (FakeHost& owner, std::string collectionName)
        : FakeHostInterfaces (owner, std::move (collectionName))
    {
    }

    std::vector<std::pair<std::string, IACFUnknown*>> effects;
    std::string manufacturerName;
    std::vector<std::string> packageNames;
    uint32_t packageVersion = 0;
    IACFUnknown* properties = nullptr;

    void* interfaceFor (const acfIID& iid) override;

    AAX_Result Reserved1() override { return answer (3); }
    AAX_Result Reserved2() override { return answer (4); }
    AAX_Result Reserved3() override { return answer (5); }
    AAX_Result Reserved4() override { return answer (6); }
    AAX_Result AddEffect (const char* effectID, IACFUnknown* effectDescriptor) override;
    AAX_Result SetManufacturerName (const char* manufacturer) override;
    AAX_Result AddPackageName (const char* packageName) override;
    AAX_Result SetPackageVersion (uint32_t version) override;
    AAX_Result SetProperties (IACFUnknown* propertyMap) override;
};
