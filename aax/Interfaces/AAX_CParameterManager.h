#pragma once

#include "AAX.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

class AAX_IAutomationDelegate;
class AAX_IParameter;

/** Owns an effect's parameters in the order they were added (the index the host sees), finds
    them by identifier or index, and hands the automation delegate to each one it receives.
    Takes no lock: parameters are added and removed while the host makes no parameter calls,
    and look-ups only read. */
class AAX_CParameterManager
{
public:
    AAX_CParameterManager();
    ~AAX_CParameterManager();

    void SetAutomationDelegate (AAX_IAutomationDelegate* automationDelegate);

    /** Takes the parameter, unless one with the same identifier is already held. */
    void AddParameter (AAX_IParameter* parameter);

    /** Deletes every parameter. */
    void RemoveAllParameters();

    AAX_IParameter* GetParameterByID (AAX_CParamID identifier);
    const AAX_IParameter* GetParameterByID (AAX_CParamID identifier) const;

    /** The index of the parameter, or -1. */
    int32_t GetParameterIndex (AAX_CParamID identifier) const;

    AAX_IParameter* GetParameter (int32_t index);
    const AAX_IParameter* GetParameter (int32_t index) const;

    int32_t NumParameters() const;

private:
    AAX_IAutomationDelegate* mAutomationDelegate;
    std::vector<AAX_IParameter*> mParameters;
    std::map<std::string, AAX_IParameter*, std::less<>> mParametersByID;

    AAX_CParameterManager (const AAX_CParameterManager&) = delete;
    AAX_CParameterManager& operator= (const AAX_CParameterManager&) = delete;
};
