/*
 * Loads a module through ModuleLibrary and binds its seven ACF entry points to typed function
 * pointers in the constructor, so no object exists for a module that lacks any of them. Each
 * public method forwards its arguments to one pointer through call(). call() turns an exception
 * escaping the module into ACF_E_UNEXPECTED and appends the entry point's name to
 * exceptionsCrossed. holds() answers from the same library, so callers can check the addresses the
 * module hands back.
 */
#include "AaxModule.h"

#include <functional>
#include <stdexcept>

namespace
{
/** The entry point of the given type, or an error naming the one missing. */
template<typename Function>
void resolve (const ModuleLibrary& library, const char* name, Function& function)
{
    // An absent symbol comes back as null, so the cast below only ever runs on a symbol that was
    // found.
    void* const symbol = library.find (name);

    if (symbol == nullptr)
        throw std::runtime_error (std::string ("the module has no entry point ") + name);

    function = reinterpret_cast<Function> (symbol);
}
} // namespace

AaxModule::AaxModule (const std::string& path)
    : library (path)
{
    // Resolved in this order, so when several are missing the error names the first of these.
    resolve (library, "ACFRegisterPlugin", registerPlugin);
    resolve (library, "ACFRegisterComponent", registerComponent);
    resolve (library, "ACFGetClassFactory", getClassFactory);
    resolve (library, "ACFCanUnloadNow", canUnloadNow);
    resolve (library, "ACFStartup", startup);
    resolve (library, "ACFShutdown", shutdown);
    resolve (library, "ACFGetSDKVersion", getSDKVersion);
}

const std::vector<std::string>& AaxModule::entryPointNames()
{
    // Built once on the first call and kept in alphabetical order, which is not the order the
    // constructor resolves them in.
    static const std::vector<std::string> names { "ACFCanUnloadNow", "ACFGetClassFactory", "ACFGetSDKVersion", "ACFRegisterComponent",
                                                  "ACFRegisterPlugin", "ACFShutdown", "ACFStartup" };
    return names;
}

template<typename Function, typename... Arguments>
acfResult AaxModule::call (const char* entryPoint, Function function, Arguments... arguments)
{
    try
    {
        return function (arguments...);
    }
    catch (...)
    {
        // Every exception type is caught, so nothing unwinds into the caller. The name is added on
        // each escape, so one entry point can appear several times.
        exceptionsCrossed.push_back (entryPoint);
        return ACF_E_UNEXPECTED;
    }
}

acfResult AaxModule::RegisterPlugin (IACFUnknown* hostUnknown, IACFUnknown** pluginDefinition)
{
    return call ("ACFRegisterPlugin", registerPlugin, hostUnknown, pluginDefinition);
}

acfResult AaxModule::RegisterComponent (IACFUnknown* hostUnknown, acfUInt32 index, IACFUnknown** componentDefinition)
{
    return call ("ACFRegisterComponent", registerComponent, hostUnknown, index, componentDefinition);
}

acfResult AaxModule::GetClassFactory (IACFUnknown* hostUnknown, const acfCLSID& clsid, const acfIID& iid, void** classFactory)
{
    // call() takes its arguments by value; the std::cref wrappers convert back to references, so
    // the module still gets references to the caller's own identifiers.
    return call ("ACFGetClassFactory", getClassFactory, hostUnknown, std::cref (clsid), std::cref (iid), classFactory);
}

acfResult AaxModule::CanUnloadNow (IACFUnknown* hostUnknown)
{
    return call ("ACFCanUnloadNow", canUnloadNow, hostUnknown);
}

acfResult AaxModule::Startup (IACFUnknown* hostUnknown)
{
    return call ("ACFStartup", startup, hostUnknown);
}

acfResult AaxModule::Shutdown (IACFUnknown* hostUnknown)
{
    return call ("ACFShutdown", shutdown, hostUnknown);
}

acfResult AaxModule::GetSDKVersion (uint64_t* version)
{
    return call ("ACFGetSDKVersion", getSDKVersion, version);
}

bool AaxModule::holds (const void* address) const
{
    return library.holds (address);
}
