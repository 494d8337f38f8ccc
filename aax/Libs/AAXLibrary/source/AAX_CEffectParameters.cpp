/*
 * Implements the effect-parameter object that the host talks to. It answers the host's parameter
 * queries and turns its requests and confirmations into calls on the parameters held in
 * mParameterManager. It also saves, restores and compares those parameters as a single chunk.
 * Initialize() must come first: it builds the controller, automation and transport wrappers from
 * the host unknown, links the manager and the packet dispatcher to them, runs EffectInit() and
 * then keeps the master bypass out of chunks. Confirmed value changes pass through
 * UpdateParameterNormalizedValue(), which marks packets dirty for GenerateCoefficients() and
 * counts real changes; Uninitialize() or the destructor remove the parameters and then the
 * wrappers.
 */
#include "AAX_CEffectParameters.h"

#include "AAX_Assert.h"
#include "AAX_Errors.h"
#include "AAX_ParameterRecords.h"
#include "AAX_VAutomationDelegate.h"
#include "AAX_VController.h"
#include "AAX_VPageTable.h"
#include "AAX_VTransport.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <string>
#include <utility>

namespace
{
// Shortened names are read up to this many bytes when a name of a given length is asked for.
constexpr size_t longestShortenedName = 255;

/** The usual answer of a slot that reads one thing of a parameter into `target`. */
template<typename Value, typename Read>
AAX_Result answerFrom (const AAX_IParameter* parameter, Value* target, Read read)
{
    // The target is checked before the parameter, so a call with both missing reports a null
    // argument rather than an unknown identifier.
    if (target == nullptr)
        return AAX_ERROR_NULL_ARGUMENT;

    if (parameter == nullptr)
        return AAX_ERROR_INVALID_PARAMETER_ID;

    *target = read (*parameter);
    return AAX_SUCCESS;
}

/** The usual answer of a slot that hands something to a parameter. */
template<typename Act>
AAX_Result actOn (AAX_IParameter* parameter, Act act)
{
    // There is no output here, so an unknown identifier is the only failure.
    if (parameter == nullptr)
        return AAX_ERROR_INVALID_PARAMETER_ID;

    act (*parameter);
    return AAX_SUCCESS;
}

/** Reads the parameter's normalized value (its error returned as is) and hands `apply` that
    value moved by `delta`, limited to at most 1 and then at least 0. A move that is not finite is
    ignored like every value that is not finite: limited, NaN would read as 1. */
template<typename Apply>
AAX_Result moveRelatively (const AAX_CEffectParameters& effect, AAX_CParamID identifier, double delta, Apply apply)
{
    double value = 0.0;

    // An unknown identifier stops here with its lookup error, and apply is never called.
    if (const auto result = effect.GetParameterNormalizedValue (identifier, &value); result != AAX_SUCCESS)
        return result;

    // Example: a value of 0.9 and a delta of 0.25 give 1.15, which is limited to 1. A value of 0.1
    // and a delta of -0.3 give -0.2, which is limited to 0.
    const auto moved = value + delta;

    if (! std::isfinite (moved))
        return AAX_SUCCESS;

    return apply (std::max (0.0, std::min (1.0, moved)));
}

// The lines at which the host knows the reports of a parameter missing from the manager.
constexpr int32_t missingParameterOnCompare = 692;
constexpr int32_t missingParameterOnBuild = 844;
} // namespace

// The wrappers stay null until Initialize(), so Controller() and Transport() return null before it
// and again after Uninitialize().
AAX_CEffectParameters::AAX_CEffectParameters()
    : mNumPlugInChanges (0), mChunkSize (0), mNumChunkedParameters (0), mController (nullptr), mTransport (nullptr), mAutomationDelegate (nullptr)
{
}

AAX_CEffectParameters::~AAX_CEffectParameters()
{
    // For a host that releases the object without uninitialising it.
    ReleaseHostServices();
}

