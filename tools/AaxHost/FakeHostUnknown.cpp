/*
 * Answers QueryInterface on a host unknown: each query is first recorded in the host's queries as
 * the unknown's name plus the interface name, then answered in a fixed order where the first match
 * wins. That order is the profile's factory case, IACFUnknown itself, the effect for the four
 * effect-parameters versions once one is set, and then the first service whose interfaceFor finds
 * the identifier.
 */
#include "FakeHostUnknown.h"

#include "AAX_IACFEffectParameters.h"
#include "FakeHost.h"
#include "IACFComponentFactory.h"

namespace
{
bool isEffectParametersInterface (const acfIID& iid)
{
    return iid == IID_IAAXEffectParametersV1 || iid == IID_IAAXEffectParametersV2 || iid == IID_IAAXEffectParametersV3 || iid == IID_IAAXEffectParametersV4;
}
} // namespace

acfResult FakeHostUnknown::QueryInterface (const acfIID& iid, void** interfacePointer)
{
    {
        const auto books = keepBooks();
        host.queries.push_back (name + ": " + hostInterfaceName (iid));
    }

    // Answers ACF_OK with a null pointer, so only a caller that checks the pointer notices that no
    // factory came back.
    if (iid == IID_IACFComponentFactory && host.profile.factoryDeliversNothing)
    {
        *interfacePointer = nullptr;
        return ACF_OK;
    }

    if (iid == IID_IACFUnknown)
        return giveInterface (iid, interfacePointer);

    if (effect != nullptr && isEffectParametersInterface (iid))
        return effect->QueryInterface (iid, interfacePointer);

    for (FakeHostObject* object : services)
        if (object->interfaceFor (iid) != nullptr)
            return object->giveInterface (iid, interfacePointer);

    *interfacePointer = nullptr;
    return ACF_E_NOINTERFACE;
}

void* FakeHostUnknown::interfaceFor (const acfIID& iid)
{
    return iid == IID_IACFUnknown ? static_cast<IACFUnknown*> (this) : nullptr;
}
