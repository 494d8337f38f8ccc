/*
 * Checks that AAX_IFeatureInfo keeps SupportLevel, AcquireProperties and ID at slots 1 to 3, and
 * that the first two reach host slots 3 and 4. ID has no host slot in the list.
 */
#include "AAX_IACFFeatureInfo.h"
#include "AAX_IFeatureInfo.h"

#include "VtableSlots.h"

#include <gtest/gtest.h>

TEST (AAX_IFeatureInfo, OperationsKeepTheirSlotsAndTheHostSlotsTheyReach)
{
    AAX_REQUIRE_ITANIUM_VTABLES();
    VtableSlots::expectLibrarySlots ({ { AAX_OP (AAX_IFeatureInfo::SupportLevel), 1 },
                                       { AAX_OP (AAX_IFeatureInfo::AcquireProperties), 2 },
                                       { AAX_OP (AAX_IFeatureInfo::ID), 3 } });

    VtableSlots::expectHostSlots ({ { AAX_OP (AAX_IACFFeatureInfo::SupportLevel), 3 },
                                    { AAX_OP (AAX_IACFFeatureInfo::AcquireProperties), 4 } });
}