// All three reference-counting calls go to the outer unknown, so this object's interface lookup
// and lifetime are those of the object that aggregates it.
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
    // Hands out this object as AAX_IEffectParameters for each of the four listed interface IDs.
    return QueryOwnInterface (iid, interfacePointer, { IID_IAAXEffectParametersV1, IID_IAAXEffectParametersV2, IID_IAAXEffectParametersV3, IID_IAAXEffectParametersV4 }, static_cast<AAX_IEffectParameters*> (this));
}

//==============================================================================
AAX_Result AAX_CEffectParameters::Initialize (IACFUnknown* hostUnknown)
{
    // Once until Uninitialize(): a second call would lose the wrappers and their host references
    // and run EffectInit() over the parameters it made, which a derived class cannot undo.
    if (mController != nullptr)
        return AAX_ERROR_ALREADY_INITIALIZED;

    // A null host unknown is not refused: the wrappers then hold no host interfaces.
    mController = new AAX_VController (hostUnknown);
    mAutomationDelegate = new AAX_VAutomationDelegate (hostUnknown);
    mTransport = new AAX_VTransport (hostUnknown);
    // This is set before EffectInit(), so the manager already holds the delegate when a derived
    // class adds its parameters there.
    mParameterManager.SetAutomationDelegate (mAutomationDelegate);
    // Links the dispatcher to the controller and to this object; ReleaseHostServices() unlinks
    // both.
    mPacketDispatcher.Initialize (mController, this);

    // A failing EffectInit() returns at once, so no bypass filtering or chunk count happens, and
    // the wrappers remain until Uninitialize() or destruction.
    if (const auto result = EffectInit(); result != AAX_SUCCESS)
        return result;

    // GetMasterBypassParameter() gives the default bypass ID only when such a parameter exists.
    // That ID is then skipped by every chunk that is built, restored or compared.
    AAX_CString masterBypassID;
    GetMasterBypassParameter (&masterBypassID);
    FilterParameterIDOnSave (masterBypassID.Get());

    int32_t numParameters = 0;

    if (GetNumberOfParameters (&numParameters) != AAX_SUCCESS)
    {
        AAX_Trace (AAX_eTracePriority_Error, "AAX_CEffectParameters::Initialize - error getting the number of parameters");
    }
    else if (numParameters > 0)
    {
        // Example: 10 parameters with the bypass filtered out give 9 chunked parameters.
        mNumChunkedParameters = numParameters - static_cast<int32_t> (mFilteredParameters.size());
        AAX_ASSERT_AT_LINE (137, mNumChunkedParameters >= 0);
    }

    return AAX_SUCCESS;
}

AAX_Result AAX_CEffectParameters::Uninitialize()
{
    ReleaseHostServices();
    return AAX_SUCCESS;
}

// This runs from both Uninitialize() and the destructor. A second run finds every wrapper pointer
// already null, so deleting again does nothing.
void AAX_CEffectParameters::ReleaseHostServices()
{
    mParameterManager.RemoveAllParameters();

    // Nothing may reach the wrappers once they are gone.
    mParameterManager.SetAutomationDelegate (nullptr);
    mPacketDispatcher.Initialize (nullptr, nullptr);

    // std::exchange sets each member to null as it is deleted, so the guard in Initialize() lets a
    // new Initialize() run afterwards.
    delete std::exchange (mController, nullptr);
    delete std::exchange (mAutomationDelegate, nullptr);
    delete std::exchange (mTransport, nullptr);
}

AAX_Result AAX_CEffectParameters::NotificationReceived (AAX_CTypeID type, const void* data, uint32_t size)
{
    // The host's AudioSuite preview switched on or off: a 32-bit value, 0 for off.
    if (type == AAX_eNotificationEvent_ASPreviewState && data != nullptr && size >= sizeof (int32_t))
    {
        // Without a preview parameter, the notification is ignored.
        if (auto* preview = GetParameterByID (cPreviewID))
        {
            int32_t previewOn = 0;
            // memcpy reads the value without assuming that data is aligned for int32_t.
            std::memcpy (&previewOn, data, sizeof (previewOn));
            preview->SetValueWithBool (previewOn != 0);
        }
    }

    // Every notification, used or not, is answered with success.
    return AAX_SUCCESS;
}

