#pragma once

#include "AAX.h"

class AAX_ICollection;

/** The plug-in's description routine: describes its effects into the collection and returns
    AAX_SUCCESS, or any other result to refuse registration. JUCE's AAX client defines it. */
AAX_Result GetEffectDescriptions (AAX_ICollection* collection);

/** The library's side of the module entry points (AAX_Exports.cpp forwards to them). Each one
    that writes through an out pointer returns ACF_E_POINTER for a null one and writes nothing. */
AAX_Result AAXRegisterPlugin (IACFUnknown* hostUnknown, IACFUnknown** pluginDefinition);
acfResult AAXStartup (IACFUnknown* hostUnknown);
acfResult AAXShutdown (IACFUnknown* hostUnknown);
acfResult AAXGetClassFactory (IACFUnknown* hostUnknown, const acfCLSID& clsid, const acfIID& iid, void** classFactory);
acfResult AAXCanUnloadNow (IACFUnknown* hostUnknown);
acfResult AAXRegisterComponent (IACFUnknown* hostUnknown, acfUInt32 index, IACFUnknown** componentDefinition);
acfResult AAXGetSDKVersion (uint64_t* version);
