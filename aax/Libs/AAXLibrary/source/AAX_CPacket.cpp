#include "AAX_CPacketDispatcher.h"

namespace
{
// The largest payload, a double; the packet is made with this many zero bytes.
constexpr size_t largestPayload = 8;
} // namespace

AAX_CPacket::AAX_CPacket (AAX_CFieldIndex portID)
    : mPortID (portID), mDirty (true), mPayloadSize (0), mPayload (largestPayload, 0)
{
}

AAX_CFieldIndex AAX_CPacket::GetID() const
{
    return mPortID;
}

bool AAX_CPacket::IsDirty() const
{
    return mDirty;
}

void AAX_CPacket::SetDirty (bool dirty)
{
    mDirty = dirty;
}

void* AAX_CPacket::ResizePayload (int32_t size)
{
    mPayloadSize = size > 0 ? size : 0;
    mPayload.resize (static_cast<size_t> (mPayloadSize));
    return mPayload.data();
}

const void* AAX_CPacket::GetPayload() const
{
    return mPayload.data();
}

int32_t AAX_CPacket::GetPayloadSize() const
{
    return mPayloadSize;
}
