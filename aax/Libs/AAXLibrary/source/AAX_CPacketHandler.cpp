/*
 * Binds a worker object to one of two member-function callbacks: one takes only the packet, and
 * the other also takes the identifier. Clone copies both pointers, so every clone calls the same
 * worker. Only the instantiation for AAX_CPacketDispatcher is compiled.
 */
#include "AAX_CPacketDispatcher.h"

#include "AAX_Errors.h"

template<typename Worker>
AAX_CPacketHandler<Worker>::AAX_CPacketHandler (Worker* worker, PacketCallback callback)
    : mWorker (worker), mPacketCallback (callback), mIdentifiedPacketCallback (nullptr)
{
}

template<typename Worker>
AAX_CPacketHandler<Worker>::AAX_CPacketHandler (Worker* worker, IdentifiedPacketCallback callback)
    : mWorker (worker), mPacketCallback (nullptr), mIdentifiedPacketCallback (callback)
{
}

template<typename Worker>
AAX_IPacketHandler* AAX_CPacketHandler<Worker>::Clone() const
{
    return new AAX_CPacketHandler (*this);
}

template<typename Worker>
AAX_Result AAX_CPacketHandler<Worker>::Call (AAX_CParamID identifier, AAX_CPacket& packet) const
{
    // When both callbacks are set, the identified one wins. A null worker gives
    // AAX_ERROR_NULL_OBJECT whichever callback is set.
    if (mWorker != nullptr && mIdentifiedPacketCallback != nullptr)
        return (mWorker->*mIdentifiedPacketCallback) (identifier, packet);

    if (mWorker != nullptr && mPacketCallback != nullptr)
        return (mWorker->*mPacketCallback) (packet);

    return AAX_ERROR_NULL_OBJECT;
}

template class AAX_CPacketHandler<AAX_CPacketDispatcher>;
