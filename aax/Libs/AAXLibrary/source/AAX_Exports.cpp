// The module's exported entry points. This file is compiled into the plug-in's own translation
// unit (JUCE's AAX client includes it), so that the exports live in the deliverable itself.

#include "AAX_Init.h"

#include <cstdint>

#if defined(_WIN32)
#define AAX_ACF_EXPORT extern "C" __declspec(dllexport)
#else
#define AAX_ACF_EXPORT extern "C" __attribute__ ((visibility ("default")))
#endif

AAX_ACF_EXPORT acfResult ACFRegisterPlugin (IACFUnknown* hostUnknown, IACFUnknown** pluginDefinition)
{
    try
    {
        return AAXRegisterPlugin (hostUnknown, pluginDefinition);
    }
    catch (...)
    {
        return ACF_E_UNEXPECTED;
    }
}

AAX_ACF_EXPORT acfResult ACFRegisterComponent (IACFUnknown* hostUnknown, acfUInt32 index, IACFUnknown** componentDefinition)
{
    return AAXRegisterComponent (hostUnknown, index, componentDefinition);
}

AAX_ACF_EXPORT acfResult ACFGetClassFactory (IACFUnknown* hostUnknown, const acfCLSID& clsid, const acfIID& iid, void** classFactory)
{
    return AAXGetClassFactory (hostUnknown, clsid, iid, classFactory);
}

AAX_ACF_EXPORT acfResult ACFCanUnloadNow (IACFUnknown* hostUnknown)
{
    return AAXCanUnloadNow (hostUnknown);
}

AAX_ACF_EXPORT acfResult ACFStartup (IACFUnknown* hostUnknown)
{
    try
    {
        return AAXStartup (hostUnknown);
    }
    catch (...)
    {
        return ACF_E_UNEXPECTED;
    }
}

AAX_ACF_EXPORT acfResult ACFShutdown (IACFUnknown* hostUnknown)
{
    return AAXShutdown (hostUnknown);
}

AAX_ACF_EXPORT acfResult ACFGetSDKVersion (uint64_t* version)
{
    return AAXGetSDKVersion (version);
}
