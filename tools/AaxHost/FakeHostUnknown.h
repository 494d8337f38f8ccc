#pragma once

#include "FakeHostObject.h"

#include <string>
#include <vector>

/** An unknown that the host hands to the module or to an effect instance: answers
    QueryInterface with the first of its services that implements the interface (the component
    factory, a controller, automation, transport ...), as far as the host's profile offers it,
    and with the instance's effect for the effect-parameters interfaces once it has one. */
class FakeHostUnknown final : public FakeHostInterfaces<IACFUnknown>
{
public:
    FakeHostUnknown (FakeHost& owner, std::string unknownName, std::vector<FakeHostObject*> servicesToOffer)
        : FakeHostInterfaces (owner, std::move (unknownName)), services (std::move (servicesToOffer))
    {
    }

    acfResult QueryInterface (const acfIID& iid, void** interfacePointer) override;

    void* interfaceFor (const acfIID& iid) override;

    /** The effect instance this unknown stands for, or null. The effect itself answers: it is the
        module's own object, and a GUI object may look behind the interface it gets. */
    IACFUnknown* effect = nullptr;

private:
    std::vector<FakeHostObject*> services;
};
