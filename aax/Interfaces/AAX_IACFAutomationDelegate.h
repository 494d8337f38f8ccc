/*
 * Declares the host's automation interface for one effect instance as a pure-virtual class,
 * together with the identifier that names this version. Its seven methods take slots 3 to 9 after
 * IACFUnknown's three, in declaration order, and each names its parameter by identifier and
 * returns an AAX_Result.
 */
#pragma once

#include "AAX.h"

/** The host's automation interface of one effect instance, version 1: slots 3 to 9. */
class AAX_IACFAutomationDelegate : public IACFUnknown
{
public:
    /* Slot 3; moving any declaration below shifts every later slot number. */
    virtual AAX_Result RegisterParameter (AAX_CParamID identifier) = 0;
    virtual AAX_Result UnregisterParameter (AAX_CParamID identifier) = 0;
    virtual AAX_Result PostSetValueRequest (AAX_CParamID identifier, double normalizedValue) = 0;
    virtual AAX_Result PostCurrentValue (AAX_CParamID identifier, double normalizedValue) = 0;
    virtual AAX_Result PostTouchRequest (AAX_CParamID identifier) = 0;
    virtual AAX_Result PostReleaseRequest (AAX_CParamID identifier) = 0;
    /* Slot 9; the state comes back through `touched` as an AAX_CBoolean. */
    virtual AAX_Result GetTouchState (AAX_CParamID identifier, AAX_CBoolean* touched) = 0;
};

/** {9D5E3D3D-42DC-5EFA-2217-EEE2E8E53E2E} */
inline constexpr acfIID IID_IAAXAutomationDelegateV1 { 0x9D5E3D3D, 0x42DC, 0x5EFA, { 0x22, 0x17, 0xEE, 0xE2, 0xE8, 0xE5, 0x3E, 0x2E } };
