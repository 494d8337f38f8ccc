/*
 * Sends parameter-driven data packets to the host, one packet per port ID. RegisterPacket creates
 * the port's packet if needed and files it, with a cloned handler, under the identifier's text.
 * SetDirty marks every packet filed under an identifier. Dispatch then runs under the same mutex:
 * it asks each dirty packet's handler to fill it and posts it through the controller. Initialize
 * must supply the controller before Dispatch can post anything, and it must supply the effect
 * before the default handler can read parameter values.
 */
#include "AAX_CPacketDispatcher.h"

#include "AAX_Errors.h"
#include "AAX_IController.h"
#include "AAX_IEffectParameters.h"
#include "AAX_IParameter.h"

#include <cstring>
#include <string_view>

namespace
{
std::string_view identifierText (AAX_CParamID identifier)
{
    // A null identifier becomes the empty text, so null registrations and null lookups share one
    // key.
    return identifier != nullptr ? identifier : "";
}

/** Sets the packet's payload to the value's bytes in machine order. */
template<typename Value>
void fillPacket (AAX_CPacket& packet, Value value)
{
    // The payload is resized to the value's own width before the copy: 4 bytes for an int32_t or
    // float, 8 for a double.
    std::memcpy (packet.ResizePayload (static_cast<int32_t> (sizeof (value))), &value, sizeof (value));
}
} // namespace

AAX_CPacketDispatcher::AAX_CPacketDispatcher()
    : mController (nullptr), mEffect (nullptr)
{
}

AAX_CPacketDispatcher::~AAX_CPacketDispatcher()
{
    // Registrations hold raw pointers into the packets, so they are cleared first, under the lock,
    // while the packets still exist.
    const AAX_StLock_Guard guard (mMutex);
    mRegistrations.clear();
    mPackets.clear();
}

// Not locked, so this should happen before other threads call Dispatch. The destructor never
// deletes either pointer.
void AAX_CPacketDispatcher::Initialize (AAX_IController* controller, AAX_IEffectParameters* effect)
{
    mController = controller;
    mEffect = effect;
}

AAX_Result AAX_CPacketDispatcher::RegisterPacket (AAX_CParamID identifier, AAX_CFieldIndex portID, const AAX_IPacketHandler& handler)
{
    const AAX_StLock_Guard guard (mMutex);

    // A new packet is dirty, so the next Dispatch() posts it once even before any change.
    auto& packet = mPackets[portID];

    // A second registration on the same port reuses its packet, so several identifiers can share
    // one payload and one dirty flag.
    if (packet == nullptr)
        packet = std::make_unique<AAX_CPacket> (portID);

    // The handler is cloned, so the caller's handler may be a temporary, as in the overload below.
    // This always answers success.
    mRegistrations.emplace (identifierText (identifier), std::make_pair (packet.get(), std::unique_ptr<AAX_IPacketHandler> (handler.Clone())));
    return AAX_SUCCESS;
}

AAX_Result AAX_CPacketDispatcher::RegisterPacket (AAX_CParamID identifier, AAX_CFieldIndex portID)
{
    // The default handler is bound to this dispatcher and fills the packet with the parameter's
    // current value.
    return RegisterPacket (identifier, portID, AAX_CPacketHandler<AAX_CPacketDispatcher> (this, &AAX_CPacketDispatcher::GenerateSingleValuePacket));
}

AAX_Result AAX_CPacketDispatcher::SetDirty (AAX_CParamID identifier)
{
    const AAX_StLock_Guard guard (mMutex);
    // An identifier with no registrations gives an empty range and still answers success.
    const auto [first, last] = mRegistrations.equal_range (identifierText (identifier));

    for (auto registration = first; registration != last; ++registration)
        registration->second.first->SetDirty (true);

    return AAX_SUCCESS;
}

AAX_Result AAX_CPacketDispatcher::Dispatch()
{
    const AAX_StLock_Guard guard (mMutex);

    // Without a controller nothing is posted and every dirty flag stays set.
    if (mController == nullptr)
        return AAX_ERROR_NOT_INITIALIZED;

    // Only the first posting failure is reported, but the loop still tries every other dirty
    // packet.
    AAX_Result result = AAX_SUCCESS;

    for (const auto& [identifier, registration] : mRegistrations)
    {
        auto& [packet, handler] = registration;

        if (! packet->IsDirty())
            continue;

        // A packet that cannot be filled is dropped; one the host refuses waits for the next pass.
        if (handler->Call (identifier.c_str(), *packet) != AAX_SUCCESS)
        {
            packet->SetDirty (false);
            continue;
        }

        // A packet that is posted is cleaned; one that is refused keeps its dirty flag and is
        // posted again on the next pass.
        const auto posted = mController->PostPacket (packet->GetID(), packet->GetPayload(), static_cast<uint32_t> (packet->GetPayloadSize()));

        if (posted == AAX_SUCCESS)
            packet->SetDirty (false);
        else if (result == AAX_SUCCESS)
            result = posted;
    }

    return result;
}

AAX_Result AAX_CPacketDispatcher::GenerateSingleValuePacket (AAX_CParamID identifier, AAX_CPacket& packet)
{
    AAX_IParameter* parameter = nullptr;

    // A missing effect, a failed lookup and a null parameter all answer the same error, which
    // makes Dispatch drop the packet.
    if (mEffect == nullptr || mEffect->GetParameter (identifier, &parameter) != AAX_SUCCESS || parameter == nullptr)
        return AAX_ERROR_NULL_OBJECT;

    bool boolValue = false;
    float floatValue = 0.0f;
    int32_t int32Value = 0;
    double doubleValue = 0.0;

    // The typed reads are tried in this order, and the first one that succeeds decides the
    // payload. A bool is sent as a 4-byte int32_t holding 1 or 0, so a true value gives the bytes
    // of int32_t 1.
    if (parameter->GetValueAsBool (&boolValue))
        fillPacket (packet, static_cast<int32_t> (boolValue ? 1 : 0));
    else if (parameter->GetValueAsFloat (&floatValue))
        fillPacket (packet, floatValue);
    else if (parameter->GetValueAsInt32 (&int32Value))
        fillPacket (packet, int32Value);
    else if (parameter->GetValueAsDouble (&doubleValue))
        fillPacket (packet, doubleValue);
    else
        return AAX_ERROR_NULL_OBJECT;

    return AAX_SUCCESS;
}
