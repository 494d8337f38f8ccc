#pragma once

#include "AAX_IACFEffectParameters.h"
#include "AAX_IController.h"
#include "AAX_IEffectGUI.h"
#include "AAX_ITransport.h"
#include "AAX_IViewContainer.h"
#include "CACFUnknown.h"

class AAX_VController;
class AAX_VTransport;
class AAX_VViewContainer;

/** The base of the plug-in's GUI object: the host-facing object that the host creates through
    procedure kAAX_ProcPtrID_Create_EffectGUI.

    Derive from it and create the view in CreateViewContents(), place it in the host's window in
    CreateViewContainer() and remove it in DeleteViewContainer() and in the derived destructor.
    A window that replaces another is handled as the old one taken away, then the new one given:
    DeleteViewContainer() comes first. ParameterUpdated() is called for every parameter whenever
    a window is given. Initialize() works once until Uninitialize(), also when it failed; a second
    call gets AAX_ERROR_ALREADY_INITIALIZED and changes nothing.
*/
class AAX_CEffectGUI : public AAX_IEffectGUI,
                       public CACFUnknown
{
public:
    AAX_CEffectGUI();
    ~AAX_CEffectGUI() override;

    // IACFUnknown: forwarded to the controlling unknown.
    acfResult QueryInterface (const acfIID& iid, void** interfacePointer) override;
    acfUInt32 AddRef() override;
    acfUInt32 Release() override;

    acfResult InternalQueryInterface (const acfIID& iid, void** interfacePointer) override;

    AAX_Result Initialize (IACFUnknown* hostUnknown) override;
    AAX_Result Uninitialize() override;
    AAX_Result NotificationReceived (AAX_CTypeID type, const void* data, uint32_t size) override;
    AAX_Result SetViewContainer (IACFUnknown* viewContainer) override;
    AAX_Result GetViewSize (AAX_Point* size) const override;
    AAX_Result Draw (AAX_Point* dirtyTopLeft, AAX_Point* dirtyBottomRight) override;
    AAX_Result TimerWakeup() override;
    AAX_Result ParameterUpdated (AAX_CParamID identifier) override;
    AAX_Result GetCustomLabel (int32_t selector, AAX_IString* label) const override;
    AAX_Result SetControlHighlightInfo (AAX_CParamID identifier, AAX_CBoolean isHighlighted, AAX_EHighlightColor colour) override;
    AAX_Result FocusChanged (AAX_CBoolean hasFocus) override;

protected:
    virtual void CreateViewContents() = 0;
    virtual void CreateViewContainer() = 0;
    virtual void DeleteViewContainer() = 0;

    /** Calls ParameterUpdated() for every parameter of the effect, in index order. */
    virtual void UpdateAllParameters();

    AAX_IViewContainer* GetViewContainer();
    const AAX_IViewContainer* GetViewContainer() const;

    /** The container's AAX_EViewContainer_Type, 0 without a container. */
    int32_t GetViewContainerType();

    /** The container's native window, null without a container. */
    void* GetViewContainerPtr();

    /** The instance's effect-parameters interface as the host gave it, or null. */
    AAX_IACFEffectParameters* GetEffectParameters();
    const AAX_IACFEffectParameters* GetEffectParameters() const;

    AAX_IController* GetController();
    const AAX_IController* GetController() const;
    AAX_ITransport* Transport();
    const AAX_ITransport* Transport() const;

private:
    /** Uninitialize()'s last steps, which the destructor repeats for a host that skipped it. */
    void ReleaseHostServices();

    AAX_VController* mController;
    AAX_IACFEffectParameters* mEffectParameters;
    AAX_VViewContainer* mViewContainer;
    AAX_VTransport* mTransport;

    AAX_CEffectGUI (const AAX_CEffectGUI&) = delete;
    AAX_CEffectGUI& operator= (const AAX_CEffectGUI&) = delete;
};
