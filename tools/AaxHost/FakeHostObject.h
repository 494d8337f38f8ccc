#pragma once

#include "AAX.h"
#include "AAX_Errors.h"
#include "HostProfile.h"

#include <map>
#include <mutex>
#include <set>
#include <string>
#include <tuple>
#include <type_traits>

class FakeHost;

/** What every object of the fake host shares: reference counts kept in the host's ledger (by
    the interface each reference came through, for objects that hand out one pointer per version),
    QueryInterface answered by the host's profile, and calls written to the host's call log.
    A real host is called from several threads, so every record is kept under the host's one
    bookkeeping lock, which is never held while the fake calls out. */
class FakeHostObject
{
public:
    FakeHostObject (FakeHost& owner, std::string objectName);
    virtual ~FakeHostObject();

    /** The interface of the given identifier that this object implements, or null. */
    virtual void* interfaceFor (const acfIID& iid) = 0;

    /** Hands out the interface when the profile offers it: adds a reference and returns 0, else
        stores null and returns ACF_E_NOINTERFACE. Not logged. */
    acfResult giveInterface (const acfIID& iid, void** interfacePointer);

    /** Whether the pointer is one of the interfaces this object hands out. */
    bool handsOut (const void* pointer);

    /** The object as the host would pass it to the library, without a reference. */
    IACFUnknown* asUnknown() { return static_cast<IACFUnknown*> (interfaceFor (IID_IACFUnknown)); }

    /** QueryInterface as the host answers it: logged, then as giveInterface(). */
    acfResult queryInterface (const acfIID& iid, void** interfacePointer);

    /** Counts a reference taken or given back through the named interface ("" for an object
        with one pointer for all its interfaces); a Release is written to the host's release log. */
    acfUInt32 addReference (const std::string& interfaceName = {});
    acfUInt32 releaseReference (const std::string& interfaceName = {});

    const std::string name;

    /** References the library holds, over all interfaces; the host's own are not counted. */
    int references = 0;
    int releases = 0;
    std::map<std::string, int> referencesByInterface;

    /** Interfaces released without a reference ("" as above), and whether a call came in while
        no reference was held. */
    std::set<std::string> overReleased;
    bool calledWithoutReference = false;

    /** Objects whose wrapper, as the library means it, drops its pointers without a Release. */
    bool referencesStayWithHost = false;

    /** The object's name with the interface a reference came through, as the ledger shows it. */
    std::string labelFor (const std::string& interfaceName) const;

protected:
    /** Holds the host's bookkeeping lock for as long as the lock lives. */
    std::unique_lock<std::mutex> keepBooks() const;

    /** Logs a call of the given host slot and returns `normal`, or the slot's own answer while
        the host answers with slot numbers. */
    template<typename Result>
    Result answer (int slot, Result normal)
    {
        return answerAs (name, slot, normal);
    }

    /** The same for an object that implements several host interfaces, logged under `interfaceName`. */
    template<typename Result>
    Result answerAs (const std::string& interfaceName, int slot, Result normal)
    {
        const auto slotAnswer = logCall (interfaceName, slot);

        if (! answersCarrySlot())
            return normal;

        if constexpr (std::is_pointer_v<Result>)
            return reinterpret_cast<Result> (static_cast<std::intptr_t> (slotAnswer));
        else
            return static_cast<Result> (slotAnswer);
    }

    AAX_Result answer (int slot) { return answer<AAX_Result> (slot, AAX_SUCCESS); }

    FakeHost& host;

private:
    int32_t logCall (const std::string& interfaceName, int slot);
    bool answersCarrySlot() const;
};

/** The three IACFUnknown operations of a fake host object that implements `Interfaces` behind
    one pointer: every version it offers is the same object. */
template<typename... Interfaces>
class FakeHostInterfaces : public Interfaces..., public FakeHostObject
{
public:
    using FakeHostObject::FakeHostObject;

    acfResult QueryInterface (const acfIID& iid, void** interfacePointer) override { return queryInterface (iid, interfacePointer); }
    acfUInt32 AddRef() override { return addReference(); }
    acfUInt32 Release() override { return releaseReference(); }
};

/** One interface of a fake host object that hands each version out as a pointer of its own, so
    that the references taken and given back through each version can be told apart. Its three
    IACFUnknown operations count on that version; all others reach the owner's one
    implementation. */
template<typename Interface, const acfIID& iid>
class FakeInterfaceVersion : public Interface
{
public:
    explicit FakeInterfaceVersion (FakeHostObject& ownerObject)
        : owner (ownerObject)
    {
    }

    acfResult QueryInterface (const acfIID& other, void** interfacePointer) override { return owner.queryInterface (other, interfacePointer); }
    acfUInt32 AddRef() override { return owner.addReference (hostInterfaceName (iid)); }
    acfUInt32 Release() override { return owner.releaseReference (hostInterfaceName (iid)); }

    /** This version's pointer for its identifier, else null. */
    void* versionFor (const acfIID& other) { return other == iid ? static_cast<Interface*> (this) : nullptr; }

    static const acfIID& identifier() { return iid; }

private:
    FakeHostObject& owner;
};

/** A fake host object that hands out one pointer per interface version (FakeInterfaceVersion
    types, the first one also answering for IACFUnknown). */
template<typename... Versions>
class FakeVersionedHostInterfaces : public FakeHostObject, public Versions...
{
public:
    FakeVersionedHostInterfaces (FakeHost& owner, std::string objectName)
        : FakeHostObject (owner, std::move (objectName)), Versions (static_cast<FakeHostObject&> (*this))...
    {
    }

    void* interfaceFor (const acfIID& iid) override
    {
        using FirstVersion = std::tuple_element_t<0, std::tuple<Versions...>>;
        const acfIID& wanted = iid == IID_IACFUnknown ? FirstVersion::identifier() : iid;

        void* found = nullptr;
        ((found = found != nullptr ? found : Versions::versionFor (wanted)), ...);
        return found;
    }
};
