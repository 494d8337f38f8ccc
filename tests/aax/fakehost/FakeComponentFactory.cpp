/*
 * Answers as IACFUnknown or the component factory and creates host services or new page tables on
 * request. It logs each request in creations and refuses any other class.
 */
#include "FakeComponentFactory.h"

#include "AAX_IACFHostServices.h"
#include "AAX_IACFPageTable.h"
#include "FakeHost.h"

void* FakeComponentFactory::interfaceFor (const acfIID& iid)
{
    if (iid == IID_IACFUnknown || iid == IID_IACFComponentFactory)
        return static_cast<IACFComponentFactory*> (this);

    return nullptr;
}

acfResult FakeComponentFactory::CreateInstance (const acfCLSID& clsid, IACFUnknown* outerUnknown, const acfIID& iid, void** interfacePointer)
{
    // A call made while holding no reference is flagged for the ledger but still served.
    if (references == 0)
        calledWithoutReference = true;

    *interfacePointer = nullptr;

    // Aggregation is refused before anything is logged.
    if (outerUnknown != nullptr)
        return classNotAvailable;

    if (clsid == AAXCompID_HostServices)
    {
        creations.push_back ("host services: " + hostInterfaceName (iid));
        return host.hostServices.giveInterface (iid, interfacePointer);
    }

    if (clsid == AAXCompID_PageTable)
    {
        creations.push_back ("page table: " + hostInterfaceName (iid));
        // Each request makes a new page table.
        return host.newPageTable().giveInterface (iid, interfacePointer);
    }

    // Requests for classes it does not make are still logged before being refused.
    creations.push_back ("unknown class: " + hostInterfaceName (iid));
    return classNotAvailable;
}
