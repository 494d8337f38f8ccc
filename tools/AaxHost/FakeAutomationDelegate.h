#pragma once

#include "AAX_IACFAutomationDelegate.h"
#include "FakeHostObject.h"

#include <functional>
#include <ostream>
#include <string>
#include <vector>

/** The host's automation of one effect instance: records what the plug-in registers, touches,
    requests and reports, and confirms each value request, either at once or when the host's
    confirm loop calls confirmPendingRequests(), by handing it to `confirmTo` (a host calls the
    effect's UpdateParameterNormalizedValue()). Confirmations run outside the host's lock. */
class FakeAutomationDelegate final : public FakeHostInterfaces<AAX_IACFAutomationDelegate>
{
public:
    struct Event
    {
        std::string kind; // "register", "unregister", "set", "current", "touch" or "release"
        std::string identifier;
        double value;

        bool operator== (const Event& other) const { return kind == other.kind && identifier == other.identifier && value == other.value; }

        friend std::ostream& operator<< (std::ostream& stream, const Event& event)
        {
            return stream << event.kind << ' ' << event.identifier << ' ' << event.value;
        }
    };

    enum class Confirmation
    {
        immediately,
        later
    };

    explicit FakeAutomationDelegate (FakeHost& owner, std::string automationName = "automation")
        : FakeHostInterfaces (owner, std::move (automationName))
    {
    }

    /** Receives confirmed value requests; none by default. */
    std::function<void (AAX_CParamID identifier, double normalizedValue)> confirmTo;
    Confirmation confirmation = Confirmation::immediately;

    /** Delivers the value requests held back, oldest first; returns how many there were. */
    size_t confirmPendingRequests();

    std::vector<Event> events;
    std::vector<Event> pendingRequests;

    void* interfaceFor (const acfIID& iid) override;

    AAX_Result RegisterParameter (AAX_CParamID identifier) override { return record ("register", identifier, 0.0, 3); }
    AAX_Result UnregisterParameter (AAX_CParamID identifier) override { return record ("unregister", identifier, 0.0, 4); }
    AAX_Result PostSetValueRequest (AAX_CParamID identifier, double normalizedValue) override;
    AAX_Result PostCurrentValue (AAX_CParamID identifier, double normalizedValue) override { return record ("current", identifier, normalizedValue, 6); }
    AAX_Result PostTouchRequest (AAX_CParamID identifier) override { return record ("touch", identifier, 0.0, 7); }
    AAX_Result PostReleaseRequest (AAX_CParamID identifier) override { return record ("release", identifier, 0.0, 8); }
    AAX_Result GetTouchState (AAX_CParamID identifier, AAX_CBoolean* touched) override;

private:
    AAX_Result record (const Event& event, int slot);
    AAX_Result record (const char* kind, AAX_CParamID identifier, double value, int slot);
    void confirm (const Event& request);
};