//==============================================================================
AAX_Result AAX_CEffectParameters::GetNumberOfParameters (int32_t* numParameters) const
{
    if (numParameters == nullptr)
        return AAX_ERROR_NULL_ARGUMENT;

    *numParameters = mParameterManager.NumParameters();
    return AAX_SUCCESS;
}

AAX_Result AAX_CEffectParameters::GetMasterBypassParameter (AAX_IString* identifier) const
{
    if (identifier == nullptr)
        return AAX_ERROR_INVALID_STRING_CONVERSION;

    // An empty ID tells the host that there is no master bypass.
    identifier->Set (GetParameterByID (cDefaultMasterBypassID) != nullptr ? cDefaultMasterBypassID : "");
    return AAX_SUCCESS;
}

AAX_Result AAX_CEffectParameters::GetParameterIsAutomatable (AAX_CParamID identifier, AAX_CBoolean* automatable) const
{
    // The output is zeroed first, so an unknown identifier leaves it at false rather than unset.
    if (automatable != nullptr)
        *automatable = 0;

    return answerFrom (GetParameterByID (identifier), automatable, [] (const AAX_IParameter& p) { return static_cast<AAX_CBoolean> (p.Automatable() ? 1 : 0); });
}

AAX_Result AAX_CEffectParameters::GetParameterNumberOfSteps (AAX_CParamID identifier, int32_t* numSteps) const
{
    if (numSteps == nullptr)
        return AAX_ERROR_NULL_ARGUMENT;

    const auto* parameter = GetParameterByID (identifier);

    if (parameter == nullptr)
        return AAX_ERROR_INVALID_PARAMETER_ID;

    const auto steps = parameter->GetNumberOfSteps();

    // The step count arrives as uint32_t. A count above INT32_MAX cannot be given as int32_t, so
    // it is refused rather than wrapped to a negative value.
    if (steps > static_cast<uint32_t> (INT32_MAX))
        return AAX_ERROR_SIGNED_INT_OVERFLOW;

    *numSteps = static_cast<int32_t> (steps);
    return AAX_SUCCESS;
}

AAX_Result AAX_CEffectParameters::GetParameterName (AAX_CParamID identifier, AAX_IString* name) const
{
    if (name == nullptr)
        return AAX_ERROR_INVALID_STRING_CONVERSION;

    const auto* parameter = GetParameterByID (identifier);
    // An unknown identifier gives an empty name but still reports success.
    name->Set (parameter != nullptr ? parameter->Name().Get() : "");
    return AAX_SUCCESS;
}

AAX_Result AAX_CEffectParameters::GetParameterNameOfLength (AAX_CParamID identifier, AAX_IString* name, int32_t maxLength) const
{
    if (name == nullptr)
        return AAX_ERROR_INVALID_STRING_CONVERSION;

    const auto* parameter = GetParameterByID (identifier);

    if (parameter == nullptr)
    {
        name->Set ("");
        return AAX_SUCCESS;
    }

    // A shortened name may hold several forms, one per line: the longest that fits wins.
    const auto& shortenedName = parameter->ShortenedName (maxLength);
    // At most longestShortenedName bytes of the shortened name are scanned for forms.
    const std::string forms (shortenedName.Get(), std::min<size_t> (shortenedName.Length(), longestShortenedName));
    size_t best = 0;

    // Example: with the forms "Gain\nGn\nG" and a maxLength of 3, "Gain" (4) is too long and "Gn"
    // (2) is set. "G" (1) is not longer than 2, so "Gn" stays.
    for (size_t start = 0; start < forms.size();)
    {
        // find returns npos on the last form, and min turns that into the string's end; start =
        // end + 1 then passes size(), which ends the loop.
        const auto end = std::min (forms.find ('\n', start), forms.size());
        const auto length = end - start;

        // length > best skips empty forms. The cast to int64_t keeps a negative maxLength from
        // being compared as a huge unsigned value, so no form fits then.
        if (length > best && static_cast<int64_t> (length) <= maxLength)
        {
            name->Set (forms.substr (start, length).c_str());
            best = length;
        }

        start = end + 1;
    }

    if (best > 0)
        return AAX_SUCCESS;

    // When no form fits, the whole shortened name is passed to SubString with maxLength, and a
    // maxLength below 1 gives an empty name instead.
    if (maxLength < 1)
        name->Set ("");
    else
        shortenedName.SubString (static_cast<uint32_t> (maxLength), name);

    return AAX_SUCCESS;
}

