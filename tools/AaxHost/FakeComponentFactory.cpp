/*
 * Answers the plug-in's class creation requests. Host services come from the host's hostServices
 * object, while each other known class is obtained from the host's matching new...() call and
 * queried for the requested interface. Every request that gets past the aggregation check is noted
 * in creations by class and interface name.
 */
#include "FakeComponentFactory.h"

#include "AAX_IACFCollection.h"
#include "AAX_IACFComponentDescriptor.h"
#include "AAX_IACFEffectDescriptor.h"
#include "AAX_IACFHostServices.h"
#include "AAX_IACFPageTable.h"
#include "AAX_IACFPropertyMap.h"
#include "FakeHost.h"

void* FakeComponentFactory::interfaceFor (const acfIID& iid)
{
    if (iid == IID_IACFUnknown || iid == IID_IACFComponentFactory)
        return static_cast<IACFComponentFactory*> (this);

    return nullptr;
}

acfResult FakeComponentFactory::CreateInstance (const acfCLSID& clsid, IACFUnknown* outerUnknown, const acfIID& iid, void** interfacePointer)
{
    // A call made while no reference is held is flagged but still served.
    if (references == 0)
        calledWithoutReference = true;

    *interfacePointer = nullptr;

    // Aggregation is refused after the out pointer was cleared, and such calls are not noted in
    // creations.
    if (outerUnknown != nullptr)
        return classNotAvailable;

    if (clsid == AAXCompID_HostServices)
    {
        creations.push_back ("host services: " + hostInterfaceName (iid));
        return host.hostServices.giveInterface (iid, interfacePointer);
    }

    // Records the creation before querying, so a creation whose interface query fails is still
    // listed.
    const auto create = [this, &iid, interfacePointer] (const char* className, FakeHostObject& made) {
        creations.push_back (std::string (className) + ": " + hostInterfaceName (iid));
        return made.giveInterface (iid, interfacePointer);
    };

    if (clsid == AAXCompID_PageTable)
        return create ("page table", host.newPageTable());

    if (clsid == AAXCompID_Collection)
        return create ("collection", host.newCollection());

    if (clsid == AAXCompID_EffectDescriptor)
        return create ("effect descriptor", host.newEffectDescriptor());

    if (clsid == AAXCompID_ComponentDescriptor)
        return create ("component descriptor", host.newComponentDescriptor());

    if (clsid == AAXCompID_PropertyMap)
        return create ("property map", host.newPropertyMap());

    // An unknown class is listed by interface name only and answered with classNotAvailable.
    creations.push_back ("unknown class: " + hostInterfaceName (iid));
    return classNotAvailable;
}
