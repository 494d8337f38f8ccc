/*
 * Adapts the host's services for the module. The host's component factory creates each of the
 * three service versions separately, so any of them may be missing. Trace needs version 1,
 * StackTrace version 2 and HandleAssertFailure version 3. The destructor releases whatever was
 * created.
 */
#include "AAX_VHostServices.h"

#include "AAX_Errors.h"
#include "AAX_HostInterfaceQuery.h"

AAX_VHostServices::AAX_VHostServices (IACFUnknown* hostUnknown)
    : mIHostServices (nullptr), mIHostServicesV2 (nullptr), mIHostServicesV3 (nullptr)
{
    // The host does not hand out its services through the unknown: its factory makes them.
    IACFComponentFactory* factory = AAX_QueryComponentFactory (hostUnknown);

    // Without a factory all three pointers stay null, and every call reports an error.
    if (factory == nullptr)
        return;

    mIHostServices = AAX_CreateHostObject<AAX_IACFHostServices> (*factory, AAXCompID_HostServices, IID_IAAXHostServicesV1);
    mIHostServicesV2 = AAX_CreateHostObject<AAX_IACFHostServices_V2> (*factory, AAXCompID_HostServices, IID_IAAXHostServicesV2);
    mIHostServicesV3 = AAX_CreateHostObject<AAX_IACFHostServices_V3> (*factory, AAXCompID_HostServices, IID_IAAXHostServicesV3);
    // The factory is needed only while creating the objects, so its reference is given back here.
    factory->Release();
}

AAX_VHostServices::~AAX_VHostServices()
{
    AAX_ReleaseHostInterface (mIHostServicesV3);
    AAX_ReleaseHostInterface (mIHostServicesV2);
    AAX_ReleaseHostInterface (mIHostServices);
}

AAX_Result AAX_VHostServices::HandleAssertFailure (const char* file, int32_t line, const char* expression, int32_t flags) const
{
    // Unlike StackTrace, a missing version 3 gives AAX_ERROR_NULL_OBJECT here, not
    // AAX_ERROR_UNIMPLEMENTED.
    return mIHostServicesV3 != nullptr ? mIHostServicesV3->HandleAssertFailure (file, line, expression, flags) : AAX_ERROR_NULL_OBJECT;
}

AAX_Result AAX_VHostServices::Trace (int32_t priority, const char* message) const
{
    return mIHostServices != nullptr ? mIHostServices->Trace (priority, message) : AAX_ERROR_NULL_OBJECT;
}

AAX_Result AAX_VHostServices::StackTrace (int32_t priority, int32_t stackTracePriority, const char* message) const
{
    return mIHostServicesV2 != nullptr ? mIHostServicesV2->StackTrace (priority, stackTracePriority, message) : AAX_ERROR_UNIMPLEMENTED;
}