AAX_Result AAX_CEffectParameters::GetParameterDefaultNormalizedValue (AAX_CParamID identifier, double* value) const
{
    return answerFrom (GetParameterByID (identifier), value, [] (const AAX_IParameter& p) { return p.GetNormalizedDefaultValue(); });
}

AAX_Result AAX_CEffectParameters::SetParameterDefaultNormalizedValue (AAX_CParamID identifier, double value)
{
    return actOn (GetParameterByID (identifier), [value] (AAX_IParameter& p) { p.SetNormalizedDefaultValue (value); });
}

AAX_Result AAX_CEffectParameters::GetParameterType (AAX_CParamID identifier, int32_t* type) const
{
    return answerFrom (GetParameterByID (identifier), type, [] (const AAX_IParameter& p) { return p.GetType(); });
}

AAX_Result AAX_CEffectParameters::GetParameterOrientation (AAX_CParamID identifier, int32_t* orientation) const
{
    return answerFrom (GetParameterByID (identifier), orientation, [] (const AAX_IParameter& p) { return p.GetOrientation(); });
}

AAX_Result AAX_CEffectParameters::GetParameter (AAX_CParamID identifier, AAX_IParameter** parameter)
{
    if (parameter == nullptr)
        return AAX_ERROR_NULL_ARGUMENT;

    *parameter = GetParameterByID (identifier);
    // *parameter is written even on failure, as null.
    return *parameter != nullptr ? AAX_SUCCESS : AAX_ERROR_INVALID_PARAMETER_ID;
}

AAX_Result AAX_CEffectParameters::GetParameterIndex (AAX_CParamID identifier, int32_t* index) const
{
    if (index == nullptr)
        return AAX_ERROR_NULL_ARGUMENT;

    *index = mParameterManager.GetParameterIndex (identifier);
    // The manager signals an unknown identifier with a negative index, and that index is still
    // written out.
    return *index >= 0 ? AAX_SUCCESS : AAX_ERROR_INVALID_PARAMETER_ID;
}

AAX_Result AAX_CEffectParameters::GetParameterIDFromIndex (int32_t index, AAX_IString* identifier) const
{
    if (identifier == nullptr)
        return AAX_ERROR_INVALID_STRING_CONVERSION;

    const auto* parameter = mParameterManager.GetParameter (index);
    identifier->Set (parameter != nullptr ? parameter->Identifier() : "");
    return parameter != nullptr ? AAX_SUCCESS : AAX_ERROR_INVALID_PARAMETER_ID;
}

AAX_Result AAX_CEffectParameters::GetParameterValueInfo (AAX_CParamID, int32_t, int32_t* value) const
{
    // This only zeroes the output; every call reports unimplemented, whatever its arguments.
    if (value != nullptr)
        *value = 0;

    return AAX_ERROR_UNIMPLEMENTED;
}

AAX_Result AAX_CEffectParameters::GetParameterValueFromString (AAX_CParamID identifier, double* value, const AAX_IString& text) const
{
    if (value == nullptr)
        return AAX_ERROR_NULL_ARGUMENT;

    const auto* parameter = GetParameterByID (identifier);

    if (parameter == nullptr)
        return AAX_ERROR_INVALID_PARAMETER_ID;

    // The call succeeds only when the parameter parses the text.
    return parameter->GetNormalizedValueFromString (AAX_CString (text), value) ? AAX_SUCCESS : AAX_ERROR_INVALID_STRING_CONVERSION;
}

