/*
 * Implements the module's registration and lifetime entry points. AAXRegisterPlugin wraps the host
 * in a collection, lets the plug-in describe its effects into it, then hands the host the
 * collection's plug-in definition, turning every exception into a traced result code. AAXStartup
 * and AAXShutdown create and delete the shared gHostServices wrapper. The remaining calls answer
 * with fixed values or cleared out-pointers.
 */
#include "AAX_Init.h"

#include "AAX_Assert.h"
#include "AAX_CheckedResult.h"
#include "AAX_Errors.h"
#include "AAX_Exception.h"
#include "AAX_VCollection.h"
#include "AAX_VHostServices.h"
#include "AAX_Version.h"
#include "CACFUnknown.h"
#include "IACFDefinition.h"

#include <exception>
#include <utility>

namespace
{
constexpr const char* registrationFailure = "AAXRegisterPlugin exception caught: %s";

// Also runs when gHostServices is already null, since deleting a null pointer does nothing.
void deleteHostServices()
{
    // Cleared before the deletion, so that nothing traces into a half-deleted object.
    delete std::exchange (gHostServices, nullptr);
}

/** Hands the host the plug-in definition that its collection now holds. */
void handOverPluginDefinition (const AAX_VCollection& collection, IACFUnknown** pluginDefinition, AAX_CheckedResult& result)
{
    *pluginDefinition = nullptr;
    // A collection whose host object could not be made yields null here; that and a refused query
    // both record AAX_ERROR_NULL_OBJECT in the checked result.
    IACFUnknown* const hostCollection = collection.GetIUnknown();

    if (hostCollection == nullptr || hostCollection->QueryInterface (IID_IACFPluginDefinition, reinterpret_cast<void**> (pluginDefinition)) != ACF_OK)
        result = AAX_ERROR_NULL_OBJECT;
}
} // namespace

AAX_Result AAXRegisterPlugin (IACFUnknown* hostUnknown, IACFUnknown** pluginDefinition)
{
    // Checked before the try block, so a null out-pointer is answered with ACF_E_POINTER and
    // nothing is traced.
    if (pluginDefinition == nullptr)
        return ACF_E_POINTER;

    try
    {
        AAX_VCollection collection (hostUnknown);
        AAX_CheckedResult result = GetEffectDescriptions (&collection);
        handOverPluginDefinition (collection, pluginDefinition, result);
        // Reached only when nothing above threw; the values held in result are not read again
        // here.
        return AAX_SUCCESS;
    }
    catch (const AAX::Exception::ResultError& error)
    {
        // ResultError is caught before its base Any, so its own code reaches the host rather than
        // the generic exception code.
        AAX_Trace (AAX_eTracePriority_Exception, registrationFailure, error.What().c_str());
        return error.Result();
    }
    catch (const AAX::Exception::Any& error)
    {
        AAX_Trace (AAX_eTracePriority_Exception, registrationFailure, error.What().c_str());
        return AAX_ERROR_UNKNOWN_EXCEPTION;
    }
    catch (const std::exception& error)
    {
        AAX_Trace (AAX_eTracePriority_Exception, registrationFailure, error.what());
        return AAX_ERROR_UNKNOWN_EXCEPTION;
    }
    catch (...)
    {
        AAX_Trace (AAX_eTracePriority_Exception, registrationFailure, "unknown");
        return AAX_ERROR_UNKNOWN_EXCEPTION;
    }
}

acfResult AAXStartup (IACFUnknown* hostUnknown)
{
    // A non-null host creates the wrapper once, and a null host with an existing wrapper deletes
    // it. The other two cases change nothing, so repeated startups keep the first wrapper.
    if (gHostServices == nullptr && hostUnknown != nullptr)
        gHostServices = new AAX_VHostServices (hostUnknown);
    else if (gHostServices != nullptr && hostUnknown == nullptr)
        deleteHostServices();

    return ACF_OK;
}

acfResult AAXShutdown (IACFUnknown*)
{
    deleteHostServices();
    return ACF_OK;
}

acfResult AAXGetClassFactory (IACFUnknown*, const acfCLSID&, const acfIID&, void** classFactory)
{
    if (classFactory == nullptr)
        return ACF_E_POINTER;

    *classFactory = nullptr;
    // No class factory is offered: the out-pointer is cleared and the call reports it
    // unimplemented.
    return AAX_ERROR_UNIMPLEMENTED;
}

acfResult AAXCanUnloadNow (IACFUnknown*)
{
    return gActiveObjectCount.load();
}

acfResult AAXRegisterComponent (IACFUnknown*, acfUInt32, IACFUnknown** componentDefinition)
{
    if (componentDefinition == nullptr)
        return ACF_E_POINTER;

    *componentDefinition = nullptr;
    // No components are registered this way; the host gets null together with success.
    return ACF_OK;
}

acfResult AAXGetSDKVersion (uint64_t* version)
{
    if (version == nullptr)
        return ACF_E_POINTER;

    *version = AAX_ACF_SDK_VERSION;
    return ACF_OK;
}
