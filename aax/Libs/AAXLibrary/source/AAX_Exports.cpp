// The module's exported entry points. This file is compiled into the plug-in's own translation
// unit (JUCE's AAX client includes it), so that the exports live in the deliverable itself.

#include "AAX_Exports.h"
#include "AAX_Init.h"

namespace
{
/** Runs the body of an entry point: whatever it throws stays in the module. */
template<typename Body>
acfResult AAX_GuardEntryPoint (Body&& body) noexcept
{
    try
    {
        return body();
    }
    catch (...)
    {
        return ACF_E_UNEXPECTED;
    }
}
} // namespace

AAX_ACF_EXPORT acfResult ACFRegisterPlugin (IACFUnknown* hostUnknown, IACFUnknown** pluginDefinition)
{
    return AAX_GuardEntryPoint ([&] { return AAXRegisterPlugin (hostUnknown, pluginDefinition); });
}

AAX_ACF_EXPORT acfResult ACFRegisterComponent (IACFUnknown* hostUnknown, acfUInt32 index, IACFUnknown** componentDefinition)
{
    return AAX_GuardEntryPoint ([&] { return AAXRegisterComponent (hostUnknown, index, componentDefinition); });
}

AAX_ACF_EXPORT acfResult ACFGetClassFactory (IACFUnknown* hostUnknown, const acfCLSID& clsid, const acfIID& iid, void** classFactory)
{
    return AAX_GuardEntryPoint ([&] { return AAXGetClassFactory (hostUnknown, clsid, iid, classFactory); });
}

AAX_ACF_EXPORT acfResult ACFCanUnloadNow (IACFUnknown* hostUnknown)
{
    return AAX_GuardEntryPoint ([&] { return AAXCanUnloadNow (hostUnknown); });
}

AAX_ACF_EXPORT acfResult ACFStartup (IACFUnknown* hostUnknown)
{
    return AAX_GuardEntryPoint ([&] { return AAXStartup (hostUnknown); });
}

AAX_ACF_EXPORT acfResult ACFShutdown (IACFUnknown* hostUnknown)
{
    return AAX_GuardEntryPoint ([&] { return AAXShutdown (hostUnknown); });
}

AAX_ACF_EXPORT acfResult ACFGetSDKVersion (uint64_t* version)
{
    return AAX_GuardEntryPoint ([&] { return AAXGetSDKVersion (version); });
}
