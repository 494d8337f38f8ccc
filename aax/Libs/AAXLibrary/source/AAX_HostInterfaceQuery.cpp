/*
 * Looks up the host's component factory. It returns null when there is none and throws
 * ACF_E_POINTER when a successful query yields no pointer.
 */
#include "AAX_HostInterfaceQuery.h"

IACFComponentFactory* AAX_QueryComponentFactory (IACFUnknown* hostUnknown)
{
    if (hostUnknown == nullptr)
        return nullptr;

    void* factory = nullptr;

    if (hostUnknown->QueryInterface (IID_IACFComponentFactory, &factory) != ACF_OK)
        return nullptr;

    if (factory == nullptr)
        throw static_cast<acfResult> (ACF_E_POINTER);

    return static_cast<IACFComponentFactory*> (factory);
}
