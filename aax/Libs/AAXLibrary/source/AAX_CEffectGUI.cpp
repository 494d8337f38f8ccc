/*
 * Provides the base class of an effect's GUI object for the host. Initialize() builds the
 * controller and transport wrappers, fetches the effect's parameter interface, and lets the
 * derived class build its view contents. SetViewContainer() wraps the host's window, lets the
 * derived class place its view in it, and pushes every parameter through ParameterUpdated().
 * Uninitialize() and the destructor remove the view before releasing the host services. The
 * remaining handlers do nothing by default and are meant to be overridden.
 */
#include "AAX_CEffectGUI.h"

#include "AAX_Assert.h"
#include "AAX_CString.h"
#include "AAX_Errors.h"
#include "AAX_HostInterfaceQuery.h"
#include "AAX_VController.h"
#include "AAX_VTransport.h"
#include "AAX_VViewContainer.h"

#include <utility>

AAX_CEffectGUI::AAX_CEffectGUI()
    : mController (nullptr), mEffectParameters (nullptr), mViewContainer (nullptr), mTransport (nullptr)
{
}

AAX_CEffectGUI::~AAX_CEffectGUI()
{
    // The derived destructor has removed its view; this is for a host that released the object
    // without uninitialising it.
    delete std::exchange (mViewContainer, nullptr);
    ReleaseHostServices();
}

acfResult AAX_CEffectGUI::QueryInterface (const acfIID& iid, void** interfacePointer)
{
    // Reference counting and queries go to the object's own unknown, so the AAX_IEffectGUI
    // interface and the inner unknown share one count.
    return GetOuterUnknown()->QueryInterface (iid, interfacePointer);
}

acfUInt32 AAX_CEffectGUI::AddRef()
{
    return GetOuterUnknown()->AddRef();
}

acfUInt32 AAX_CEffectGUI::Release()
{
    return GetOuterUnknown()->Release();
}

acfResult AAX_CEffectGUI::InternalQueryInterface (const acfIID& iid, void** interfacePointer)
{
    // Both the V1 and the V2 identifiers return the same AAX_IEffectGUI pointer.
    return QueryOwnInterface (iid, interfacePointer, { IID_IAAXEffectGUIV1, IID_IAAXEffectGUIV2 }, static_cast<AAX_IEffectGUI*> (this));
}

//==============================================================================
AAX_Result AAX_CEffectGUI::Initialize (IACFUnknown* hostUnknown)
{
    // Once until Uninitialize(): a second call would lose the wrappers and the effect's reference,
    // which would then never be deleted.
    if (mController != nullptr)
        return AAX_ERROR_ALREADY_INITIALIZED;

    // The controller is made before the null check, so a call with a null host still counts as
    // initialised until Uninitialize() or the destructor deletes it.
    mController = new AAX_VController (hostUnknown);

    if (hostUnknown == nullptr)
        return AAX_ERROR_NOT_INITIALIZED;

    // This may be null; UpdateAllParameters then does nothing.
    mEffectParameters = AAX_QueryHostInterface<AAX_IACFEffectParameters> (hostUnknown, IID_IAAXEffectParametersV1);
    mTransport = new AAX_VTransport (hostUnknown);
    // This runs last, so the derived class can already reach the controller, the transport and the
    // parameters.
    CreateViewContents();
    return AAX_SUCCESS;
}

AAX_Result AAX_CEffectGUI::Uninitialize()
{
    // The view goes first, also when it was made at Initialize() and never placed: it may hold on
    // to the effect, which the release below can delete.
    SetViewContainer (nullptr);
    ReleaseHostServices();
    return AAX_SUCCESS;
}

// The destructor calls this after Uninitialize() may have done so; the exchanges leave null, so
// the second call deletes nothing.
void AAX_CEffectGUI::ReleaseHostServices()
{
    AAX_ReleaseHostInterface (mEffectParameters);
    delete std::exchange (mController, nullptr);
    delete std::exchange (mTransport, nullptr);
}

