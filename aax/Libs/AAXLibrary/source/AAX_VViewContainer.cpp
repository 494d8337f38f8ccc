/*
 * Wraps the view container a host hands to a plug-in GUI, querying three interface versions from
 * one host object when it is built. Each call goes to the version that carries it:
 * single-parameter mouse down, drag and up, plus type, pointer, modifiers and size, go to V1;
 * enter and exit go to V3; multi-parameter calls go to V2. Before forwarding, each method tests
 * its pointer for null and returns a fixed fallback instead. The destructor only nulls the
 * pointers and never releases them.
 */
#include "AAX_VViewContainer.h"

#include "AAX_Errors.h"
#include "AAX_HostInterfaceQuery.h"

// The three queries are independent. A host that answers only V1 leaves V2 and V3 null; then
// enter, exit and the multi-parameter calls return AAX_ERROR_UNIMPLEMENTED while the
// single-parameter calls still reach the host.
AAX_VViewContainer::AAX_VViewContainer (IACFUnknown* viewContainer)
    : mIViewContainer (AAX_QueryHostInterface<AAX_IACFViewContainer> (viewContainer, IID_IAAXViewContainerV1)), mIViewContainerV2 (AAX_QueryHostInterface<AAX_IACFViewContainer_V2> (viewContainer, IID_IAAXViewContainerV2)), mIViewContainerV3 (AAX_QueryHostInterface<AAX_IACFViewContainer_V3> (viewContainer, IID_IAAXViewContainerV3))
{
}

AAX_VViewContainer::~AAX_VViewContainer()
{
    // The host may already have closed its window when it takes the container away, so the
    // pointers are only dropped, never released. Dropping a plain pointer cannot fail, so the
    // detach errors that a host-side smart pointer could raise have nothing to report here.
    mIViewContainerV3 = nullptr;
    mIViewContainerV2 = nullptr;
    mIViewContainer = nullptr;
}

int32_t AAX_VViewContainer::GetType()
{
    // Without a V1 interface the caller gets the NULL container type rather than an error code.
    return mIViewContainer != nullptr ? mIViewContainer->GetType() : AAX_eViewContainer_Type_NULL;
}

void* AAX_VViewContainer::GetPtr()
{
    // Null in the same case where GetType reports the NULL type.
    return mIViewContainer != nullptr ? mIViewContainer->GetPtr() : nullptr;
}

AAX_Result AAX_VViewContainer::GetModifiers (uint32_t* modifiers)
{
    // On the fallback path nothing is written through modifiers, so the caller's value stays as it
    // was.
    return mIViewContainer != nullptr ? mIViewContainer->GetModifiers (modifiers) : AAX_ERROR_UNIMPLEMENTED;
}

AAX_Result AAX_VViewContainer::SetViewSize (const AAX_Point& size)
{
    // Unlike the other calls, a missing container reports success here, so a resize request
    // without a host window is not treated as a failure.
    return mIViewContainer != nullptr ? mIViewContainer->SetViewSize (size) : AAX_SUCCESS;
}

AAX_Result AAX_VViewContainer::HandleParameterMouseDown (AAX_CParamID identifier, uint32_t modifiers)
{
    return mIViewContainer != nullptr ? mIViewContainer->HandleParameterMouseDown (identifier, modifiers) : AAX_ERROR_UNIMPLEMENTED;
}

AAX_Result AAX_VViewContainer::HandleParameterMouseDrag (AAX_CParamID identifier, uint32_t modifiers)
{
    return mIViewContainer != nullptr ? mIViewContainer->HandleParameterMouseDrag (identifier, modifiers) : AAX_ERROR_UNIMPLEMENTED;
}

AAX_Result AAX_VViewContainer::HandleParameterMouseUp (AAX_CParamID identifier, uint32_t modifiers)
{
    return mIViewContainer != nullptr ? mIViewContainer->HandleParameterMouseUp (identifier, modifiers) : AAX_ERROR_UNIMPLEMENTED;
}

AAX_Result AAX_VViewContainer::HandleParameterMouseEnter (AAX_CParamID identifier, uint32_t modifiers)
{
    // Depends only on the V3 pointer, whatever V1 holds.
    return mIViewContainerV3 != nullptr ? mIViewContainerV3->HandleParameterMouseEnter (identifier, modifiers) : AAX_ERROR_UNIMPLEMENTED;
}

AAX_Result AAX_VViewContainer::HandleParameterMouseExit (AAX_CParamID identifier, uint32_t modifiers)
{
    return mIViewContainerV3 != nullptr ? mIViewContainerV3->HandleParameterMouseExit (identifier, modifiers) : AAX_ERROR_UNIMPLEMENTED;
}

AAX_Result AAX_VViewContainer::HandleMultipleParametersMouseDown (const AAX_CParamID* identifiers, uint32_t numIdentifiers, uint32_t modifiers)
{
    // The identifier array and its count go to the host unchanged; nothing here checks one against
    // the other.
    return mIViewContainerV2 != nullptr ? mIViewContainerV2->HandleMultipleParametersMouseDown (identifiers, numIdentifiers, modifiers) : AAX_ERROR_UNIMPLEMENTED;
}

AAX_Result AAX_VViewContainer::HandleMultipleParametersMouseDrag (const AAX_CParamID* identifiers, uint32_t numIdentifiers, uint32_t modifiers)
{
    return mIViewContainerV2 != nullptr ? mIViewContainerV2->HandleMultipleParametersMouseDrag (identifiers, numIdentifiers, modifiers) : AAX_ERROR_UNIMPLEMENTED;
}

AAX_Result AAX_VViewContainer::HandleMultipleParametersMouseUp (const AAX_CParamID* identifiers, uint32_t numIdentifiers, uint32_t modifiers)
{
    return mIViewContainerV2 != nullptr ? mIViewContainerV2->HandleMultipleParametersMouseUp (identifiers, numIdentifiers, modifiers) : AAX_ERROR_UNIMPLEMENTED;
}
