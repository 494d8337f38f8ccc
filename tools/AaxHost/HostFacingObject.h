#pragma once

#include "IACFUnknown.h"
#include "ModuleDescription.h"

#include <stdexcept>
#include <string>

/** Makes one of an effect's host-facing objects through the create function registered under
    `procedure`, called with the type JUCE gives it (`Made* ()`, so that UBSan's function-type
    check stays quiet), and asks the new object for the interface the host drives it through:
    the pointer, holding the host's one reference. Throws std::runtime_error, naming the object
    as `what`, when the effect has no such function or the object lacks the interface. */
template<typename Interface, typename Made>
Interface* createHostFacingObject (const ModuleDescription::Effect& effect, AAX_CProcPtrID procedure, const acfIID& iid, const std::string& what)
{
    const auto create = effect.createFunctions.find (procedure);

    if (create == effect.createFunctions.end() || ! create->second.inModule)
        throw std::runtime_error ("the effect has no create function for its " + what);

    auto* const made = reinterpret_cast<Made* (*) ()> (const_cast<void*> (create->second.address))();
    void* found = nullptr;

    if (made == nullptr || static_cast<IACFUnknown*> (made)->QueryInterface (iid, &found) != ACF_OK)
        throw std::runtime_error ("the effect's " + what + " offers no interface for the host");

    return static_cast<Interface*> (found);
}
