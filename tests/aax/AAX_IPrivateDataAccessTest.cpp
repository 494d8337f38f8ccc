/*
 * Checks both sides of private data access: the library interface keeps ReadPortDirect and
 * WritePortDirect at slots 1 and 2, and the host interface they reach keeps the same pair at 3 and
 * 4.
 */
#include "AAX_IACFPrivateDataAccess.h"
#include "AAX_IPrivateDataAccess.h"

#include "VtableSlots.h"

#include <gtest/gtest.h>

TEST (AAX_IPrivateDataAccess, OperationsKeepTheirSlotsAndTheHostSlotsTheyReach)
{
    AAX_REQUIRE_ITANIUM_VTABLES();
    VtableSlots::expectLibrarySlots ({ { AAX_OP (AAX_IPrivateDataAccess::ReadPortDirect), 1 },
                                       { AAX_OP (AAX_IPrivateDataAccess::WritePortDirect), 2 } });

    VtableSlots::expectHostSlots ({ { AAX_OP (AAX_IACFPrivateDataAccess::ReadPortDirect), 3 },
                                    { AAX_OP (AAX_IACFPrivateDataAccess::WritePortDirect), 4 } });
}
