/*
 * Declares the view-container wrapper: three non-owning pointers, one per host interface version,
 * all filled from the same host object at construction. Copying is deleted, so one wrapper alone
 * holds a given set of pointers.
 */
#pragma once

#include "AAX_IACFViewContainer.h"
#include "AAX_IViewContainer.h"

/** The wrapper of the host's view container, made when the host gives the GUI a window. It
    never releases the container's interfaces: the host keeps the window's lifetime. */
class AAX_VViewContainer : public AAX_IViewContainer
{
public:
    /* Explicit, so a bare IACFUnknown pointer never turns into a wrapper by implicit conversion. */
    explicit AAX_VViewContainer (IACFUnknown* viewContainer);
    ~AAX_VViewContainer() override;

    int32_t GetType() override;
    void* GetPtr() override;
    AAX_Result GetModifiers (uint32_t* modifiers) override;
    AAX_Result SetViewSize (const AAX_Point& size) override;
    AAX_Result HandleParameterMouseDown (AAX_CParamID identifier, uint32_t modifiers) override;
    AAX_Result HandleParameterMouseDrag (AAX_CParamID identifier, uint32_t modifiers) override;
    AAX_Result HandleParameterMouseUp (AAX_CParamID identifier, uint32_t modifiers) override;
    AAX_Result HandleParameterMouseEnter (AAX_CParamID identifier, uint32_t modifiers) override;
    AAX_Result HandleParameterMouseExit (AAX_CParamID identifier, uint32_t modifiers) override;
    AAX_Result HandleMultipleParametersMouseDown (const AAX_CParamID* identifiers, uint32_t numIdentifiers, uint32_t modifiers) override;
    AAX_Result HandleMultipleParametersMouseDrag (const AAX_CParamID* identifiers, uint32_t numIdentifiers, uint32_t modifiers) override;
    AAX_Result HandleMultipleParametersMouseUp (const AAX_CParamID* identifiers, uint32_t numIdentifiers, uint32_t modifiers) override;

private:
    /* Serves the calls common to every version; when null, most calls fall back to
       AAX_ERROR_UNIMPLEMENTED. */
    AAX_IACFViewContainer* mIViewContainer;
    /* Used only by the multi-parameter mouse calls. */
    AAX_IACFViewContainer_V2* mIViewContainerV2;
    /* Used only by mouse enter and exit. */
    AAX_IACFViewContainer_V3* mIViewContainerV3;

    AAX_VViewContainer (const AAX_VViewContainer&) = delete;
    AAX_VViewContainer& operator= (const AAX_VViewContainer&) = delete;
};
