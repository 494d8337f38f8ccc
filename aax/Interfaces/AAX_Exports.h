#pragma once

#include "IACFUnknown.h"

#include <cstdint>

#if defined(_WIN32)
#define AAX_ACF_EXPORT extern "C" __declspec(dllexport)
#else
#define AAX_ACF_EXPORT extern "C" __attribute__ ((visibility ("default")))
#endif

/** The module's seven entry points, which the host finds by these undecorated names; the
    deliverable defines them (AAX_Exports.cpp) and shows the host nothing else. */
AAX_ACF_EXPORT acfResult ACFRegisterPlugin (IACFUnknown* hostUnknown, IACFUnknown** pluginDefinition);
AAX_ACF_EXPORT acfResult ACFRegisterComponent (IACFUnknown* hostUnknown, acfUInt32 index, IACFUnknown** componentDefinition);
AAX_ACF_EXPORT acfResult ACFGetClassFactory (IACFUnknown* hostUnknown, const acfCLSID& clsid, const acfIID& iid, void** classFactory);
AAX_ACF_EXPORT acfResult ACFCanUnloadNow (IACFUnknown* hostUnknown);
AAX_ACF_EXPORT acfResult ACFStartup (IACFUnknown* hostUnknown);
AAX_ACF_EXPORT acfResult ACFShutdown (IACFUnknown* hostUnknown);
AAX_ACF_EXPORT acfResult ACFGetSDKVersion (uint64_t* version);
