#pragma once

#include "AAX.h"
#include "AAX_Enums.h"

class AAX_IString;

/** The host's interface to an effect's GUI object, version 1: slots 3 to 11 (after the three of
    IACFUnknown). The host calls these slots by position: never reorder them. */
class AAX_IACFEffectGUI : public IACFUnknown
{
public:
    virtual AAX_Result Initialize (IACFUnknown* hostUnknown) = 0;
    virtual AAX_Result Uninitialize() = 0;
    virtual AAX_Result NotificationReceived (AAX_CTypeID type, const void* data, uint32_t size) = 0;
    virtual AAX_Result SetViewContainer (IACFUnknown* viewContainer) = 0;
    virtual AAX_Result GetViewSize (AAX_Point* size) const = 0;
    virtual AAX_Result Draw (AAX_Point* dirtyTopLeft, AAX_Point* dirtyBottomRight) = 0;
    virtual AAX_Result TimerWakeup() = 0;
    virtual AAX_Result ParameterUpdated (AAX_CParamID identifier) = 0;
    virtual AAX_Result GetCustomLabel (int32_t selector, AAX_IString* label) const = 0;
};

/** Version 2: slots 12 and 13. */
class AAX_IACFEffectGUI_V2 : public AAX_IACFEffectGUI
{
public:
    virtual AAX_Result SetControlHighlightInfo (AAX_CParamID identifier, AAX_CBoolean isHighlighted, AAX_EHighlightColor colour) = 0;
    virtual AAX_Result FocusChanged (AAX_CBoolean hasFocus) = 0;
};

/** {964E323D-424C-5E1A-2227-282423222E1E} */
inline constexpr acfIID IID_IAAXEffectGUIV1 { 0x964E323D, 0x424C, 0x5E1A, { 0x22, 0x27, 0x28, 0x24, 0x23, 0x22, 0x2E, 0x1E } };
/** {A0A8FB30-7E5D-4B4A-AA00-BC334A420DBB} */
inline constexpr acfIID IID_IAAXEffectGUIV2 { 0xA0A8FB30, 0x7E5D, 0x4B4A, { 0xAA, 0x00, 0xBC, 0x33, 0x4A, 0x42, 0x0D, 0xBB } };
