// The GUI object's life as a host-facing object: construction, the three IACFUnknown operations
// and the interface identifiers it answers. Its view behaviour is not built yet: those operations
// answer AAX_ERROR_UNIMPLEMENTED (or no container), so that a host is refused at Initialize().

#include "AAX_CEffectGUI.h"

#include "AAX_Errors.h"
#include "AAX_HostInterfaceQuery.h"
#include "AAX_VController.h"
#include "AAX_VTransport.h"
#include "AAX_VViewContainer.h"

AAX_CEffectGUI::AAX_CEffectGUI()
    : mController (nullptr), mEffectParameters (nullptr), mViewContainer (nullptr), mTransport (nullptr)
{
}

AAX_CEffectGUI::~AAX_CEffectGUI()
{
    delete mViewContainer;
    delete mTransport;
    AAX_ReleaseHostInterface (mEffectParameters);
    delete mController;
}

acfResult AAX_CEffectGUI::QueryInterface (const acfIID& iid, void** interfacePointer)
{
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
    return QueryOwnInterface (iid, interfacePointer, { IID_IAAXEffectGUIV1, IID_IAAXEffectGUIV2 }, static_cast<AAX_IEffectGUI*> (this));
}

AAX_Result AAX_CEffectGUI::Initialize (IACFUnknown*) { return AAX_ERROR_UNIMPLEMENTED; }
AAX_Result AAX_CEffectGUI::Uninitialize() { return AAX_ERROR_UNIMPLEMENTED; }
AAX_Result AAX_CEffectGUI::NotificationReceived (AAX_CTypeID, const void*, uint32_t) { return AAX_ERROR_UNIMPLEMENTED; }
AAX_Result AAX_CEffectGUI::SetViewContainer (IACFUnknown*) { return AAX_ERROR_UNIMPLEMENTED; }
AAX_Result AAX_CEffectGUI::GetViewSize (AAX_Point*) const { return AAX_ERROR_UNIMPLEMENTED; }
AAX_Result AAX_CEffectGUI::Draw (AAX_Point*, AAX_Point*) { return AAX_ERROR_UNIMPLEMENTED; }
AAX_Result AAX_CEffectGUI::TimerWakeup() { return AAX_ERROR_UNIMPLEMENTED; }
AAX_Result AAX_CEffectGUI::ParameterUpdated (AAX_CParamID) { return AAX_ERROR_UNIMPLEMENTED; }
AAX_Result AAX_CEffectGUI::GetCustomLabel (int32_t, AAX_IString*) const { return AAX_ERROR_UNIMPLEMENTED; }
AAX_Result AAX_CEffectGUI::SetControlHighlightInfo (AAX_CParamID, AAX_CBoolean, AAX_EHighlightColor) { return AAX_ERROR_UNIMPLEMENTED; }
AAX_Result AAX_CEffectGUI::FocusChanged (AAX_CBoolean) { return AAX_ERROR_UNIMPLEMENTED; }
void AAX_CEffectGUI::UpdateAllParameters() {}

AAX_IViewContainer* AAX_CEffectGUI::GetViewContainer() { return mViewContainer; }
const AAX_IViewContainer* AAX_CEffectGUI::GetViewContainer() const { return mViewContainer; }
int32_t AAX_CEffectGUI::GetViewContainerType() { return 0; }
void* AAX_CEffectGUI::GetViewContainerPtr() { return nullptr; }
AAX_IACFEffectParameters* AAX_CEffectGUI::GetEffectParameters() { return mEffectParameters; }
const AAX_IACFEffectParameters* AAX_CEffectGUI::GetEffectParameters() const { return mEffectParameters; }
AAX_IController* AAX_CEffectGUI::GetController() { return mController; }
const AAX_IController* AAX_CEffectGUI::GetController() const { return mController; }
AAX_ITransport* AAX_CEffectGUI::Transport() { return mTransport; }
const AAX_ITransport* AAX_CEffectGUI::Transport() const { return mTransport; }
