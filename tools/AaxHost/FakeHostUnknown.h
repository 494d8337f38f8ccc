#pragma once

#include "FakeHostObject.h"

#include <string>
#include <vector>

/** An unknown that the host hands to the module or to an effect instance: answers
    QueryInterface with the first of its services that implements the interface (the component
    factory, a controller, automation, transport ...), as far as the host's profile offers it. */
class FakeHostUnknown final : public FakeHostInterfaces<IACFUnknown>
{
public:
    FakeHostUnknown (FakeHost& owner, std::string unknownName, std::vector<FakeHostObject*> servicesToOffer)
        : FakeHostInterfaces (owner, std::move (unknownName)), services (std::move (servicesToOffer))
    {
    }

    acfResult QueryInterface (const acfIID& iid, void** interfacePointer) override;

    void* interfaceFor (const acfIID& iid) override;

private:
    std::vector<FakeHostObject*> services;
};
