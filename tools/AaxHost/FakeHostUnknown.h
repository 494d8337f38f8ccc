#pragma once

#include "FakeHostObject.h"

/** The unknown that the host hands to the module and to each effect instance: answers
    QueryInterface with the component factory and the per-instance services (controller,
    page-table controller, automation, transport, private data, processor delegate), as far as
    the host's profile offers them. */
class FakeHostUnknown final : public FakeHostInterfaces<IACFUnknown>
{
public:
    explicit FakeHostUnknown (FakeHost& owner)
        : FakeHostInterfaces (owner, "host unknown")
    {
    }

    acfResult QueryInterface (const acfIID& iid, void** interfacePointer) override;

    void* interfaceFor (const acfIID& iid) override;
};
