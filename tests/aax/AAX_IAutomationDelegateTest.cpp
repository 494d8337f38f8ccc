/*
 * Checks the Itanium vtable slot of each AAX_IAutomationDelegate operation, and the slot in the
 * host-side interfaces that the operation's forwarding reaches. A change in declaration order in
 * either interface would move the slots and fail the test.
 */
#include "AAX_IACFAutomationDelegate.h"
#include "AAX_IACFController.h"
#include "AAX_IAutomationDelegate.h"

#include "VtableSlots.h"

#include <gtest/gtest.h>

TEST (AAX_IAutomationDelegate, OperationsKeepTheirSlotsAndTheHostSlotsTheyReach)
{
    // The expected numbers assume the Itanium C++ ABI vtable layout, so this guard comes before
    // any slot is checked.
    AAX_REQUIRE_ITANIUM_VTABLES();
    using A = AAX_IAutomationDelegate;
    using Host = AAX_IACFAutomationDelegate;

    VtableSlots::expectLibrarySlots ({ { AAX_OP (A::RegisterParameter), 1 },
                                       { AAX_OP (A::UnregisterParameter), 2 },
                                       { AAX_OP (A::PostSetValueRequest), 3 },
                                       { AAX_OP (A::PostCurrentValue), 4 },
                                       { AAX_OP (A::PostTouchRequest), 5 },
                                       { AAX_OP (A::PostReleaseRequest), 6 },
                                       { AAX_OP (A::GetTouchState), 7 },
                                       { AAX_OP (A::ParameterNameChanged), 8 } });

    // Host slots are counted in the host interface's own table, so the numbers are offset from the
    // library's: RegisterParameter is slot 1 above but slot 3 here. SendNotification at slot 20
    // belongs to the controller's V2 interface instead.
    VtableSlots::expectHostSlots ({ { AAX_OP (Host::RegisterParameter), 3 },
                                    { AAX_OP (Host::UnregisterParameter), 4 },
                                    { AAX_OP (Host::PostSetValueRequest), 5 },
                                    { AAX_OP (Host::PostCurrentValue), 6 },
                                    { AAX_OP (Host::PostTouchRequest), 7 },
                                    { AAX_OP (Host::PostReleaseRequest), 8 },
                                    { AAX_OP (Host::GetTouchState), 9 },
                                    { AAX_OP (AAX_IACFController_V2::SendNotification), 20 } });
}
