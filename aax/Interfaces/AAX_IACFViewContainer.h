/*
 * Declares the host's view-container interfaces as a version chain: each version derives from the
 * one before and appends its methods after its base's slots, so declaration order fixes the slots.
 * Through it a view can report its size and pass mouse gestures on parameters to the host, by
 * identifier and with the current modifier flags.
 */
#pragma once

#include "AAX.h"

/** The host's view container (a native window of the host's), version 1: slots 3 to 9. */
class AAX_IACFViewContainer : public IACFUnknown
{
public:
    /* Returns its value directly, with no AAX_Result, so this method and GetPtr have no way to
       report failure. */
    virtual int32_t GetType() = 0;
    virtual void* GetPtr() = 0;
    virtual AAX_Result GetModifiers (uint32_t* modifiers) = 0;
    virtual AAX_Result SetViewSize (const AAX_Point& size) = 0;
    virtual AAX_Result HandleParameterMouseDown (AAX_CParamID identifier, uint32_t modifiers) = 0;
    virtual AAX_Result HandleParameterMouseDrag (AAX_CParamID identifier, uint32_t modifiers) = 0;
    virtual AAX_Result HandleParameterMouseUp (AAX_CParamID identifier, uint32_t modifiers) = 0;
};

/** Version 2: slots 10 to 12, gestures on several parameters at once. */
class AAX_IACFViewContainer_V2 : public AAX_IACFViewContainer
{
public:
    /* These take an array of numIdentifiers parameter identifiers, so one gesture covers several
       parameters. */
    virtual AAX_Result HandleMultipleParametersMouseDown (const AAX_CParamID* identifiers, uint32_t numIdentifiers, uint32_t modifiers) = 0;
    virtual AAX_Result HandleMultipleParametersMouseDrag (const AAX_CParamID* identifiers, uint32_t numIdentifiers, uint32_t modifiers) = 0;
    virtual AAX_Result HandleMultipleParametersMouseUp (const AAX_CParamID* identifiers, uint32_t numIdentifiers, uint32_t modifiers) = 0;
};

/** Version 3: slots 13 and 14. */
class AAX_IACFViewContainer_V3 : public AAX_IACFViewContainer_V2
{
public:
    /* Reports hovering over a parameter, alongside the down, drag and up calls of version 1. */
    virtual AAX_Result HandleParameterMouseEnter (AAX_CParamID identifier, uint32_t modifiers) = 0;
    virtual AAX_Result HandleParameterMouseExit (AAX_CParamID identifier, uint32_t modifiers) = 0;
};

/** {22DA0BBC-D550-4D5E-8CC6-734483B8837F} */
inline constexpr acfIID IID_IAAXViewContainerV1 { 0x22DA0BBC, 0xD550, 0x4D5E, { 0x8C, 0xC6, 0x73, 0x44, 0x83, 0xB8, 0x83, 0x7F } };
/** {9143A0BE-7A79-4D02-AE25-AADBA76A50B2} */
inline constexpr acfIID IID_IAAXViewContainerV2 { 0x9143A0BE, 0x7A79, 0x4D02, { 0xAE, 0x25, 0xAA, 0xDB, 0xA7, 0x6A, 0x50, 0xB2 } };
/** {07CDA0FD-BE98-4DD7-92E0-023757DF2E01} */
inline constexpr acfIID IID_IAAXViewContainerV3 { 0x07CDA0FD, 0xBE98, 0x4DD7, { 0x92, 0xE0, 0x02, 0x37, 0x57, 0xDF, 0x2E, 0x01 } };
