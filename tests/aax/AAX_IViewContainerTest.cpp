/*
 * Pins the view container's twelve library slots, and the slot each operation reaches in the
 * first, second or third host interface version.
 */
#include "AAX_IACFViewContainer.h"
#include "AAX_IViewContainer.h"

#include "VtableSlots.h"

#include <gtest/gtest.h>

TEST (AAX_IViewContainer, OperationsKeepTheirSlotsAndTheHostSlotsTheyReach)
{
    AAX_REQUIRE_ITANIUM_VTABLES();
    using V = AAX_IViewContainer;

    // Library order puts mouse enter and exit, at 8 and 9, before the three multiple-parameter
    // handlers at 10 to 12.
    VtableSlots::expectLibrarySlots ({ { AAX_OP (V::GetType), 1 },
                                       { AAX_OP (V::GetPtr), 2 },
                                       { AAX_OP (V::GetModifiers), 3 },
                                       { AAX_OP (V::SetViewSize), 4 },
                                       { AAX_OP (V::HandleParameterMouseDown), 5 },
                                       { AAX_OP (V::HandleParameterMouseDrag), 6 },
                                       { AAX_OP (V::HandleParameterMouseUp), 7 },
                                       { AAX_OP (V::HandleParameterMouseEnter), 8 },
                                       { AAX_OP (V::HandleParameterMouseExit), 9 },
                                       { AAX_OP (V::HandleMultipleParametersMouseDown), 10 },
                                       { AAX_OP (V::HandleMultipleParametersMouseDrag), 11 },
                                       { AAX_OP (V::HandleMultipleParametersMouseUp), 12 } });

    // Host slots follow the version that added each call, not library order. The single-parameter
    // calls run 3 to 9 on the first interface, the multiple-parameter ones 10 to 12 on V2, and
    // enter and exit 13 and 14 on V3. So HandleParameterMouseEnter moves from library 8 to host
    // 13, while HandleMultipleParametersMouseDown stays at 10.
    VtableSlots::expectHostSlots ({ { AAX_OP (AAX_IACFViewContainer::GetType), 3 },
                                    { AAX_OP (AAX_IACFViewContainer::GetPtr), 4 },
                                    { AAX_OP (AAX_IACFViewContainer::GetModifiers), 5 },
                                    { AAX_OP (AAX_IACFViewContainer::SetViewSize), 6 },
                                    { AAX_OP (AAX_IACFViewContainer::HandleParameterMouseDown), 7 },
                                    { AAX_OP (AAX_IACFViewContainer::HandleParameterMouseDrag), 8 },
                                    { AAX_OP (AAX_IACFViewContainer::HandleParameterMouseUp), 9 },
                                    { AAX_OP (AAX_IACFViewContainer_V3::HandleParameterMouseEnter), 13 },
                                    { AAX_OP (AAX_IACFViewContainer_V3::HandleParameterMouseExit), 14 },
                                    { AAX_OP (AAX_IACFViewContainer_V2::HandleMultipleParametersMouseDown), 10 },
                                    { AAX_OP (AAX_IACFViewContainer_V2::HandleMultipleParametersMouseDrag), 11 },
                                    { AAX_OP (AAX_IACFViewContainer_V2::HandleMultipleParametersMouseUp), 12 } });
}