AAX_Result AAX_CEffectParameters::GetParameterStringFromValue (AAX_CParamID identifier, double value, AAX_IString* text, int32_t maxLength) const
{
    if (text == nullptr)
        return AAX_ERROR_INVALID_STRING_CONVERSION;

    const auto* parameter = GetParameterByID (identifier);

    if (parameter == nullptr)
        return AAX_ERROR_INVALID_PARAMETER_ID;

    AAX_CString written;

    // text is overwritten only on success, so a failed conversion leaves the caller's string as it
    // was.
    if (! parameter->GetStringFromNormalizedValue (value, maxLength, &written))
        return AAX_ERROR_INVALID_STRING_CONVERSION;

    *text = written;
    return AAX_SUCCESS;
}

AAX_Result AAX_CEffectParameters::GetParameterValueString (AAX_CParamID identifier, AAX_IString* text, int32_t maxLength) const
{
    if (text == nullptr)
        return AAX_ERROR_INVALID_STRING_CONVERSION;

    const auto* parameter = GetParameterByID (identifier);

    if (parameter == nullptr)
        return AAX_ERROR_INVALID_PARAMETER_ID;

    AAX_CString written;
    // Unlike GetParameterStringFromValue(), this formats the parameter's current value rather than
    // a given one.
    parameter->GetValueString (maxLength, &written);
    *text = written;
    return AAX_SUCCESS;
}

AAX_Result AAX_CEffectParameters::GetParameterNormalizedValue (AAX_CParamID identifier, double* value) const
{
    return answerFrom (GetParameterByID (identifier), value, [] (const AAX_IParameter& p) { return p.GetNormalizedValue(); });
}

AAX_Result AAX_CEffectParameters::SetParameterNormalizedValue (AAX_CParamID identifier, double value)
{
    // A request: the host confirms it through UpdateParameterNormalizedValue().
    return actOn (GetParameterByID (identifier), [value] (AAX_IParameter& p) { p.SetNormalizedValue (value); });
}

AAX_Result AAX_CEffectParameters::SetParameterNormalizedRelative (AAX_CParamID identifier, double delta)
{
    // The move goes through SetParameterNormalizedValue(), so the moved value is again only a
    // request.
    return moveRelatively (*this, identifier, delta, [this, identifier] (double value) { return SetParameterNormalizedValue (identifier, value); });
}

AAX_Result AAX_CEffectParameters::TouchParameter (AAX_CParamID identifier)
{
    return actOn (GetParameterByID (identifier), [] (AAX_IParameter& p) { p.Touch(); });
}

AAX_Result AAX_CEffectParameters::ReleaseParameter (AAX_CParamID identifier)
{
    return actOn (GetParameterByID (identifier), [] (AAX_IParameter& p) { p.Release(); });
}

AAX_Result AAX_CEffectParameters::UpdateParameterTouch (AAX_CParamID, AAX_CBoolean)
{
    // Touch state is not tracked here; this always succeeds.
    return AAX_SUCCESS;
}

AAX_Result AAX_CEffectParameters::UpdateParameterNormalizedValue (AAX_CParamID identifier, double value, AAX_EUpdateSource)
{
    auto* parameter = GetParameterByID (identifier);

    if (parameter == nullptr)
        return AAX_ERROR_INVALID_PARAMETER_ID;

    const auto previous = parameter->GetNormalizedValue();
    parameter->UpdateNormalizedValue (value);
    // The packet is marked dirty whether or not the value moved, and the dispatcher's result is
    // what the call returns.
    const auto result = mPacketDispatcher.SetDirty (identifier);

    // Only a value that moved the parameter counts: the value as received is a double, the
    // stored one a float, so comparing those would count nearly every confirmation.
    if (parameter->GetNormalizedValue() != previous)
        ++mNumPlugInChanges;

    return result;
}

