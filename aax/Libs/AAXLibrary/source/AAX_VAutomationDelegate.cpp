/*
 * Forwards automation calls to the host's automation interface and name-change notices to its
 * version-2 controller; both are queried from the host object when the wrapper is built. Each
 * forwarder answers AAX_ERROR_NULL_OBJECT when the automation interface is missing, while a
 * missing controller makes ParameterNameChanged report AAX_ERROR_UNIMPLEMENTED.
 */
#include "AAX_VAutomationDelegate.h"

#include "AAX_Enums.h"
#include "AAX_Errors.h"
#include "AAX_HostInterfaceQuery.h"

namespace
{
/** The longest identifier a name-change notice may carry, its NUL included. */
constexpr uint32_t identifierCapacity = 32;
} // namespace

// Either query may leave its pointer null; each non-null pointer holds the one reference that the
// destructor drops.
AAX_VAutomationDelegate::AAX_VAutomationDelegate (IACFUnknown* hostUnknown)
    : mIAutomationDelegate (AAX_QueryHostInterface<AAX_IACFAutomationDelegate> (hostUnknown, IID_IAAXAutomationDelegateV1)), mIControllerV2 (AAX_QueryHostInterface<AAX_IACFController_V2> (hostUnknown, IID_IAAXControllerV2))
{
}

AAX_VAutomationDelegate::~AAX_VAutomationDelegate()
{
    // Releases in the reverse order of acquisition and nulls both pointers.
    AAX_ReleaseHostInterface (mIControllerV2);
    AAX_ReleaseHostInterface (mIAutomationDelegate);
}

AAX_Result AAX_VAutomationDelegate::RegisterParameter (AAX_CParamID identifier)
{
    return mIAutomationDelegate != nullptr ? mIAutomationDelegate->RegisterParameter (identifier) : AAX_ERROR_NULL_OBJECT;
}

AAX_Result AAX_VAutomationDelegate::UnregisterParameter (AAX_CParamID identifier)
{
    return mIAutomationDelegate != nullptr ? mIAutomationDelegate->UnregisterParameter (identifier) : AAX_ERROR_NULL_OBJECT;
}

AAX_Result AAX_VAutomationDelegate::PostSetValueRequest (AAX_CParamID identifier, double normalizedValue) const
{
    return mIAutomationDelegate != nullptr ? mIAutomationDelegate->PostSetValueRequest (identifier, normalizedValue) : AAX_ERROR_NULL_OBJECT;
}

AAX_Result AAX_VAutomationDelegate::PostCurrentValue (AAX_CParamID identifier, double normalizedValue) const
{
    return mIAutomationDelegate != nullptr ? mIAutomationDelegate->PostCurrentValue (identifier, normalizedValue) : AAX_ERROR_NULL_OBJECT;
}

AAX_Result AAX_VAutomationDelegate::PostTouchRequest (AAX_CParamID identifier)
{
    return mIAutomationDelegate != nullptr ? mIAutomationDelegate->PostTouchRequest (identifier) : AAX_ERROR_NULL_OBJECT;
}

AAX_Result AAX_VAutomationDelegate::PostReleaseRequest (AAX_CParamID identifier)
{
    return mIAutomationDelegate != nullptr ? mIAutomationDelegate->PostReleaseRequest (identifier) : AAX_ERROR_NULL_OBJECT;
}

AAX_Result AAX_VAutomationDelegate::GetTouchState (AAX_CParamID identifier, AAX_CBoolean* touched)
{
    return mIAutomationDelegate != nullptr ? mIAutomationDelegate->GetTouchState (identifier, touched) : AAX_ERROR_NULL_OBJECT;
}

AAX_Result AAX_VAutomationDelegate::ParameterNameChanged (AAX_CParamID identifier)
{
    if (mIControllerV2 == nullptr)
        return AAX_ERROR_UNIMPLEMENTED;

    // Reads no further than the identifier's NUL or its capacity, whichever comes first.
    uint32_t length = 0;

    // A null identifier stops the loop at once, with length 0.
    while (identifier != nullptr && length < identifierCapacity && identifier[length] != '\0')
        ++length;

    // Rejects empty identifiers and those with no NUL within the capacity. Thirty-one characters
    // give length 31 and pass, while 32 or more stop the count at 32 and fail.
    if (length == 0 || length == identifierCapacity)
        return AAX_ERROR_INVALID_PARAMETER_ID;

    // The size sent counts the terminating NUL, so "Gain" goes with size 5.
    return mIControllerV2->SendNotification (AAX_eNotificationEvent_ParameterNameChanged, identifier, length + 1);
}
