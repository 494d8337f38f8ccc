// Not built yet: the manager holds no parameters; one handed to it is deleted at once, so that
// nothing leaks.

#include "AAX_CParameterManager.h"

#include "AAX_IParameter.h"

AAX_CParameterManager::AAX_CParameterManager()
    : mAutomationDelegate (nullptr)
{
}

AAX_CParameterManager::~AAX_CParameterManager() = default;

void AAX_CParameterManager::AddParameter (AAX_IParameter* parameter)
{
    delete parameter;
}

AAX_IParameter* AAX_CParameterManager::GetParameterByID (AAX_CParamID)
{
    return nullptr;
}

const AAX_IParameter* AAX_CParameterManager::GetParameterByID (AAX_CParamID) const
{
    return nullptr;
}
