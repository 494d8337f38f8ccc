/*
 * Owns the parameters added to it and keeps them both in insertion order and by identifier text.
 * AddParameter passes on the automation delegate set at that moment, so SetAutomationDelegate
 * should come before the parameters are added. RemoveAllParameters and the destructor delete every
 * parameter that was accepted.
 */
#include "AAX_CParameterManager.h"

#include "AAX_IParameter.h"

#include <cstring>
#include <string_view>
#include <utility>

AAX_CParameterManager::AAX_CParameterManager()
    : mAutomationDelegate (nullptr)
{
}

AAX_CParameterManager::~AAX_CParameterManager()
{
    RemoveAllParameters();
}

void AAX_CParameterManager::SetAutomationDelegate (AAX_IAutomationDelegate* automationDelegate)
{
    mAutomationDelegate = automationDelegate;
}

void AAX_CParameterManager::AddParameter (AAX_IParameter* parameter)
{
    if (parameter == nullptr)
        return;

    // A second parameter of the same identifier stays its caller's.
    const auto* const identifier = parameter->Identifier();

    // A null identifier is filed under the empty text. A second parameter with an identifier
    // already held is neither stored, owned nor given the delegate.
    if (! mParametersByID.emplace (identifier != nullptr ? identifier : "", parameter).second)
        return;

    // The delegate is handed over only here, so a later SetAutomationDelegate reaches only
    // parameters added after it.
    parameter->SetAutomationDelegate (mAutomationDelegate);
    mParameters.push_back (parameter);
}

void AAX_CParameterManager::RemoveAllParameters()
{
    // Every pointer returned earlier by the getters is left dangling after this.
    for (auto* parameter : mParameters)
        delete parameter;

    mParameters.clear();
    mParametersByID.clear();
}

AAX_IParameter* AAX_CParameterManager::GetParameterByID (AAX_CParamID identifier)
{
    // The mutable overload reuses the const lookup instead of repeating it.
    return const_cast<AAX_IParameter*> (std::as_const (*this).GetParameterByID (identifier));
}

const AAX_IParameter* AAX_CParameterManager::GetParameterByID (AAX_CParamID identifier) const
{
    if (identifier == nullptr)
        return nullptr;

    const auto found = mParametersByID.find (std::string_view (identifier));
    return found != mParametersByID.end() ? found->second : nullptr;
}

int32_t AAX_CParameterManager::GetParameterIndex (AAX_CParamID identifier) const
{
    if (identifier == nullptr)
        return -1;

    // This is a linear search by text, and the index it finds is the parameter's insertion
    // position.
    for (size_t i = 0; i < mParameters.size(); ++i)
        if (const auto* const held = mParameters[i]->Identifier(); std::strcmp (held != nullptr ? held : "", identifier) == 0)
            return static_cast<int32_t> (i);

    return -1;
}

AAX_IParameter* AAX_CParameterManager::GetParameter (int32_t index)
{
    return const_cast<AAX_IParameter*> (std::as_const (*this).GetParameter (index));
}

const AAX_IParameter* AAX_CParameterManager::GetParameter (int32_t index) const
{
    // An index outside 0 to NumParameters() - 1, negative ones included, gives null.
    if (index < 0 || index >= NumParameters())
        return nullptr;

    return mParameters[static_cast<size_t> (index)];
}

int32_t AAX_CParameterManager::NumParameters() const
{
    return static_cast<int32_t> (mParameters.size());
}