AAX_Result AAX_CEffectParameters::UpdateParameterNormalizedRelative (AAX_CParamID identifier, double delta)
{
    // The moved value is applied directly as a confirmation with an unspecified source.
    return moveRelatively (*this, identifier, delta, [this, identifier] (double value) { return UpdateParameterNormalizedValue (identifier, value, AAX_eUpdateSource_Unspecified); });
}

AAX_Result AAX_CEffectParameters::GenerateCoefficients()
{
    // Hands over to the dispatcher whose packets UpdateParameterNormalizedValue() marks dirty.
    return mPacketDispatcher.Dispatch();
}

AAX_Result AAX_CEffectParameters::ResetFieldData (AAX_CFieldIndex, void* data, uint32_t dataSize) const
{
    // Every field is reset to all zero bytes, whatever its index.
    if (data != nullptr)
        std::memset (data, 0, dataSize);

    return AAX_SUCCESS;
}

//==============================================================================
AAX_Result AAX_CEffectParameters::GetNumberOfChunks (int32_t* numChunks) const
{
    if (numChunks == nullptr)
        return AAX_ERROR_NULL_ARGUMENT;

    *numChunks = 1;
    return AAX_SUCCESS;
}

AAX_Result AAX_CEffectParameters::GetChunkIDFromIndex (int32_t index, AAX_CTypeID* chunkID) const
{
    if (chunkID == nullptr)
        return AAX_ERROR_NULL_ARGUMENT;

    *chunkID = index == 0 ? cParameterChunkID : 0;
    return index == 0 ? AAX_SUCCESS : AAX_ERROR_INVALID_CHUNK_INDEX;
}

AAX_Result AAX_CEffectParameters::GetChunkSize (AAX_CTypeID chunkID, uint32_t* size) const
{
    if (size == nullptr)
        return AAX_ERROR_NULL_ARGUMENT;

    if (chunkID != cParameterChunkID)
    {
        *size = 0;
        return AAX_ERROR_INVALID_CHUNK_ID;
    }

    // The chunk is built from the current values just to measure it. The size is kept in
    // mChunkSize so that GetChunk() can check against it.
    const auto dataSize = BuildChunkData().GetChunkDataSize();
    mChunkSize = dataSize;
    *size = static_cast<uint32_t> (dataSize);
    return AAX_SUCCESS;
}

AAX_Result AAX_CEffectParameters::GetChunk (AAX_CTypeID chunkID, AAX_SPlugInChunk* chunk) const
{
    if (chunk == nullptr)
        return AAX_ERROR_NULL_OBJECT;

    if (chunkID != cParameterChunkID)
        return AAX_ERROR_INVALID_CHUNK_ID;

    // The host made room for the size it was told last: values that moved since then may not fit.
    const auto parser = BuildChunkData();
    const auto reportedSize = mChunkSize.load();

    // A remembered size of zero means the size was never asked for, so the call is refused until
    // it is. Example: after 100 bytes were reported, a chunk that now measures 104 bytes fails
    // here instead of being written.
    if (reportedSize == 0 || parser.GetChunkDataSize() != reportedSize)
        return AAX_ERROR_INCORRECT_CHUNK_SIZE;

    // The static_assert leaves room for at least one zero byte after the name, and the memset
    // clears the rest of fName.
    static_assert (sizeof (cParameterChunkName) < sizeof (chunk->fName));
    chunk->fVersion = parser.GetChunkVersion();
    std::memset (chunk->fName, 0, sizeof (chunk->fName));
    std::memcpy (chunk->fName, cParameterChunkName, sizeof (cParameterChunkName));
    return parser.GetChunkData (chunk);
}

