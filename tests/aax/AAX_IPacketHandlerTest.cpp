/*
 * Checks that AAX_IPacketHandler's Clone and Call keep vtable slots 1 and 2, with no host
 * interface to match.
 */
#include "AAX_IPacketHandler.h"

#include "VtableSlots.h"

#include <gtest/gtest.h>

TEST (AAX_IPacketHandler, VirtualOperationsKeepTheirSlotOrder)
{
    AAX_REQUIRE_ITANIUM_VTABLES();
    VtableSlots::expectLibrarySlots ({ { AAX_OP (AAX_IPacketHandler::Clone), 1 },
                                       { AAX_OP (AAX_IPacketHandler::Call), 2 } });
}
