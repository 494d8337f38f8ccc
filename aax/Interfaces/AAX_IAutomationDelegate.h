#pragma once

#include "AAX.h"

/** The host's automation of one effect instance: parameters register with it, send their value
    requests and gestures through it, and report confirmed values and name changes to it. */
class AAX_IAutomationDelegate
{
public:
    virtual ~AAX_IAutomationDelegate() = default;

    virtual AAX_Result RegisterParameter (AAX_CParamID identifier) = 0;
    virtual AAX_Result UnregisterParameter (AAX_CParamID identifier) = 0;
    virtual AAX_Result PostSetValueRequest (AAX_CParamID identifier, double normalizedValue) const = 0;
    virtual AAX_Result PostCurrentValue (AAX_CParamID identifier, double normalizedValue) const = 0;
    virtual AAX_Result PostTouchRequest (AAX_CParamID identifier) = 0;
    virtual AAX_Result PostReleaseRequest (AAX_CParamID identifier) = 0;
    virtual AAX_Result GetTouchState (AAX_CParamID identifier, AAX_CBoolean* touched) = 0;

    /** Tells the host that the parameter's name changed; the identifier must be 1 to 31 bytes. */
    virtual AAX_Result ParameterNameChanged (AAX_CParamID identifier) = 0;
};
