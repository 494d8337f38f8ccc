#pragma once

#include "AAX_IACFHostServices.h"
#include "AAX_IHostServices.h"

/** The module's host-services wrapper: created by ACFStartup() over the host's unknown, which
    has the host's component factory create the three host-services versions. */
class AAX_VHostServices : public AAX_IHostServices
{
public:
    explicit AAX_VHostServices (IACFUnknown* hostUnknown);
    ~AAX_VHostServices() override;

    AAX_Result HandleAssertFailure (const char* file, int32_t line, const char* expression, int32_t flags) const override;
    AAX_Result Trace (int32_t priority, const char* message) const override;
    AAX_Result StackTrace (int32_t priority, int32_t stackTracePriority, const char* message) const override;

private:
    AAX_IACFHostServices* mIHostServices;
    AAX_IACFHostServices_V2* mIHostServicesV2;
    AAX_IACFHostServices_V3* mIHostServicesV3;

    AAX_VHostServices (const AAX_VHostServices&) = delete;
    AAX_VHostServices& operator= (const AAX_VHostServices&) = delete;
};
