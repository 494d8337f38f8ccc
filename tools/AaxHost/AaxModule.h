#pragma once

#include "AAX_Exports.h"
#include "ModuleLibrary.h"

#include <string>
#include <vector>

/** An AAX module loaded as a host loads it (see ModuleLibrary) and reached through its seven
    entry points only.

    Each call goes through a guard that catches an exception the module lets out, notes the
    entry point in exceptionsCrossed and answers ACF_E_UNEXPECTED: a real host would not survive
    it, so tests expect that list to stay empty. Unloads the module when deleted.
*/
class AaxModule
{
public:
    /** Loads the module; throws std::runtime_error when it cannot be loaded or lacks one of the
        seven entry points. */
    explicit AaxModule (const std::string& path);

    /** The seven entry points' names, sorted. */
    static const std::vector<std::string>& entryPointNames();

    acfResult RegisterPlugin (IACFUnknown* hostUnknown, IACFUnknown** pluginDefinition);
    acfResult RegisterComponent (IACFUnknown* hostUnknown, acfUInt32 index, IACFUnknown** componentDefinition);
    acfResult GetClassFactory (IACFUnknown* hostUnknown, const acfCLSID& clsid, const acfIID& iid, void** classFactory);
    acfResult CanUnloadNow (IACFUnknown* hostUnknown);
    acfResult Startup (IACFUnknown* hostUnknown);
    acfResult Shutdown (IACFUnknown* hostUnknown);
    acfResult GetSDKVersion (uint64_t* version);

    /** Whether the address lies in the module's own code or data. */
    bool holds (const void* address) const;

    /** The entry points that let an exception out, in call order. */
    std::vector<std::string> exceptionsCrossed;

private:
    template<typename Function, typename... Arguments>
    acfResult call (const char* entryPoint, Function function, Arguments... arguments);

    ModuleLibrary library;
    decltype (&ACFRegisterPlugin) registerPlugin;
    decltype (&ACFRegisterComponent) registerComponent;
    decltype (&ACFGetClassFactory) getClassFactory;
    decltype (&ACFCanUnloadNow) canUnloadNow;
    decltype (&ACFStartup) startup;
    decltype (&ACFShutdown) shutdown;
    decltype (&ACFGetSDKVersion) getSDKVersion;

    AaxModule (const AaxModule&) = delete;
    AaxModule& operator= (const AaxModule&) = delete;
};
