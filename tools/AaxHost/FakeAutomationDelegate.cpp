#include "FakeAutomationDelegate.h"

#include <algorithm>

void* FakeAutomationDelegate::interfaceFor (const acfIID& iid)
{
    if (iid == IID_IACFUnknown || iid == IID_IAAXAutomationDelegateV1)
        return static_cast<AAX_IACFAutomationDelegate*> (this);

    return nullptr;
}

void FakeAutomationDelegate::confirmPendingRequests()
{
    const auto requests = std::move (pendingRequests);
    pendingRequests.clear();

    for (const auto& request : requests)
        confirm (request);
}

AAX_Result FakeAutomationDelegate::PostSetValueRequest (AAX_CParamID identifier, double normalizedValue)
{
    const auto result = record ("set", identifier, normalizedValue, 5);

    if (confirmation == Confirmation::immediately)
        confirm (events.back());
    else
        pendingRequests.push_back (events.back());

    return result;
}

AAX_Result FakeAutomationDelegate::GetTouchState (AAX_CParamID identifier, AAX_CBoolean* touched)
{
    if (touched != nullptr)
    {
        // Touched while the last touch or release of the identifier was a touch.
        const auto last = std::find_if (events.rbegin(), events.rend(), [identifier] (const Event& event)
                                        { return event.identifier == identifier && (event.kind == "touch" || event.kind == "release"); });
        *touched = (last != events.rend() && last->kind == "touch") ? 1 : 0;
    }

    return answer (9);
}

AAX_Result FakeAutomationDelegate::record (const char* kind, AAX_CParamID identifier, double value, int slot)
{
    events.push_back ({ kind, identifier != nullptr ? identifier : "", value });
    return answer (slot);
}

void FakeAutomationDelegate::confirm (const Event& request)
{
    if (confirmTo)
        confirmTo (request.identifier.c_str(), request.value);
}
