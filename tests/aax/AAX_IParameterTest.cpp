/*
 * Pins each virtual operation of AAX_IParameter to a fixed vtable slot, counting from 1, so any
 * change to the order of its declarations fails here. GetValueString and
 * GetStringFromNormalizedValue are overloaded, so AAX_OP alone cannot name them; the test spells
 * out their member-pointer types and picks each form with AAX_OVERLOAD. The whole expected list
 * goes to VtableSlots::expectLibrarySlots in one call, from CloneValue at 1 to
 * UpdateNormalizedValue at 53.
 */
#include "AAX_IParameter.h"

#include "VtableSlots.h"

#include <gtest/gtest.h>

// The host reaches parameters through the pointer that GetParameter hands out, so their slot
// order is the host's.

TEST (AAX_IParameter, VirtualOperationsKeepTheirSlotOrder)
{
    // Runs before any slot is compared, and every number below is counted in the Itanium layout
    // that the macro's name refers to.
    AAX_REQUIRE_ITANIUM_VTABLES();
    using P = AAX_IParameter;
    using ValueStringOfLength = bool (P::*) (int32_t, AAX_CString*) const;
    using ValueString = bool (P::*) (AAX_CString*) const;
    using StringOfLength = bool (P::*) (double, int32_t, AAX_CString*) const;
    using String = bool (P::*) (double, AAX_CString*) const;

    // Entries go in declaration order, one slot apart, so a virtual that is added, removed or
    // moved in the header shifts every later number and fails the list. In each overloaded pair
    // the length-taking form comes first: GetValueString with an int32_t length sits at 23 and the
    // plain form at 24, and GetStringFromNormalizedValue with a length sits at 34 ahead of the
    // plain form at 35. A renamed operation stops this file compiling instead of failing at run
    // time.
    VtableSlots::expectLibrarySlots ({ { AAX_OP (P::CloneValue), 1 },
                                       { AAX_OP (P::Identifier), 2 },
                                       { AAX_OP (P::SetName), 3 },
                                       { AAX_OP (P::Name), 4 },
                                       { AAX_OP (P::AddShortenedName), 5 },
                                       { AAX_OP (P::ShortenedName), 6 },
                                       { AAX_OP (P::ClearShortenedNames), 7 },
                                       { AAX_OP (P::Automatable), 8 },
                                       { AAX_OP (P::SetAutomationDelegate), 9 },
                                       { AAX_OP (P::Touch), 10 },
                                       { AAX_OP (P::Release), 11 },
                                       { AAX_OP (P::SetNormalizedValue), 12 },
                                       { AAX_OP (P::GetNormalizedValue), 13 },
                                       { AAX_OP (P::SetNormalizedDefaultValue), 14 },
                                       { AAX_OP (P::GetNormalizedDefaultValue), 15 },
                                       { AAX_OP (P::SetToDefaultValue), 16 },
                                       { AAX_OP (P::SetNumberOfSteps), 17 },
                                       { AAX_OP (P::GetNumberOfSteps), 18 },
                                       { AAX_OP (P::GetStepValue), 19 },
                                       { AAX_OP (P::GetNormalizedValueFromStep), 20 },
                                       { AAX_OP (P::GetStepValueFromNormalizedValue), 21 },
                                       { AAX_OP (P::SetStepValue), 22 },
                                       { AAX_OVERLOAD (ValueStringOfLength, P::GetValueString), 23 },
                                       { AAX_OVERLOAD (ValueString, P::GetValueString), 24 },
                                       { AAX_OP (P::GetNormalizedValueFromBool), 25 },
                                       { AAX_OP (P::GetNormalizedValueFromInt32), 26 },
                                       { AAX_OP (P::GetNormalizedValueFromFloat), 27 },
                                       { AAX_OP (P::GetNormalizedValueFromDouble), 28 },
                                       { AAX_OP (P::GetNormalizedValueFromString), 29 },
                                       { AAX_OP (P::GetBoolFromNormalizedValue), 30 },
                                       { AAX_OP (P::GetInt32FromNormalizedValue), 31 },
                                       { AAX_OP (P::GetFloatFromNormalizedValue), 32 },
                                       { AAX_OP (P::GetDoubleFromNormalizedValue), 33 },
                                       { AAX_OVERLOAD (StringOfLength, P::GetStringFromNormalizedValue), 34 },
                                       { AAX_OVERLOAD (String, P::GetStringFromNormalizedValue), 35 },
                                       { AAX_OP (P::SetValueFromString), 36 },
                                       { AAX_OP (P::GetValueAsBool), 37 },
                                       { AAX_OP (P::GetValueAsInt32), 38 },
                                       { AAX_OP (P::GetValueAsFloat), 39 },
                                       { AAX_OP (P::GetValueAsDouble), 40 },
                                       { AAX_OP (P::GetValueAsString), 41 },
                                       { AAX_OP (P::SetValueWithBool), 42 },
                                       { AAX_OP (P::SetValueWithInt32), 43 },
                                       { AAX_OP (P::SetValueWithFloat), 44 },
                                       { AAX_OP (P::SetValueWithDouble), 45 },
                                       { AAX_OP (P::SetValueWithString), 46 },
                                       { AAX_OP (P::SetType), 47 },
                                       { AAX_OP (P::GetType), 48 },
                                       { AAX_OP (P::SetOrientation), 49 },
                                       { AAX_OP (P::GetOrientation), 50 },
                                       { AAX_OP (P::SetTaperDelegate), 51 },
                                       { AAX_OP (P::SetDisplayDelegate), 52 },
                                       { AAX_OP (P::UpdateNormalizedValue), 53 } });
}
