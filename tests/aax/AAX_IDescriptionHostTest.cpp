/*
 * Checks that AAX_IDescriptionHost's one operation keeps slot 1, and that the host interfaces keep
 * AcquireFeatureProperties at 3 and the definition's GetAttributeInfo and CopyAttribute at 4 and
 * 5.
 */
#include "AAX_IACFDescriptionHost.h"
#include "AAX_IDescriptionHost.h"
#include "IACFDefinition.h"

#include "VtableSlots.h"

#include <gtest/gtest.h>

TEST (AAX_IDescriptionHost, OperationsKeepTheirSlotsAndTheHostSlotsTheyReach)
{
    AAX_REQUIRE_ITANIUM_VTABLES();
    VtableSlots::expectLibrarySlots ({ { AAX_OP (AAX_IDescriptionHost::AcquireFeatureProperties), 1 } });

    VtableSlots::expectHostSlots ({ { AAX_OP (AAX_IACFDescriptionHost::AcquireFeatureProperties), 3 },
                                    { AAX_OP (IACFDefinition::GetAttributeInfo), 4 },
                                    { AAX_OP (IACFDefinition::CopyAttribute), 5 } });
}
