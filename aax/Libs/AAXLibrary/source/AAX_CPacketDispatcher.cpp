// Not built yet: the dispatcher registers no packets.

#include "AAX_CPacketDispatcher.h"

#include "AAX_Errors.h"

AAX_CPacketDispatcher::AAX_CPacketDispatcher()
    : mController (nullptr), mEffect (nullptr)
{
}

AAX_CPacketDispatcher::~AAX_CPacketDispatcher() = default;

AAX_Result AAX_CPacketDispatcher::RegisterPacket (AAX_CParamID, AAX_CFieldIndex)
{
    return AAX_ERROR_UNIMPLEMENTED;
}
