#pragma once

#include "AAX_CEffectParameters.h"
#include "AAX_CLinearTaperDelegate.h"
#include "AAX_CNumberDisplayDelegate.h"
#include "AAX_Errors.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

/** A float parameter as JUCE's AAX client makes one: a linear taper from 0 to 1 and the
    three-decimal number display. */
inline std::unique_ptr<AAX_CParameter<float>> makeFloatParameter (AAX_CParamID identifier, float defaultValue = 0.5f, const char* name = "Parameter")
{
    return std::make_unique<AAX_CParameter<float>> (identifier, AAX_CString (name), defaultValue, AAX_CLinearTaperDelegate<float, 0>(),
                                                    AAX_CNumberDisplayDelegate<float, 3>(), true);
}

/** A data model of the tests' own, built on the library's as JUCE's processor is: its
    EffectInit() adds one float parameter (default 0.5) per identifier in `parameterIDs`, then
    runs `onEffectInit`. Opens the members a derived class reaches. */
class TestEffect : public AAX_CEffectParameters
{
public:
    std::vector<std::string> parameterIDs { cDefaultMasterBypassID, "gain", "mix" };
    std::function<AAX_Result (TestEffect&)> onEffectInit;

    /** The calls of the page-table slot that derived classes fill, as "type size". */
    mutable std::vector<std::string> pageTableUpdates;

    AAX_Result EffectInit() override
    {
        for (const auto& identifier : parameterIDs)
            mParameterManager.AddParameter (makeFloatParameter (identifier.c_str()).release());

        return onEffectInit ? onEffectInit (*this) : AAX_SUCCESS;
    }

    using AAX_CEffectParameters::UpdatePageTable;

    AAX_Result UpdatePageTable (uint32_t tableType, int32_t pageSize, AAX_IPageTable&) const override
    {
        pageTableUpdates.push_back (std::to_string (tableType) + " " + std::to_string (pageSize));
        return AAX_ERROR_INVALID_VIEW_SIZE;
    }

    using AAX_CEffectParameters::mFilteredParameters;
    using AAX_CEffectParameters::mNumChunkedParameters;
    using AAX_CEffectParameters::mNumPlugInChanges;
    using AAX_CEffectParameters::mPacketDispatcher;
    using AAX_CEffectParameters::mParameterManager;
};
