/*
 * Gives each fake host object its shared bookkeeping. The constructor enrols the object in the
 * host's ledger and the destructor removes it. QueryInterface is logged and then answered through
 * the profile and interfaceFor. Each host call is logged with its slot.
 */
#include "FakeHostObject.h"

#include "FakeHost.h"

#include <algorithm>

FakeHostObject::FakeHostObject (FakeHost& hostToJoin, std::string objectName)
    : name (std::move (objectName)), host (hostToJoin)
{
    host.ledger.push_back (this);
}

FakeHostObject::~FakeHostObject()
{
    // Erase-remove drops every entry for this object, so the ledger holds no pointer to a
    // destroyed object.
    host.ledger.erase (std::remove (host.ledger.begin(), host.ledger.end(), this), host.ledger.end());
}

acfResult FakeHostObject::giveInterface (const acfIID& iid, void** interfacePointer)
{
    // The profile is checked first, so an interface the object implements still reads as absent
    // when the profile does not offer it.
    void* const found = host.profile.offers (iid) ? interfaceFor (iid) : nullptr;
    *interfacePointer = found;

    if (found == nullptr)
        return ACF_E_NOINTERFACE;

    // Only a successful hand-out counts a reference.
    addReference();
    return ACF_OK;
}

acfResult FakeHostObject::queryInterface (const acfIID& iid, void** interfacePointer)
{
    host.queries.push_back (name + ": " + hostInterfaceName (iid));
    return giveInterface (iid, interfacePointer);
}

acfUInt32 FakeHostObject::addReference()
{
    return static_cast<acfUInt32> (++references);
}

acfUInt32 FakeHostObject::releaseReference()
{
    ++releases;

    // A Release at zero leaves the count at zero and sets the flag, so the balance check reports
    // it instead of a negative count.
    if (references == 0)
    {
        overReleased = true;
        return 0;
    }

    return static_cast<acfUInt32> (--references);
}

int32_t FakeHostObject::logCall (const std::string& interfaceName, int slot)
{
    // The call is still logged and answered; the flag only marks it.
    if (references == 0)
        calledWithoutReference = true;

    host.calls.push_back ({ interfaceName, slot });
    return FakeHost::slotAnswer (slot);
}

bool FakeHostObject::answersCarrySlot() const
{
    return host.answersCarrySlot;
}
