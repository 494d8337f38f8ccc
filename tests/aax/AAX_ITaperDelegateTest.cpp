/*
 * Pins the six operations of AAX_ITaperDelegate, checked through its float instantiation, to slots
 * 1 to 6: Clone comes first, and the two conversions, NormalizedToReal then RealToNormalized, come
 * last.
 */
#include "AAX_ITaperDelegate.h"

#include "VtableSlots.h"

#include <gtest/gtest.h>

TEST (AAX_ITaperDelegate, VirtualOperationsFollowTheBasesDestructor)
{
    AAX_REQUIRE_ITANIUM_VTABLES();
    using T = AAX_ITaperDelegate<float>;

    VtableSlots::expectLibrarySlots ({ { AAX_OP (T::Clone), 1 },
                                       { AAX_OP (T::GetMaximumValue), 2 },
                                       { AAX_OP (T::GetMinimumValue), 3 },
                                       { AAX_OP (T::ConstrainRealValue), 4 },
                                       { AAX_OP (T::NormalizedToReal), 5 },
                                       { AAX_OP (T::RealToNormalized), 6 } });
}