AAX_Result AAX_CEffectParameters::SetChunk (AAX_CTypeID chunkID, const AAX_SPlugInChunk* chunk)
{
    if (chunk == nullptr)
        return AAX_ERROR_NULL_OBJECT;

    if (chunkID != cParameterChunkID)
        return AAX_ERROR_INVALID_CHUNK_ID;

    AAX_CChunkDataParser parser;
    parser.LoadChunk (chunk);

    // Each value goes to the host as a request; a parameter without its record keeps its value.
    return ForEachChunkedParameter (*this, "SetChunk", std::nullopt, [&parser] (AAX_IParameter& parameter) {
        AAX_RestoreParameterFromRecord (parser, parameter);
        return true;
    });
}

AAX_Result AAX_CEffectParameters::CompareActiveChunk (const AAX_SPlugInChunk* chunk, AAX_CBoolean* isEqual) const
{
    if (chunk == nullptr)
        return AAX_ERROR_NULL_OBJECT;

    if (isEqual == nullptr)
        return AAX_ERROR_NULL_ARGUMENT;

    // Only the parameter chunk is compared; JUCE's own chunk always counts as equal.
    if (chunk->fChunkID != cParameterChunkID)
    {
        *isEqual = 1;
        return AAX_SUCCESS;
    }

    *isEqual = 0;
    AAX_CChunkDataParser parser;
    parser.LoadChunk (chunk);
    auto allMatch = true;

    const auto result = ForEachChunkedParameter (*this, "CompareActiveChunk", missingParameterOnCompare, [&parser, &allMatch] (const AAX_IParameter& parameter) {
        // Returning false at the first mismatch stops the walk, so allMatch keeps that false.
        allMatch = AAX_ParameterMatchesRecord (parser, parameter);
        return allMatch;
    });

    if (result == AAX_SUCCESS && allMatch)
        *isEqual = 1;

    return result;
}

AAX_CChunkDataParser AAX_CEffectParameters::BuildChunkData() const
{
    AAX_CChunkDataParser parser;

    // The walk's result is dropped: if the parameter count cannot be read, the parser comes back
    // empty.
    ForEachChunkedParameter (*this, "BuildChunkData", missingParameterOnBuild, [&parser] (const AAX_IParameter& parameter) {
        AAX_AddParameterRecord (parser, parameter);
        return true;
    });

    return parser;
}

// Shared by const and non-const callers: building and comparing pass a const effect, while
// SetChunk passes a writable one. Parameters are visited by index, and missing or filtered ones
// are skipped. When use returns false the walk stops, yet the result is still success.
template<typename Effect, typename Use>
AAX_Result AAX_CEffectParameters::ForEachChunkedParameter (Effect& effect, const char* operation, std::optional<int32_t> missingParameterLine, Use use)
{
    int32_t numParameters = 0;

    if (const auto result = effect.GetNumberOfParameters (&numParameters); result != AAX_SUCCESS)
    {
        AAX_Trace (AAX_eTracePriority_Error, "AAX_CEffectParameters::%s - error getting the number of parameters", operation);
        return result;
    }

    for (int32_t index = 0; index < numParameters; ++index)
    {
        auto* const parameter = effect.mParameterManager.GetParameter (index);

        // SetChunk passes no line, so a missing parameter there is skipped without an assertion.
        if (missingParameterLine.has_value())
            AAX_ASSERT_AT_LINE (*missingParameterLine, NULL != parameter);

        if (parameter == nullptr)
            continue;

        const auto* const identifier = parameter->Identifier();

        // A parameter without an identifier is looked up as the empty string.
        if (effect.mFilteredParameters.count (identifier != nullptr ? identifier : "") != 0)
            continue;

        if (! use (*parameter))
            break;
    }

    return AAX_SUCCESS;
}

//==============================================================================
AAX_Result AAX_CEffectParameters::GetNumberOfChanges (int32_t* numChanges) const
{
    if (numChanges == nullptr)
        return AAX_ERROR_NULL_ARGUMENT;

    // A count that ran past the largest int32 is not reported.
    if (const auto changes = mNumPlugInChanges.load(); changes >= 0)
        *numChanges = changes;

    return AAX_SUCCESS;
}

