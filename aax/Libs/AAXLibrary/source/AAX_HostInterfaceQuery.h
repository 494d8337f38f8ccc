#pragma once

#include "IACFComponentFactory.h"

/** Asks a host object for one version of an interface: the pointer, holding the one reference
    the query added, or null when the object is null or does not offer that version. */
template<typename Interface>
Interface* AAX_QueryHostInterface (IACFUnknown* object, const acfIID& iid)
{
    if (object == nullptr)
        return nullptr;

    void* found = nullptr;

    if (object->QueryInterface (iid, &found) != ACF_OK)
        return nullptr;

    return static_cast<Interface*> (found);
}

/** Drops the reference a wrapper holds on a host interface, if any, and clears the pointer. */
template<typename Interface>
void AAX_ReleaseHostInterface (Interface*& pointer)
{
    if (pointer != nullptr)
        pointer->Release();

    pointer = nullptr;
}

/** Has the host's component factory create an object of a class and hand out one interface of
    it: the pointer with one reference, or null when the factory fails. */
template<typename Interface>
Interface* AAX_CreateHostObject (IACFComponentFactory& factory, const acfCLSID& clsid, const acfIID& iid)
{
    void* created = nullptr;

    if (factory.CreateInstance (clsid, nullptr, iid, &created) != ACF_OK)
        return nullptr;

    return static_cast<Interface*> (created);
}

/** The host's component factory with one reference, or null when the host does not offer one.
    A host that reports success but delivers no factory is broken: that throws the acfResult
    ACF_E_POINTER. */
IACFComponentFactory* AAX_QueryComponentFactory (IACFUnknown* hostUnknown);

/** Asks the host unknown for the component factory and has it create an object of a class with
    its version-1 interface: the pointer with one reference, or null without a factory or when
    the factory fails. Throws like AAX_QueryComponentFactory(). */
template<typename Interface>
Interface* AAX_CreateHostObject (IACFUnknown* hostUnknown, const acfCLSID& clsid, const acfIID& iid)
{
    IACFComponentFactory* const factory = AAX_QueryComponentFactory (hostUnknown);

    if (factory == nullptr)
        return nullptr;

    auto* const created = AAX_CreateHostObject<Interface> (*factory, clsid, iid);
    factory->Release();
    return created;
}

/** Adds the wrapper's own reference to a host object it keeps, if any. */
inline void AAX_AddHostReference (IACFUnknown* object)
{
    if (object != nullptr)
        object->AddRef();
}
