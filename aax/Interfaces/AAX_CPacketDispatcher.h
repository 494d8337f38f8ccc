#pragma once

#include "AAX.h"
#include "AAX_CMutex.h"
#include "AAX_IPacketHandler.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class AAX_IController;
class AAX_IEffectParameters;

/** A data packet for one port of the algorithm: a payload of up to 8 bytes (made with 8 zero
    bytes, so that filling it never allocates) and a dirty flag. */
class AAX_CPacket
{
public:
    explicit AAX_CPacket (AAX_CFieldIndex portID);

    AAX_CFieldIndex GetID() const;
    bool IsDirty() const;
    void SetDirty (bool dirty);

    /** The payload resized to `size` bytes, for the handler to fill in machine byte order. */
    void* ResizePayload (int32_t size);
    const void* GetPayload() const;
    int32_t GetPayloadSize() const;

private:
    AAX_CFieldIndex mPortID;
    bool mDirty;
    int32_t mPayloadSize;
    std::vector<uint8_t> mPayload;
};

/** Turns confirmed parameter changes into data packets for the host's real-time side.

    Register a packet for a parameter identifier and a port while the effect initialises; mark
    the identifier dirty on every confirmed change; Dispatch() fills each dirty packet through
    its handler and posts it to the host. A packet the host refuses stays dirty for the next
    Dispatch(). RegisterPacket, SetDirty, Dispatch and the destructor run under one mutex that
    the dispatching thread may enter again from inside a handler. A null identifier reads as
    an empty one.
*/
class AAX_CPacketDispatcher
{
public:
    AAX_CPacketDispatcher();
    ~AAX_CPacketDispatcher();

    /** The controller that packets are posted through and the effect that handlers ask for
        parameters; until they are given (and after null is given) Dispatch() posts nothing. */
    void Initialize (AAX_IController* controller, AAX_IEffectParameters* effect);

    AAX_Result RegisterPacket (AAX_CParamID identifier, AAX_CFieldIndex portID, const AAX_IPacketHandler& handler);

    /** Registers with GenerateSingleValuePacket() as the handler. */
    AAX_Result RegisterPacket (AAX_CParamID identifier, AAX_CFieldIndex portID);

    AAX_Result SetDirty (AAX_CParamID identifier);

    /** Fills and posts every dirty packet; the first failure of a post, else AAX_SUCCESS
        (AAX_ERROR_NOT_INITIALIZED without a controller). */
    AAX_Result Dispatch();

    /** Fills the packet with the parameter's value: a bool as int32 1 or 0, a float or an int32
        in 4 bytes, a double in 8. */
    AAX_Result GenerateSingleValuePacket (AAX_CParamID identifier, AAX_CPacket& packet);

private:
    std::map<AAX_CFieldIndex, std::unique_ptr<AAX_CPacket>> mPackets;

    // Identifiers are looked up as they come, without making a string of them.
    std::multimap<std::string, std::pair<AAX_CPacket*, std::unique_ptr<AAX_IPacketHandler>>, std::less<>> mRegistrations;
    AAX_IController* mController;
    AAX_IEffectParameters* mEffect;
    AAX_CMutex mMutex;

    AAX_CPacketDispatcher (const AAX_CPacketDispatcher&) = delete;
    AAX_CPacketDispatcher& operator= (const AAX_CPacketDispatcher&) = delete;
};

extern template class AAX_CPacketHandler<AAX_CPacketDispatcher>;
