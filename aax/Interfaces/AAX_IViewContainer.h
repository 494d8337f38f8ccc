#pragma once

#include "AAX.h"
#include "AAX_Enums.h"

/** The native window that the host gives the plug-in's view, with the host's handling of
    modifier keys, view size and parameter gestures made on the plug-in's controls. */
class AAX_IViewContainer
{
public:
    virtual ~AAX_IViewContainer() = default;

    /** The kind of native window (AAX_EViewContainer_Type). */
    virtual int32_t GetType() = 0;

    /** The native window, or null. */
    virtual void* GetPtr() = 0;

    /** The modifier keys held down (AAX_EModifiers bits). */
    virtual AAX_Result GetModifiers (uint32_t* modifiers) = 0;

    /** Asks the host to resize the window; AAX_SUCCESS when it did. */
    virtual AAX_Result SetViewSize (const AAX_Point& size) = 0;

    virtual AAX_Result HandleParameterMouseDown (AAX_CParamID identifier, uint32_t modifiers) = 0;
    virtual AAX_Result HandleParameterMouseDrag (AAX_CParamID identifier, uint32_t modifiers) = 0;
    virtual AAX_Result HandleParameterMouseUp (AAX_CParamID identifier, uint32_t modifiers) = 0;
    virtual AAX_Result HandleParameterMouseEnter (AAX_CParamID identifier, uint32_t modifiers) = 0;
    virtual AAX_Result HandleParameterMouseExit (AAX_CParamID identifier, uint32_t modifiers) = 0;
    virtual AAX_Result HandleMultipleParametersMouseDown (const AAX_CParamID* identifiers, uint32_t numIdentifiers, uint32_t modifiers) = 0;
    virtual AAX_Result HandleMultipleParametersMouseDrag (const AAX_CParamID* identifiers, uint32_t numIdentifiers, uint32_t modifiers) = 0;
    virtual AAX_Result HandleMultipleParametersMouseUp (const AAX_CParamID* identifiers, uint32_t numIdentifiers, uint32_t modifiers) = 0;
};
