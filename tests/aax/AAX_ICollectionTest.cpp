/*
 * Checks the vtable slots of AAX_ICollection's operations and the host collection slots that five
 * of them reach, so reordering a declaration in either interface fails the test.
 */
#include "AAX_IACFCollection.h"
#include "AAX_ICollection.h"

#include "VtableSlots.h"

#include <gtest/gtest.h>

TEST (AAX_ICollection, OperationsKeepTheirSlotsAndTheHostSlotsTheyReach)
{
    AAX_REQUIRE_ITANIUM_VTABLES();
    using C = AAX_ICollection;
    using ReadOnlyHost = const AAX_IDescriptionHost* (C::*) () const;
    using WritableHost = AAX_IDescriptionHost* (C::*) ();

    // DescriptionHost is overloaded on const, so the ReadOnlyHost and WritableHost member-pointer
    // types choose the overload: the const one sits at slot 9 and the non-const one at 10.
    VtableSlots::expectLibrarySlots ({ { AAX_OP (C::NewDescriptor), 1 },
                                       { AAX_OP (C::AddEffect), 2 },
                                       { AAX_OP (C::SetManufacturerName), 3 },
                                       { AAX_OP (C::AddPackageName), 4 },
                                       { AAX_OP (C::SetPackageVersion), 5 },
                                       { AAX_OP (C::NewPropertyMap), 6 },
                                       { AAX_OP (C::SetProperties), 7 },
                                       { AAX_OP (C::GetHostAttribute), 8 },
                                       { AAX_OVERLOAD (ReadOnlyHost, C::DescriptionHost), 9 },
                                       { AAX_OVERLOAD (WritableHost, C::DescriptionHost), 10 },
                                       { AAX_OP (C::HostDefinition), 11 } });

    // Only these five operations are matched to host slots. Their host slots run 7 to 11 in the
    // same order as library slots 2, 3, 4, 5 and 7.
    VtableSlots::expectHostSlots ({ { AAX_OP (AAX_IACFCollection::AddEffect), 7 },
                                    { AAX_OP (AAX_IACFCollection::SetManufacturerName), 8 },
                                    { AAX_OP (AAX_IACFCollection::AddPackageName), 9 },
                                    { AAX_OP (AAX_IACFCollection::SetPackageVersion), 10 },
                                    { AAX_OP (AAX_IACFCollection::SetProperties), 11 } });
}
