#pragma once

#include "FakeHostObject.h"
#include "IACFComponentFactory.h"

#include <string>
#include <vector>

/** The host's component factory: hands out the host-services object (any of its versions) and
    creates page tables, collections, effect and component descriptors and property maps,
    recording each creation it was asked for. */
class FakeComponentFactory final : public FakeHostInterfaces<IACFComponentFactory>
{
public:
    /** What the factory answers for a class it does not make. */
    static constexpr acfResult classNotAvailable = static_cast<acfResult> (0x80040111);

    explicit FakeComponentFactory (FakeHost& owner)
        : FakeHostInterfaces (owner, "component factory")
    {
    }

    /** Creations asked for, as "class: interface". */
    std::vector<std::string> creations;

    void* interfaceFor (const acfIID& iid) override;

    acfResult CreateInstance (const acfCLSID& clsid, IACFUnknown* outerUnknown, const acfIID& iid, void** interfacePointer) override;
};
