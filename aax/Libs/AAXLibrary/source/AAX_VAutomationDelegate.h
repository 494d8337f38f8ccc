/*
 * Declares the automation wrapper. Its two host interface pointers each hold one reference, taken
 * in the constructor and dropped in the destructor, and copying is deleted so that no two wrappers
 * release the same reference.
 */
#pragma once

#include "AAX_IACFAutomationDelegate.h"
#include "AAX_IACFController.h"
#include "AAX_IAutomationDelegate.h"

/** The automation wrapper of one effect-parameters object: the host's automation interface and
    its controller version 2, through which name changes are announced. */
class AAX_VAutomationDelegate : public AAX_IAutomationDelegate
{
public:
    explicit AAX_VAutomationDelegate (IACFUnknown* hostUnknown);
    ~AAX_VAutomationDelegate() override;

    AAX_Result RegisterParameter (AAX_CParamID identifier) override;
    AAX_Result UnregisterParameter (AAX_CParamID identifier) override;
    AAX_Result PostSetValueRequest (AAX_CParamID identifier, double normalizedValue) const override;
    AAX_Result PostCurrentValue (AAX_CParamID identifier, double normalizedValue) const override;
    AAX_Result PostTouchRequest (AAX_CParamID identifier) override;
    AAX_Result PostReleaseRequest (AAX_CParamID identifier) override;
    AAX_Result GetTouchState (AAX_CParamID identifier, AAX_CBoolean* touched) override;
    AAX_Result ParameterNameChanged (AAX_CParamID identifier) override;

private:
    /* Null when the host lacks the automation interface; every forwarder then returns
       AAX_ERROR_NULL_OBJECT. */
    AAX_IACFAutomationDelegate* mIAutomationDelegate;
    /* Null when the host has no version-2 controller; only ParameterNameChanged uses it. */
    AAX_IACFController_V2* mIControllerV2;

    AAX_VAutomationDelegate (const AAX_VAutomationDelegate&) = delete;
    AAX_VAutomationDelegate& operator= (const AAX_VAutomationDelegate&) = delete;
};
