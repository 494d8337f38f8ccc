/*
 * Checks the vtable slot order of AAX_IDisplayDelegate<float>'s virtual operations. ValueToString
 * is overloaded, so the LimitedText type, with its int32_t length, selects slot 2 and FullText
 * selects slot 3. No host interface is checked.
 */
#include "AAX_IDisplayDelegate.h"

#include "VtableSlots.h"

#include <gtest/gtest.h>

TEST (AAX_IDisplayDelegate, VirtualOperationsFollowTheBasesDestructor)
{
    AAX_REQUIRE_ITANIUM_VTABLES();
    using D = AAX_IDisplayDelegate<float>;
    using LimitedText = bool (D::*) (float, int32_t, AAX_CString*) const;
    using FullText = bool (D::*) (float, AAX_CString*) const;

    VtableSlots::expectLibrarySlots ({ { AAX_OP (D::Clone), 1 },
                                       { AAX_OVERLOAD (LimitedText, D::ValueToString), 2 },
                                       { AAX_OVERLOAD (FullText, D::ValueToString), 3 },
                                       { AAX_OP (D::StringToValue), 4 } });
}