AAX_Result AAX_CEffectGUI::SetViewContainer (IACFUnknown* viewContainer)
{
    // A container that replaces another is handled as the old one taken away: a derived class
    // would otherwise keep its view in the old window.
    if (viewContainer == nullptr || mViewContainer != nullptr)
    {
        // The derived hook also runs when null is passed and no container exists.
        DeleteViewContainer();
        delete std::exchange (mViewContainer, nullptr);
    }

    if (viewContainer != nullptr)
    {
        // The wrapper is made first so that CreateViewContainer() can reach it through
        // GetViewContainer().
        mViewContainer = new AAX_VViewContainer (viewContainer);
        CreateViewContainer();
        UpdateAllParameters();
    }

    return AAX_SUCCESS;
}

void AAX_CEffectGUI::UpdateAllParameters()
{
    if (mEffectParameters == nullptr)
        return;

    int32_t numParameters = 0;

    // On failure no parameter is updated.
    if (mEffectParameters->GetNumberOfParameters (&numParameters) != AAX_SUCCESS)
    {
        AAX_Trace (AAX_eTracePriority_Error, "AAX_CEffectGUI::UpdateAllParameters - error getting the number of parameters");
        return;
    }

    for (int32_t index = 0; index < numParameters; ++index)
    {
        AAX_CString identifier;

        // An identifier that cannot be fetched is skipped, and the loop carries on with the next
        // index.
        if (mEffectParameters->GetParameterIDFromIndex (index, &identifier) == AAX_SUCCESS)
            ParameterUpdated (identifier.Get());
    }
}

//==============================================================================
AAX_Result AAX_CEffectGUI::NotificationReceived (AAX_CTypeID, const void*, uint32_t) { return AAX_SUCCESS; }
AAX_Result AAX_CEffectGUI::GetViewSize (AAX_Point*) const { return AAX_SUCCESS; }
AAX_Result AAX_CEffectGUI::Draw (AAX_Point*, AAX_Point*) { return AAX_SUCCESS; }
AAX_Result AAX_CEffectGUI::TimerWakeup() { return AAX_SUCCESS; }
AAX_Result AAX_CEffectGUI::ParameterUpdated (AAX_CParamID) { return AAX_SUCCESS; }
// By default no label is given, and the result is AAX_ERROR_NULL_OBJECT.
AAX_Result AAX_CEffectGUI::GetCustomLabel (int32_t, AAX_IString*) const { return AAX_ERROR_NULL_OBJECT; }
AAX_Result AAX_CEffectGUI::SetControlHighlightInfo (AAX_CParamID, AAX_CBoolean, AAX_EHighlightColor) { return AAX_SUCCESS; }
AAX_Result AAX_CEffectGUI::FocusChanged (AAX_CBoolean) { return AAX_SUCCESS; }

//==============================================================================
AAX_IViewContainer* AAX_CEffectGUI::GetViewContainer() { return mViewContainer; }
const AAX_IViewContainer* AAX_CEffectGUI::GetViewContainer() const { return mViewContainer; }

int32_t AAX_CEffectGUI::GetViewContainerType()
{
    // With no container, this returns the null type rather than asking a wrapper.
    return mViewContainer != nullptr ? mViewContainer->GetType() : AAX_eViewContainer_Type_NULL;
}

void* AAX_CEffectGUI::GetViewContainerPtr()
{
    return mViewContainer != nullptr ? mViewContainer->GetPtr() : nullptr;
}

AAX_IACFEffectParameters* AAX_CEffectGUI::GetEffectParameters() { return mEffectParameters; }
const AAX_IACFEffectParameters* AAX_CEffectGUI::GetEffectParameters() const { return mEffectParameters; }
AAX_IController* AAX_CEffectGUI::GetController() { return mController; }
const AAX_IController* AAX_CEffectGUI::GetController() const { return mController; }
AAX_ITransport* AAX_CEffectGUI::Transport() { return mTransport; }
const AAX_ITransport* AAX_CEffectGUI::Transport() const { return mTransport; }
