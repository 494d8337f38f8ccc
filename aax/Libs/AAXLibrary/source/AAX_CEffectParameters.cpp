// The data model's life as a host-facing object: construction, the three IACFUnknown operations
// and the interface identifiers it answers. Its parameter, packet and chunk behaviour is not
// built yet: those operations answer AAX_ERROR_UNIMPLEMENTED, so that a host that creates an
// instance is refused at Initialize() instead of reaching half-built code.

#include "AAX_CEffectParameters.h"

#include "AAX_Errors.h"
#include "AAX_VAutomationDelegate.h"
#include "AAX_VController.h"
#include "AAX_VTransport.h"

AAX_CEffectParameters::AAX_CEffectParameters()
    : mNumPlugInChanges (0), mChunkSize (0), mNumChunkedParameters (0), mController (nullptr), mTransport (nullptr), mAutomationDelegate (nullptr)
{
}

AAX_CEffectParameters::~AAX_CEffectParameters()
{
    delete mController;
    delete mAutomationDelegate;
    delete mTransport;
}

acfResult AAX_CEffectParameters::QueryInterface (const acfIID& iid, void** interfacePointer)
{
    return GetOuterUnknown()->QueryInterface (iid, interfacePointer);
}

acfUInt32 AAX_CEffectParameters::AddRef()
{
    return GetOuterUnknown()->AddRef();
}

acfUInt32 AAX_CEffectParameters::Release()
{
    return GetOuterUnknown()->Release();
}

acfResult AAX_CEffectParameters::InternalQueryInterface (const acfIID& iid, void** interfacePointer)
{
    return QueryOwnInterface (iid, interfacePointer, { IID_IAAXEffectParametersV1, IID_IAAXEffectParametersV2, IID_IAAXEffectParametersV3, IID_IAAXEffectParametersV4 }, static_cast<AAX_IEffectParameters*> (this));
}

