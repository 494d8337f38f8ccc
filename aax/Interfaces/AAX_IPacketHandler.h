#pragma once

#include "AAX.h"

class AAX_CPacket;

/** Fills a data packet for a parameter identifier; registered with the packet dispatcher. */
class AAX_IPacketHandler
{
public:
    virtual ~AAX_IPacketHandler() = default;

    /** A new copy that the caller owns. */
    virtual AAX_IPacketHandler* Clone() const = 0;

    virtual AAX_Result Call (AAX_CParamID identifier, AAX_CPacket& packet) const = 0;
};

/** A packet handler that calls a member function of a worker object: the two-argument callback
    when set, else the one-argument one, else it answers AAX_ERROR_NULL_OBJECT. */
template<typename Worker>
class AAX_CPacketHandler : public AAX_IPacketHandler
{
public:
    using PacketCallback = AAX_Result (Worker::*) (AAX_CPacket& packet);
    using IdentifiedPacketCallback = AAX_Result (Worker::*) (AAX_CParamID identifier, AAX_CPacket& packet);

    AAX_CPacketHandler (Worker* worker, PacketCallback callback);
    AAX_CPacketHandler (Worker* worker, IdentifiedPacketCallback callback);

    AAX_IPacketHandler* Clone() const override;
    AAX_Result Call (AAX_CParamID identifier, AAX_CPacket& packet) const override;

private:
    Worker* mWorker;
    PacketCallback mPacketCallback;
    IdentifiedPacketCallback mIdentifiedPacketCallback;
};
