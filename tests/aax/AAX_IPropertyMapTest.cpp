/*
 * Pins the property map's library slots and, separately, the slots each operation reaches in the
 * versioned host interfaces.
 */
#include "AAX_IACFPropertyMap.h"
#include "AAX_IPropertyMap.h"

#include "VtableSlots.h"

#include <gtest/gtest.h>

TEST (AAX_IPropertyMap, OperationsKeepTheirSlotsAndTheHostSlotsTheyReach)
{
    AAX_REQUIRE_ITANIUM_VTABLES();
    using M = AAX_IPropertyMap;
    using TextPointer = AAX_Result (M::*) (AAX_EProperty, const char*);
    using Pointer = AAX_Result (M::*) (AAX_EProperty, const void*);

    // The two AddPointerProperty overloads take a text pointer or an untyped pointer; the text
    // form is at 4 and the untyped one at 5. GetIUnknown, at 9, has no host slot checked below.
    VtableSlots::expectLibrarySlots ({ { AAX_OP (M::GetProperty), 1 },
                                       { AAX_OP (M::GetPointerProperty), 2 },
                                       { AAX_OP (M::AddProperty), 3 },
                                       { AAX_OVERLOAD (TextPointer, M::AddPointerProperty), 4 },
                                       { AAX_OVERLOAD (Pointer, M::AddPointerProperty), 5 },
                                       { AAX_OP (M::RemoveProperty), 6 },
                                       { AAX_OP (M::AddPropertyWithIDArray), 7 },
                                       { AAX_OP (M::GetPropertyWithIDArray), 8 },
                                       { AAX_OP (M::GetIUnknown), 9 } });

    // Host entries follow library order, but their slots do not: GetPointerProperty, library slot
    // 2, lands on slot 8 of the V3 interface, while the ID-array pair sits at 6 and 7 of V2.
    VtableSlots::expectHostSlots ({ { AAX_OP (AAX_IACFPropertyMap::GetProperty), 3 },
                                    { AAX_OP (AAX_IACFPropertyMap_V3::GetPointerProperty), 8 },
                                    { AAX_OP (AAX_IACFPropertyMap::AddProperty), 4 },
                                    { AAX_OP (AAX_IACFPropertyMap_V3::AddPointerProperty), 9 },
                                    { AAX_OP (AAX_IACFPropertyMap::RemoveProperty), 5 },
                                    { AAX_OP (AAX_IACFPropertyMap_V2::AddPropertyWithIDArray), 6 },
                                    { AAX_OP (AAX_IACFPropertyMap_V2::GetPropertyWithIDArray), 7 } });
}
