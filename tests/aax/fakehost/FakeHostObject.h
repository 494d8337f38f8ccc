#pragma once

#include "AAX.h"
#include "AAX_Errors.h"

#include <string>
#include <type_traits>

class FakeHost;

/** What every object of the fake host shares: a reference count kept in the host's ledger,
    QueryInterface answered by the host's profile, and calls written to the host's call log. */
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

    const std::string name;

    /** References the library holds; the host's own are not counted. */
    int references = 0;
    int releases = 0;

    /** Set when a Release found no reference, or a call came in while none was held. */
    bool overReleased = false;
    bool calledWithoutReference = false;

    /** Objects whose wrapper, as the library means it, drops its pointers without a Release. */
    bool referencesStayWithHost = false;

protected:
    acfResult queryInterface (const acfIID& iid, void** interfacePointer);
    acfUInt32 addReference();
    acfUInt32 releaseReference();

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

/** The three IACFUnknown operations of a fake host object that implements `Interfaces`. */
template<typename... Interfaces>
class FakeHostInterfaces : public Interfaces..., public FakeHostObject
{
public:
    using FakeHostObject::FakeHostObject;

    acfResult QueryInterface (const acfIID& iid, void** interfacePointer) override { return queryInterface (iid, interfacePointer); }
    acfUInt32 AddRef() override { return addReference(); }
    acfUInt32 Release() override { return releaseReference(); }
};
