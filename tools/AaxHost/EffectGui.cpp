/*
 * Creates an effect's GUI object through its GUI create function, initialises it with the
 * instance's host side, and on deletion uninitialises and then releases it.
 */
#include "EffectGui.h"

#include "AAX_Errors.h"
#include "AAX_IEffectGUI.h"
#include "EffectInstance.h"
#include "FakeInstanceHost.h"
#include "HostFacingObject.h"

EffectGui::EffectGui (EffectInstance& instance, const ModuleDescription::Effect& effect)
    : initialized (AAX_ERROR_NOT_INITIALIZED),
      object (createHostFacingObject<AAX_IACFEffectGUI_V2, AAX_IEffectGUI> (effect, kAAX_ProcPtrID_Create_EffectGUI, IID_IAAXEffectGUIV2, "GUI"))
{
    initialized = object->Initialize (instance.hostSide.unknown());
}

EffectGui::~EffectGui()
{
    object->Uninitialize();
    object->Release();
}
