/*
 * Implements the automation delegate's calls. Each recorded call is appended to events under
 * keepBooks(), and its result comes from answer() with that call's slot. A value request is either
 * confirmed at once or queued in pendingRequests until confirmPendingRequests() takes the queue
 * and delivers it. GetTouchState reads its answer back from the recorded events.
 */
#include "FakeAutomationDelegate.h"

#include <algorithm>

void* FakeAutomationDelegate::interfaceFor (const acfIID& iid)
{
    if (iid == IID_IACFUnknown || iid == IID_IAAXAutomationDelegateV1)
        return static_cast<AAX_IACFAutomationDelegate*> (this);

    return nullptr;
}

// Swapping under keepBooks() empties pendingRequests and takes its contents in one step, so
// confirmTo runs after the books are released; a request posted during confirmation lands in the
// fresh queue and waits for the next call.
size_t FakeAutomationDelegate::confirmPendingRequests()
{
    std::vector<Event> requests;

    {
        const auto books = keepBooks();
        requests.swap (pendingRequests);
    }

    for (const auto& request : requests)
        confirm (request);

    return requests.size();
}

AAX_Result FakeAutomationDelegate::PostSetValueRequest (AAX_CParamID identifier, double normalizedValue)
{
    // A null identifier is recorded as the empty string.
    const Event request { "set", identifier != nullptr ? identifier : "", normalizedValue };
    // The request is recorded before it is confirmed or queued, so events keeps the order of
    // posting even when confirmation is immediate.
    const auto result = record (request, 5);

    if (confirmation == Confirmation::immediately)
    {
        confirm (request);
    }
    else
    {
        const auto books = keepBooks();
        pendingRequests.push_back (request);
    }

    return result;
}

AAX_Result FakeAutomationDelegate::GetTouchState (AAX_CParamID identifier, AAX_CBoolean* touched)
{
    if (touched != nullptr)
    {
        const auto books = keepBooks();

        // Touched while the last touch or release of the identifier was a touch.
        const auto last = std::find_if (events.rbegin(), events.rend(), [identifier] (const Event& event) { return event.identifier == identifier && (event.kind == "touch" || event.kind == "release"); });
        *touched = (last != events.rend() && last->kind == "touch") ? 1 : 0;
    }

    // Answers even when touched is null, with nothing written; e.g. touch A, set A, release A
    // leaves A untouched.
    return answer (9);
}

AAX_Result FakeAutomationDelegate::record (const Event& event, int slot)
{
    {
        const auto books = keepBooks();
        events.push_back (event);
    }

    return answer (slot);
}

AAX_Result FakeAutomationDelegate::record (const char* kind, AAX_CParamID identifier, double value, int slot)
{
    return record ({ kind, identifier != nullptr ? identifier : "", value }, slot);
}

void FakeAutomationDelegate::confirm (const Event& request)
{
    if (confirmTo)
        confirmTo (request.identifier.c_str(), request.value);
}
