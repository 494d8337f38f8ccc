/*
 * Pins the seven virtual operations of AAX_IParameterValue to slots 1 through 7, with Clone first
 * and the four typed getters before GetValueAsString, in the same way as the parameter interface's
 * own slot test.
 */
#include "AAX_IParameter.h"

#include "VtableSlots.h"

#include <gtest/gtest.h>

TEST (AAX_IParameterValue, VirtualOperationsKeepTheirSlotOrder)
{
    AAX_REQUIRE_ITANIUM_VTABLES();
    using V = AAX_IParameterValue;

    VtableSlots::expectLibrarySlots ({ { AAX_OP (V::Clone), 1 },
                                       { AAX_OP (V::Identifier), 2 },
                                       { AAX_OP (V::GetValueAsBool), 3 },
                                       { AAX_OP (V::GetValueAsInt32), 4 },
                                       { AAX_OP (V::GetValueAsFloat), 5 },
                                       { AAX_OP (V::GetValueAsDouble), 6 },
                                       { AAX_OP (V::GetValueAsString), 7 } });
}
