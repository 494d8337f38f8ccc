/*
 * Implements the bookkeeping every fake host object shares. Construction adds the object to the
 * host's ledger and destruction removes it. Interface requests are filtered by the host profile.
 * References, releases, queries and calls go into the host's records under its bookkeeping lock.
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
    host.ledger.erase (std::remove (host.ledger.begin(), host.ledger.end(), this), host.ledger.end());
}

acfResult FakeHostObject::giveInterface (const acfIID& iid, void** interfacePointer)
{
    // An interface the profile does not offer is refused even when the object implements it.
    void* const found = host.profile.offers (iid) ? interfaceFor (iid) : nullptr;
    *interfacePointer = found;

    if (found == nullptr)
        return ACF_E_NOINTERFACE;

    // The reference goes to the pointer handed out, so that it is given back through it.
    static_cast<IACFUnknown*> (found)->AddRef();
    return ACF_OK;
}

bool FakeHostObject::handsOut (const void* pointer)
{
    if (pointer == nullptr)
        return false;

    // interfaceFor is asked directly, bypassing the profile, so a pointer counts as this object's
    // even when its version is not offered.
    if (interfaceFor (IID_IACFUnknown) == pointer)
        return true;

    for (const auto& known : knownHostInterfaces())
        if (interfaceFor (known.iid) == pointer)
            return true;

    return false;
}

acfResult FakeHostObject::queryInterface (const acfIID& iid, void** interfacePointer)
{
    {
        // The lock is held only for the log entry. It is released before giveInterface, whose
        // AddRef takes the same non-recursive mutex again.
        const auto books = keepBooks();
        host.queries.push_back (name + ": " + hostInterfaceName (iid));
    }

    return giveInterface (iid, interfacePointer);
}

acfUInt32 FakeHostObject::addReference (const std::string& interfaceName)
{
    const auto books = keepBooks();
    ++referencesByInterface[interfaceName];
    return static_cast<acfUInt32> (++references);
}

acfUInt32 FakeHostObject::releaseReference (const std::string& interfaceName)
{
    const auto books = keepBooks();
    ++releases;
    host.releaseLog.push_back (labelFor (interfaceName));
    auto& count = referencesByInterface[interfaceName];

    // A release with none held through this interface is marked over-released. Both counts stay
    // unchanged and 0 is returned, so nothing goes negative.
    if (count == 0)
    {
        overReleased.insert (interfaceName);
        return 0;
    }

    --count;
    return static_cast<acfUInt32> (--references);
}

std::string FakeHostObject::labelFor (const std::string& interfaceName) const
{
    // With "" the label is the bare name; with an interface name X it is "name (X)".
    return interfaceName.empty() ? name : name + " (" + interfaceName + ")";
}

std::unique_lock<std::mutex> FakeHostObject::keepBooks() const
{
    return std::unique_lock<std::mutex> (host.bookkeeping);
}

int32_t FakeHostObject::logCall (const std::string& interfaceName, int slot)
{
    const auto books = keepBooks();

    // A call while no library reference is held is flagged, but still logged and answered.
    if (references == 0)
        calledWithoutReference = true;

    host.calls.push_back ({ interfaceName, slot });
    // The slot answer is computed on every call; answerAs decides whether to return it.
    return FakeHost::slotAnswer (slot);
}

bool FakeHostObject::answersCarrySlot() const
{
    return host.answersCarrySlot;
}