AAX_Result AAX_CEffectParameters::TimerWakeup()
{
    return AAX_SUCCESS;
}

AAX_Result AAX_CEffectParameters::GetCurveData (AAX_CTypeID, const float*, uint32_t, float*) const
{
    return AAX_ERROR_UNIMPLEMENTED;
}

AAX_Result AAX_CEffectParameters::GetCustomData (AAX_CTypeID, uint32_t, void*, uint32_t* bytesWritten) const
{
    // Reports that no bytes were written; this object keeps no custom data.
    if (bytesWritten != nullptr)
        *bytesWritten = 0;

    return AAX_SUCCESS;
}

// clang-format off
AAX_Result AAX_CEffectParameters::SetCustomData (AAX_CTypeID, uint32_t, const void*) { return AAX_SUCCESS; }
AAX_Result AAX_CEffectParameters::DoMIDITransfers() { return AAX_SUCCESS; }
AAX_Result AAX_CEffectParameters::RenderAudio_Hybrid (AAX_SHybridRenderInfo*) { return AAX_ERROR_UNIMPLEMENTED; }
AAX_Result AAX_CEffectParameters::UpdateMIDINodes (AAX_CFieldIndex, AAX_CMidiPacket&) { return AAX_SUCCESS; }
AAX_Result AAX_CEffectParameters::UpdateControlMIDINodes (AAX_CTypeID, AAX_CMidiPacket&) { return AAX_SUCCESS; }
AAX_Result AAX_CEffectParameters::GetCurveDataMeterIds (AAX_CTypeID, uint32_t*, uint32_t*) const { return AAX_ERROR_UNIMPLEMENTED; }
AAX_Result AAX_CEffectParameters::GetCurveDataDisplayRange (AAX_CTypeID, float*, float*, float*, float*) const { return AAX_ERROR_UNIMPLEMENTED; }
// clang-format on

AAX_Result AAX_CEffectParameters::UpdatePageTable (uint32_t tableType, int32_t pageSize, IACFUnknown*, IACFUnknown* pageTableUnknown) const
{
    // Without a page table there is nothing to fill, so this is success, not an error.
    if (pageTableUnknown == nullptr)
        return AAX_SUCCESS;

    // The local wrapper gives both page-table interfaces back when the call is over.
    AAX_VPageTable pageTable (pageTableUnknown);
    // A page table that lacks the needed interfaces is left alone. Otherwise the AAX_IPageTable
    // overload is called, and as given here it reports unimplemented.
    return pageTable.IsSupported() ? UpdatePageTable (tableType, pageSize, pageTable) : AAX_SUCCESS;
}

AAX_Result AAX_CEffectParameters::UpdatePageTable (uint32_t, int32_t, AAX_IPageTable&) const
{
    return AAX_ERROR_UNIMPLEMENTED;
}

AAX_Result AAX_CEffectParameters::EffectInit()
{
    // The default does nothing. A failure returned here is passed straight back by Initialize().
    return AAX_SUCCESS;
}

//==============================================================================
AAX_IController* AAX_CEffectParameters::Controller() { return mController; }
const AAX_IController* AAX_CEffectParameters::Controller() const { return mController; }
AAX_ITransport* AAX_CEffectParameters::Transport() { return mTransport; }
const AAX_ITransport* AAX_CEffectParameters::Transport() const { return mTransport; }
AAX_IParameter* AAX_CEffectParameters::GetParameterByID (AAX_CParamID identifier) { return mParameterManager.GetParameterByID (identifier); }
const AAX_IParameter* AAX_CEffectParameters::GetParameterByID (AAX_CParamID identifier) const { return mParameterManager.GetParameterByID (identifier); }

void AAX_CEffectParameters::FilterParameterIDOnSave (AAX_CParamID identifier)
{
    // A null ID is ignored. An ID has to be added before chunks are built for it to be left out of
    // them.
    if (identifier != nullptr)
        mFilteredParameters.insert (identifier);
}
