/*
 * Checks the library slots of AAX_IHostServices and the host slots they reach, which come in
 * reverse order. HandleAssertFailure, Trace and StackTrace sit at 1 to 3 in the library, but the
 * host has Trace at 4, StackTrace from V2 at 5 and HandleAssertFailure from V3 at 6.
 */
#include "AAX_IACFHostServices.h"
#include "AAX_IHostServices.h"

#include "VtableSlots.h"

#include <gtest/gtest.h>

TEST (AAX_IHostServices, OperationsKeepTheirSlotsAndTheHostSlotsTheyReach)
{
    AAX_REQUIRE_ITANIUM_VTABLES();
    VtableSlots::expectLibrarySlots ({ { AAX_OP (AAX_IHostServices::HandleAssertFailure), 1 },
                                       { AAX_OP (AAX_IHostServices::Trace), 2 },
                                       { AAX_OP (AAX_IHostServices::StackTrace), 3 } });

    VtableSlots::expectHostSlots ({ { AAX_OP (AAX_IACFHostServices::Trace), 4 },
                                    { AAX_OP (AAX_IACFHostServices_V2::StackTrace), 5 },
                                    { AAX_OP (AAX_IACFHostServices_V3::HandleAssertFailure), 6 } });
}
