/*
 * Checks the vtable slots of AAX_IEffectDescriptor's twelve operations and the host
 * effect-descriptor slots that nine of them reach. Reordering a declaration in either interface
 * changes the numbers and fails the test.
 */
#include "AAX_IACFEffectDescriptor.h"
#include "AAX_IEffectDescriptor.h"

#include "VtableSlots.h"

#include <gtest/gtest.h>

TEST (AAX_IEffectDescriptor, OperationsKeepTheirSlotsAndTheHostSlotsTheyReach)
{
    AAX_REQUIRE_ITANIUM_VTABLES();
    using E = AAX_IEffectDescriptor;
    using Host = AAX_IACFEffectDescriptor;

    // NewComponentDescriptor, AddCategoryBits and NewPropertyMap have no counterpart in the host
    // list below, so the host numbering shifts around them.
    VtableSlots::expectLibrarySlots ({ { AAX_OP (E::NewComponentDescriptor), 1 },
                                       { AAX_OP (E::AddComponent), 2 },
                                       { AAX_OP (E::AddName), 3 },
                                       { AAX_OP (E::AddCategory), 4 },
                                       { AAX_OP (E::AddCategoryBits), 5 },
                                       { AAX_OP (E::AddResourceInfo), 6 },
                                       { AAX_OP (E::AddProcPtr), 7 },
                                       { AAX_OP (E::NewPropertyMap), 8 },
                                       { AAX_OP (E::SetProperties), 9 },
                                       { AAX_OP (E::AddResourcePath), 10 },
                                       { AAX_OP (E::AddMeterDescription), 11 },
                                       { AAX_OP (E::AddDisplayTrait), 12 } });

    // Because of those gaps, host slots sit one above the library's up to AddCategory (4 to 5),
    // equal for AddResourceInfo and AddProcPtr (6 and 7), and one below from SetProperties on (9
    // to 8). AddDisplayTrait from V2 comes last at 11.
    VtableSlots::expectHostSlots ({ { AAX_OP (Host::AddComponent), 3 },
                                    { AAX_OP (Host::AddName), 4 },
                                    { AAX_OP (Host::AddCategory), 5 },
                                    { AAX_OP (Host::AddResourceInfo), 6 },
                                    { AAX_OP (Host::AddProcPtr), 7 },
                                    { AAX_OP (Host::SetProperties), 8 },
                                    { AAX_OP (Host::AddResourcePath), 9 },
                                    { AAX_OP (Host::AddMeterDescription), 10 },
                                    { AAX_OP (AAX_IACFEffectDescriptor_V2::AddDisplayTrait), 11 } });
}
