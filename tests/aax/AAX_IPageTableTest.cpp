/*
 * Checks the vtable slots of AAX_IPageTable's seventeen operations and the host page-table slots
 * they reach. The host table has the same operations in the same order, and every host slot is the
 * library slot plus two. Any reordering, insertion or removal in either interface breaks that
 * fixed offset and fails the test.
 */
#include "AAX_IACFPageTable.h"
#include "AAX_IPageTable.h"

#include "VtableSlots.h"

#include <gtest/gtest.h>

TEST (AAX_IPageTable, OperationsKeepTheirSlotsAndTheHostSlotsTheyReach)
{
    // Each slot number assumes the Itanium vtable layout, which is checked before any comparison.
    AAX_REQUIRE_ITANIUM_VTABLES();
    using P = AAX_IPageTable;
    using Host = AAX_IACFPageTable_V2;

    // Library slots follow declaration order from Clear at 1 to SetParameterName at 17. The three
    // name-lookup operations GetParameterNameAtIndex, GetParameterNameOfLength and
    // ClearParameterNames are adjacent at 13 to 15.
    VtableSlots::expectLibrarySlots ({ { AAX_OP (P::Clear), 1 },
                                       { AAX_OP (P::Empty), 2 },
                                       { AAX_OP (P::GetNumPages), 3 },
                                       { AAX_OP (P::InsertPage), 4 },
                                       { AAX_OP (P::RemovePage), 5 },
                                       { AAX_OP (P::GetNumMappedParameterIDs), 6 },
                                       { AAX_OP (P::ClearMappedParameter), 7 },
                                       { AAX_OP (P::GetMappedParameterID), 8 },
                                       { AAX_OP (P::MapParameterID), 9 },
                                       { AAX_OP (P::GetNumParametersWithNames), 10 },
                                       { AAX_OP (P::GetNamedParameterIDAtIndex), 11 },
                                       { AAX_OP (P::GetNumNamesForParameter), 12 },
                                       { AAX_OP (P::GetParameterNameAtIndex), 13 },
                                       { AAX_OP (P::GetParameterNameOfLength), 14 },
                                       { AAX_OP (P::ClearParameterNames), 15 },
                                       { AAX_OP (P::ClearNamesForParameter), 16 },
                                       { AAX_OP (P::SetParameterName), 17 } });

    // Every host operation is named through the V2 alias, and each sits two above its library
    // slot: Clear goes from 1 to 3, MapParameterID from 9 to 11, and SetParameterName from 17 to
    // 19.
    VtableSlots::expectHostSlots ({ { AAX_OP (Host::Clear), 3 },
                                    { AAX_OP (Host::Empty), 4 },
                                    { AAX_OP (Host::GetNumPages), 5 },
                                    { AAX_OP (Host::InsertPage), 6 },
                                    { AAX_OP (Host::RemovePage), 7 },
                                    { AAX_OP (Host::GetNumMappedParameterIDs), 8 },
                                    { AAX_OP (Host::ClearMappedParameter), 9 },
                                    { AAX_OP (Host::GetMappedParameterID), 10 },
                                    { AAX_OP (Host::MapParameterID), 11 },
                                    { AAX_OP (Host::GetNumParametersWithNames), 12 },
                                    { AAX_OP (Host::GetNamedParameterIDAtIndex), 13 },
                                    { AAX_OP (Host::GetNumNamesForParameter), 14 },
                                    { AAX_OP (Host::GetParameterNameAtIndex), 15 },
                                    { AAX_OP (Host::GetParameterNameOfLength), 16 },
                                    { AAX_OP (Host::ClearParameterNames), 17 },
                                    { AAX_OP (Host::ClearNamesForParameter), 18 },
                                    { AAX_OP (Host::SetParameterName), 19 } });
}