AAX_Result AAX_CEffectParameters::Initialize (IACFUnknown*) { return AAX_ERROR_UNIMPLEMENTED; }
AAX_Result AAX_CEffectParameters::Uninitialize() { return AAX_ERROR_UNIMPLEMENTED; }
AAX_Result AAX_CEffectParameters::NotificationReceived (AAX_CTypeID, const void*, uint32_t) { return AAX_ERROR_UNIMPLEMENTED; }
AAX_Result AAX_CEffectParameters::GetNumberOfParameters (int32_t*) const { return AAX_ERROR_UNIMPLEMENTED; }
AAX_Result AAX_CEffectParameters::GetMasterBypassParameter (AAX_IString*) const { return AAX_ERROR_UNIMPLEMENTED; }
AAX_Result AAX_CEffectParameters::GetParameterIsAutomatable (AAX_CParamID, AAX_CBoolean*) const { return AAX_ERROR_UNIMPLEMENTED; }
AAX_Result AAX_CEffectParameters::GetParameterNumberOfSteps (AAX_CParamID, int32_t*) const { return AAX_ERROR_UNIMPLEMENTED; }
AAX_Result AAX_CEffectParameters::GetParameterName (AAX_CParamID, AAX_IString*) const { return AAX_ERROR_UNIMPLEMENTED; }
AAX_Result AAX_CEffectParameters::GetParameterNameOfLength (AAX_CParamID, AAX_IString*, int32_t) const { return AAX_ERROR_UNIMPLEMENTED; }
AAX_Result AAX_CEffectParameters::GetParameterDefaultNormalizedValue (AAX_CParamID, double*) const { return AAX_ERROR_UNIMPLEMENTED; }
AAX_Result AAX_CEffectParameters::SetParameterDefaultNormalizedValue (AAX_CParamID, double) { return AAX_ERROR_UNIMPLEMENTED; }
AAX_Result AAX_CEffectParameters::GetParameterType (AAX_CParamID, int32_t*) const { return AAX_ERROR_UNIMPLEMENTED; }
AAX_Result AAX_CEffectParameters::GetParameterOrientation (AAX_CParamID, int32_t*) const { return AAX_ERROR_UNIMPLEMENTED; }
AAX_Result AAX_CEffectParameters::GetParameter (AAX_CParamID, AAX_IParameter**) { return AAX_ERROR_UNIMPLEMENTED; }
AAX_Result AAX_CEffectParameters::GetParameterIndex (AAX_CParamID, int32_t*) const { return AAX_ERROR_UNIMPLEMENTED; }
AAX_Result AAX_CEffectParameters::GetParameterIDFromIndex (int32_t, AAX_IString*) const { return AAX_ERROR_UNIMPLEMENTED; }
AAX_Result AAX_CEffectParameters::GetParameterValueInfo (AAX_CParamID, int32_t, int32_t*) const { return AAX_ERROR_UNIMPLEMENTED; }
AAX_Result AAX_CEffectParameters::GetParameterValueFromString (AAX_CParamID, double*, const AAX_IString&) const { return AAX_ERROR_UNIMPLEMENTED; }
AAX_Result AAX_CEffectParameters::GetParameterStringFromValue (AAX_CParamID, double, AAX_IString*, int32_t) const { return AAX_ERROR_UNIMPLEMENTED; }
AAX_Result AAX_CEffectParameters::GetParameterValueString (AAX_CParamID, AAX_IString*, int32_t) const { return AAX_ERROR_UNIMPLEMENTED; }
AAX_Result AAX_CEffectParameters::GetParameterNormalizedValue (AAX_CParamID, double*) const { return AAX_ERROR_UNIMPLEMENTED; }
AAX_Result AAX_CEffectParameters::SetParameterNormalizedValue (AAX_CParamID, double) { return AAX_ERROR_UNIMPLEMENTED; }
AAX_Result AAX_CEffectParameters::SetParameterNormalizedRelative (AAX_CParamID, double) { return AAX_ERROR_UNIMPLEMENTED; }
AAX_Result AAX_CEffectParameters::TouchParameter (AAX_CParamID) { return AAX_ERROR_UNIMPLEMENTED; }
AAX_Result AAX_CEffectParameters::ReleaseParameter (AAX_CParamID) { return AAX_ERROR_UNIMPLEMENTED; }
AAX_Result AAX_CEffectParameters::UpdateParameterTouch (AAX_CParamID, AAX_CBoolean) { return AAX_ERROR_UNIMPLEMENTED; }
AAX_Result AAX_CEffectParameters::UpdateParameterNormalizedValue (AAX_CParamID, double, AAX_EUpdateSource) { return AAX_ERROR_UNIMPLEMENTED; }
AAX_Result AAX_CEffectParameters::UpdateParameterNormalizedRelative (AAX_CParamID, double) { return AAX_ERROR_UNIMPLEMENTED; }
AAX_Result AAX_CEffectParameters::GenerateCoefficients() { return AAX_ERROR_UNIMPLEMENTED; }
AAX_Result AAX_CEffectParameters::ResetFieldData (AAX_CFieldIndex, void*, uint32_t) const { return AAX_ERROR_UNIMPLEMENTED; }
AAX_Result AAX_CEffectParameters::GetNumberOfChunks (int32_t*) const { return AAX_ERROR_UNIMPLEMENTED; }
AAX_Result AAX_CEffectParameters::GetChunkIDFromIndex (int32_t, AAX_CTypeID*) const { return AAX_ERROR_UNIMPLEMENTED; }
AAX_Result AAX_CEffectParameters::GetChunkSize (AAX_CTypeID, uint32_t*) const { return AAX_ERROR_UNIMPLEMENTED; }
AAX_Result AAX_CEffectParameters::GetChunk (AAX_CTypeID, AAX_SPlugInChunk*) const { return AAX_ERROR_UNIMPLEMENTED; }
AAX_Result AAX_CEffectParameters::SetChunk (AAX_CTypeID, const AAX_SPlugInChunk*) { return AAX_ERROR_UNIMPLEMENTED; }
AAX_Result AAX_CEffectParameters::CompareActiveChunk (const AAX_SPlugInChunk*, AAX_CBoolean*) const { return AAX_ERROR_UNIMPLEMENTED; }
AAX_Result AAX_CEffectParameters::GetNumberOfChanges (int32_t*) const { return AAX_ERROR_UNIMPLEMENTED; }
AAX_Result AAX_CEffectParameters::TimerWakeup() { return AAX_ERROR_UNIMPLEMENTED; }
AAX_Result AAX_CEffectParameters::GetCurveData (AAX_CTypeID, const float*, uint32_t, float*) const { return AAX_ERROR_UNIMPLEMENTED; }
AAX_Result AAX_CEffectParameters::GetCustomData (AAX_CTypeID, uint32_t, void*, uint32_t*) const { return AAX_ERROR_UNIMPLEMENTED; }
AAX_Result AAX_CEffectParameters::SetCustomData (AAX_CTypeID, uint32_t, const void*) { return AAX_ERROR_UNIMPLEMENTED; }
AAX_Result AAX_CEffectParameters::DoMIDITransfers() { return AAX_ERROR_UNIMPLEMENTED; }
AAX_Result AAX_CEffectParameters::RenderAudio_Hybrid (AAX_SHybridRenderInfo*) { return AAX_ERROR_UNIMPLEMENTED; }
AAX_Result AAX_CEffectParameters::UpdateMIDINodes (AAX_CFieldIndex, AAX_CMidiPacket&) { return AAX_ERROR_UNIMPLEMENTED; }
AAX_Result AAX_CEffectParameters::UpdateControlMIDINodes (AAX_CTypeID, AAX_CMidiPacket&) { return AAX_ERROR_UNIMPLEMENTED; }
AAX_Result AAX_CEffectParameters::GetCurveDataMeterIds (AAX_CTypeID, uint32_t*, uint32_t*) const { return AAX_ERROR_UNIMPLEMENTED; }
AAX_Result AAX_CEffectParameters::GetCurveDataDisplayRange (AAX_CTypeID, float*, float*, float*, float*) const { return AAX_ERROR_UNIMPLEMENTED; }
AAX_Result AAX_CEffectParameters::UpdatePageTable (uint32_t, int32_t, IACFUnknown*, IACFUnknown*) const { return AAX_ERROR_UNIMPLEMENTED; }
AAX_Result AAX_CEffectParameters::UpdatePageTable (uint32_t, int32_t, AAX_IPageTable&) const { return AAX_ERROR_UNIMPLEMENTED; }
AAX_Result AAX_CEffectParameters::EffectInit() { return AAX_ERROR_UNIMPLEMENTED; }

AAX_IController* AAX_CEffectParameters::Controller() { return mController; }
const AAX_IController* AAX_CEffectParameters::Controller() const { return mController; }
AAX_ITransport* AAX_CEffectParameters::Transport() { return mTransport; }
const AAX_ITransport* AAX_CEffectParameters::Transport() const { return mTransport; }
AAX_IParameter* AAX_CEffectParameters::GetParameterByID (AAX_CParamID identifier) { return mParameterManager.GetParameterByID (identifier); }
const AAX_IParameter* AAX_CEffectParameters::GetParameterByID (AAX_CParamID identifier) const { return mParameterManager.GetParameterByID (identifier); }
void AAX_CEffectParameters::FilterParameterIDOnSave (AAX_CParamID) {}
void AAX_CEffectParameters::BuildChunkData() const {}
