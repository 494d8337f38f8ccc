/*
 * Creates an effect's data model through its create function and holds it for one host instance.
 * The host side gets the effect only after Initialize() and loses it before Uninitialize(). The
 * automation delegate queues the value requests the effect posts; confirmValueRequests() applies
 * them, feeding each confirmed value back to the effect. The remaining methods read and set
 * parameters by identifier and save each chunk into a ChunkRecord sized by the effect's own
 * answer.
 */
#include "EffectInstance.h"

#include "AAX_CEffectParameters.h"
#include "AAX_Errors.h"
#include "FakeHost.h"
#include "FakeHostString.h"
#include "HostFacingObject.h"

#include <algorithm>
#include <cstdlib>

namespace
{
// Parameter texts the host asks for are this long at most.
constexpr int32_t hostTextLength = 32;
} // namespace

EffectInstance::EffectInstance (FakeHost& host, const ModuleDescription::Effect& effect, AAX_CSampleRate sampleRate, AAX_EStemFormat stemFormat)
    : hostSide (host.newInstance()), initialized (AAX_ERROR_NOT_INITIALIZED), parameters (createHostFacingObject<AAX_IACFEffectParameters_V4, AAX_CEffectParameters> (effect, kAAX_ProcPtrID_Create_EffectParameters, IID_IAAXEffectParametersV4, "data model"))
{
    // Input and output take the same stem format.
    hostSide.controller.sampleRate = sampleRate;
    hostSide.controller.inputStemFormat = stemFormat;
    hostSide.controller.outputStemFormat = stemFormat;
    // Requests are held until confirmValueRequests() rather than applied when posted, so values
    // change only when confirmed.
    hostSide.automation.confirmation = FakeAutomationDelegate::Confirmation::later;
    // The lambda captures this, so the delegate must not fire once this instance is gone.
    // Confirmed values reach the effect as parameter updates.
    hostSide.automation.confirmTo = [this] (AAX_CParamID identifier, double value) { parameters->UpdateParameterNormalizedValue (identifier, value, AAX_eUpdateSource_Parameter); };

    initialized = parameters->Initialize (hostSide.unknown());
    // Handed out only after Initialize(), so whatever asks the host side for the effect gets an
    // initialised one.
    hostSide.handOutEffect (parameters);
}

EffectInstance::~EffectInstance()
{
    // Withdrawn first, so nothing reaches the effect through the host side while it is torn down.
    hostSide.handOutEffect (nullptr);
    parameters->Uninitialize();
    parameters->Release();
}

size_t EffectInstance::confirmValueRequests()
{
    return hostSide.automation.confirmPendingRequests();
}

bool EffectInstance::setParameter (const std::string& identifier, const std::string& plainValue)
{
    int32_t type = 0;
    int32_t numberOfSteps = 0;
    double normalizedValue = 0.0;

    if (parameters->GetParameterType (identifier.c_str(), &type) != AAX_SUCCESS || parameters->GetParameterNumberOfSteps (identifier.c_str(), &numberOfSteps) != AAX_SUCCESS)
        return false;

    // A discrete parameter with several steps takes a step index instead of text: with 5 steps,
    // "2" gives 2 / 4 = 0.5, and "7" gives 1.75, clamped to 1.
    if (type == AAX_eParameterType_Discrete && numberOfSteps > 1)
    {
        char* end = nullptr;
        const auto index = std::strtof (plainValue.c_str(), &end);

        // When no digits can be parsed, the value is refused.
        if (end == plainValue.c_str())
            return false;

        // The step's index in float, as TestHost computes it.
        normalizedValue = std::clamp (index / static_cast<float> (numberOfSteps - 1), 0.0f, 1.0f);
    }
    else if (parameters->GetParameterValueFromString (identifier.c_str(), &normalizedValue, FakeHostString (plainValue)) != AAX_SUCCESS)
    {
        return false;
    }

    // Values found either way go through the same setter and fail when the effect refuses them.
    return parameters->SetParameterNormalizedValue (identifier.c_str(), normalizedValue) == AAX_SUCCESS;
}

std::vector<EffectInstance::Parameter> EffectInstance::describeParameters()
{
    std::vector<Parameter> described;
    int32_t count = 0;
    // If the call fails, count stays 0 and the list comes back empty.
    parameters->GetNumberOfParameters (&count);

    for (int32_t index = 0; index < count; ++index)
    {
        FakeHostString text;

        // An index whose identifier cannot be read is skipped, so the list may hold fewer than
        // count entries.
        if (parameters->GetParameterIDFromIndex (index, &text) != AAX_SUCCESS)
            continue;

        Parameter parameter;
        parameter.identifier = text.Get();
        const auto* const identifier = parameter.identifier.c_str();

        AAX_CBoolean automatable = 0;
        double defaultValue = 0.0;
        // text is reused here; this is fine because the identifier was already copied out of it
        // above.
        parameters->GetParameterName (identifier, &text);
        parameter.name = text.Get();
        parameters->GetParameterNumberOfSteps (identifier, &parameter.numberOfSteps);
        parameters->GetParameterType (identifier, &parameter.type);
        parameters->GetParameterIsAutomatable (identifier, &automatable);
        parameter.automatable = automatable != 0;
        parameters->GetParameterDefaultNormalizedValue (identifier, &defaultValue);
        // The texts at normalized 0 and 1 show the range's ends as the effect writes them.
        parameter.minimumText = textForValue (parameter.identifier, 0.0);
        parameter.maximumText = textForValue (parameter.identifier, 1.0);
        parameter.defaultText = textForValue (parameter.identifier, defaultValue);
        described.push_back (parameter);
    }

    return described;
}

std::string EffectInstance::textForValue (const std::string& identifier, double normalizedValue)
{
    FakeHostString text;
    // Asks for at most hostTextLength characters.
    parameters->GetParameterStringFromValue (identifier.c_str(), normalizedValue, &text, hostTextLength);
    return text.Get();
}

std::vector<EffectInstance::SavedChunk> EffectInstance::saveChunks()
{
    std::vector<SavedChunk> saved;
    int32_t numChunks = 0;
    parameters->GetNumberOfChunks (&numChunks);

    for (int32_t index = 0; index < numChunks; ++index)
    {
        AAX_CTypeID identifier = 0;

        // Chunks whose identifier cannot be read are left out of the result.
        if (parameters->GetChunkIDFromIndex (index, &identifier) != AAX_SUCCESS)
            continue;

        uint32_t size = 0;
        auto result = parameters->GetChunkSize (identifier, &size);
        // When the size query fails, the record gets no room for data and keeps the failing
        // result, so GetChunk is never called for it.
        ChunkRecord record (identifier, result == AAX_SUCCESS ? size : 0u);

        if (result == AAX_SUCCESS)
            result = parameters->GetChunk (identifier, record.get());

        // The record is moved in, since ChunkRecord owns its memory through a unique_ptr.
        saved.push_back ({ identifier, result, std::move (record) });
    }

    return saved;
}
