#pragma once

#include "AAX_CChunkDataParser.h"
#include "AAX_CPacketDispatcher.h"
#include "AAX_CParameter.h"
#include "AAX_CParameterManager.h"
#include "AAX_IController.h"
#include "AAX_IEffectParameters.h"
#include "AAX_ITransport.h"
#include "CACFUnknown.h"

#include <atomic>
#include <optional>
#include <set>
#include <string>

class AAX_IPageTable;
class AAX_VAutomationDelegate;
class AAX_VController;
class AAX_VTransport;

/** The identifier of the master bypass parameter; the parameter chunk leaves it out. */
inline constexpr char cDefaultMasterBypassID[] = "MasterBypassID";

/** The identifier of the parameter that the host's AudioSuite preview notification sets. */
inline constexpr char cPreviewID[] = "PreviewID";

/** The chunk of the parameters' values: 'elck', named "Complete Controls State". */
inline constexpr AAX_CTypeID cParameterChunkID = 0x656C636B;
inline constexpr char cParameterChunkName[] = "Complete Controls State";

/** The base of the plug-in's data model: the host-facing object that the host creates through
    procedure kAAX_ProcPtrID_Create_EffectParameters and drives through the effect-parameters
    interface.

    Derive from it, create the parameters in EffectInit() through mParameterManager and register
    their packets with mPacketDispatcher. It answers the host's parameter queries from the
    parameter manager, counts value changes, keeps the parameter chunk 'elck' and sends packets
    on GenerateCoefficients(). Each chunk slot works on a chunk parser of its own, so the host may
    save, restore and compare from several threads at once. An identifier that names no parameter gets
    AAX_ERROR_INVALID_PARAMETER_ID, a null string to write to AAX_ERROR_INVALID_STRING_CONVERSION
    and any other null place to write to AAX_ERROR_NULL_ARGUMENT. Initialize() works once until
    Uninitialize(), also when it failed; a second call gets AAX_ERROR_ALREADY_INITIALIZED and
    changes nothing. A host that releases the object without calling Uninitialize() gets the same
    clean-up from the destructor.
*/
class AAX_CEffectParameters : public AAX_IEffectParameters,
                              public CACFUnknown
{
public:
    AAX_CEffectParameters();
    ~AAX_CEffectParameters() override;

    // IACFUnknown: forwarded to the controlling unknown.
    acfResult QueryInterface (const acfIID& iid, void** interfacePointer) override;
    acfUInt32 AddRef() override;
    acfUInt32 Release() override;

    acfResult InternalQueryInterface (const acfIID& iid, void** interfacePointer) override;

    AAX_Result Initialize (IACFUnknown* hostUnknown) override;
    AAX_Result Uninitialize() override;
    AAX_Result NotificationReceived (AAX_CTypeID type, const void* data, uint32_t size) override;
    AAX_Result GetNumberOfParameters (int32_t* numParameters) const override;
    AAX_Result GetMasterBypassParameter (AAX_IString* identifier) const override;
    AAX_Result GetParameterIsAutomatable (AAX_CParamID identifier, AAX_CBoolean* automatable) const override;
    AAX_Result GetParameterNumberOfSteps (AAX_CParamID identifier, int32_t* numSteps) const override;
    AAX_Result GetParameterName (AAX_CParamID identifier, AAX_IString* name) const override;
    AAX_Result GetParameterNameOfLength (AAX_CParamID identifier, AAX_IString* name, int32_t maxLength) const override;
    AAX_Result GetParameterDefaultNormalizedValue (AAX_CParamID identifier, double* value) const override;
    AAX_Result SetParameterDefaultNormalizedValue (AAX_CParamID identifier, double value) override;
    AAX_Result GetParameterType (AAX_CParamID identifier, int32_t* type) const override;
    AAX_Result GetParameterOrientation (AAX_CParamID identifier, int32_t* orientation) const override;
    AAX_Result GetParameter (AAX_CParamID identifier, AAX_IParameter** parameter) override;
    AAX_Result GetParameterIndex (AAX_CParamID identifier, int32_t* index) const override;
    AAX_Result GetParameterIDFromIndex (int32_t index, AAX_IString* identifier) const override;
    AAX_Result GetParameterValueInfo (AAX_CParamID identifier, int32_t selector, int32_t* value) const override;
    AAX_Result GetParameterValueFromString (AAX_CParamID identifier, double* value, const AAX_IString& text) const override;
    AAX_Result GetParameterStringFromValue (AAX_CParamID identifier, double value, AAX_IString* text, int32_t maxLength) const override;
    AAX_Result GetParameterValueString (AAX_CParamID identifier, AAX_IString* text, int32_t maxLength) const override;
    AAX_Result GetParameterNormalizedValue (AAX_CParamID identifier, double* value) const override;
    AAX_Result SetParameterNormalizedValue (AAX_CParamID identifier, double value) override;
    AAX_Result SetParameterNormalizedRelative (AAX_CParamID identifier, double delta) override;
    AAX_Result TouchParameter (AAX_CParamID identifier) override;
    AAX_Result ReleaseParameter (AAX_CParamID identifier) override;
    AAX_Result UpdateParameterTouch (AAX_CParamID identifier, AAX_CBoolean touched) override;
    AAX_Result UpdateParameterNormalizedValue (AAX_CParamID identifier, double value, AAX_EUpdateSource source) override;
    AAX_Result UpdateParameterNormalizedRelative (AAX_CParamID identifier, double delta) override;
    AAX_Result GenerateCoefficients() override;
    AAX_Result ResetFieldData (AAX_CFieldIndex fieldIndex, void* data, uint32_t dataSize) const override;
    AAX_Result GetNumberOfChunks (int32_t* numChunks) const override;
    AAX_Result GetChunkIDFromIndex (int32_t index, AAX_CTypeID* chunkID) const override;
    AAX_Result GetChunkSize (AAX_CTypeID chunkID, uint32_t* size) const override;
    AAX_Result GetChunk (AAX_CTypeID chunkID, AAX_SPlugInChunk* chunk) const override;
    AAX_Result SetChunk (AAX_CTypeID chunkID, const AAX_SPlugInChunk* chunk) override;
    AAX_Result CompareActiveChunk (const AAX_SPlugInChunk* chunk, AAX_CBoolean* isEqual) const override;
    AAX_Result GetNumberOfChanges (int32_t* numChanges) const override;
    AAX_Result TimerWakeup() override;
    AAX_Result GetCurveData (AAX_CTypeID curveType, const float* values, uint32_t numValues, float* results) const override;
    AAX_Result GetCustomData (AAX_CTypeID dataBlockID, uint32_t size, void* data, uint32_t* bytesWritten) const override;
    AAX_Result SetCustomData (AAX_CTypeID dataBlockID, uint32_t size, const void* data) override;
    AAX_Result DoMIDITransfers() override;
    AAX_Result RenderAudio_Hybrid (AAX_SHybridRenderInfo* renderInfo) override;
    AAX_Result UpdateMIDINodes (AAX_CFieldIndex fieldIndex, AAX_CMidiPacket& packet) override;
    AAX_Result UpdateControlMIDINodes (AAX_CTypeID nodeID, AAX_CMidiPacket& packet) override;
    AAX_Result GetCurveDataMeterIds (AAX_CTypeID curveType, uint32_t* xMeterID, uint32_t* yMeterID) const override;
    AAX_Result GetCurveDataDisplayRange (AAX_CTypeID curveType, float* xMin, float* xMax, float* yMin, float* yMax) const override;
    AAX_Result UpdatePageTable (uint32_t tableType, int32_t pageSize, IACFUnknown* hostUnknown, IACFUnknown* pageTableUnknown) const override;

    /** Fills a host page table; the base has none to give (AAX_ERROR_UNIMPLEMENTED). */
    virtual AAX_Result UpdatePageTable (uint32_t tableType, int32_t pageSize, AAX_IPageTable& pageTable) const;

    /** Creates the parameters; called by Initialize() once the host's services are wrapped. */
    virtual AAX_Result EffectInit();

    /** The host's controller and transport, between Initialize() and Uninitialize(). */
    AAX_IController* Controller();
    const AAX_IController* Controller() const;
    AAX_ITransport* Transport();
    const AAX_ITransport* Transport() const;

    AAX_IParameter* GetParameterByID (AAX_CParamID identifier);
    const AAX_IParameter* GetParameterByID (AAX_CParamID identifier) const;

    /** Leaves the parameter out of the parameter chunk. */
    void FilterParameterIDOnSave (AAX_CParamID identifier);

    /** A parser holding the parameter chunk's records, built from the current values: one per
        parameter whose identifier is not filtered, in index order. */
    AAX_CChunkDataParser BuildChunkData() const;

protected:
    /** Counts changes for the host; the plug-in's own code adds to it from any thread. */
    std::atomic<int32_t> mNumPlugInChanges;
    /** The size of the parameter chunk last reported to the host, which then asks for the chunk. */
    mutable std::atomic<int32_t> mChunkSize;
    int32_t mNumChunkedParameters;
    AAX_CPacketDispatcher mPacketDispatcher;
    AAX_CParameterManager mParameterManager;
    std::set<std::string> mFilteredParameters;

private:
    /** Deletes the parameters (which unregister from the automation delegate), then the
        wrappers of the host's services. */
    void ReleaseHostServices();

    /** Calls `use` with each parameter of the parameter chunk, in index order, until it answers
        false. An error counting the parameters is traced for the `operation` and returned; a
        missing parameter is reported at `missingParameterLine` when one is given. */
    template<typename Effect, typename Use>
    static AAX_Result ForEachChunkedParameter (Effect& effect, const char* operation, std::optional<int32_t> missingParameterLine, Use use);

    AAX_VController* mController;
    AAX_VTransport* mTransport;
    AAX_VAutomationDelegate* mAutomationDelegate;

    AAX_CEffectParameters (const AAX_CEffectParameters&) = delete;
    AAX_CEffectParameters& operator= (const AAX_CEffectParameters&) = delete;
};
