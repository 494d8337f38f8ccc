/*
 * Checks that AAX_IString stays an abstract interface that holds only its vtable pointer, and that
 * its six operations keep slots 1 to 6.
 */
#include "AAX_IString.h"

#include "VtableSlots.h"

#include <gtest/gtest.h>

#include <type_traits>

// Finding Length at slot 1 also proves that the destructor, and nothing else, comes first.

TEST (AAX_IString, IsAPureInterfaceWithAVirtualDestructor)
{
    EXPECT_TRUE (std::is_abstract_v<AAX_IString>);
    EXPECT_TRUE (std::has_virtual_destructor_v<AAX_IString>);
    // One pointer's size leaves room for the vtable pointer and nothing else, so a data member
    // added to the interface fails here.
    EXPECT_EQ (sizeof (AAX_IString), sizeof (void*)) << "the interface holds no data";
}

TEST (AAX_IString, VirtualOperationsKeepTheirSlotOrder)
{
    AAX_REQUIRE_ITANIUM_VTABLES();
    using TextAssignment = AAX_IString& (AAX_IString::*) (const char*);
    using StringAssignment = AAX_IString& (AAX_IString::*) (const AAX_IString&);

    // Assignment from text takes slot 5, and assignment from another AAX_IString takes slot 6.
    VtableSlots::expectLibrarySlots ({ { AAX_OP (AAX_IString::Length), 1 },
                                       { AAX_OP (AAX_IString::MaxLength), 2 },
                                       { AAX_OP (AAX_IString::Get), 3 },
                                       { AAX_OP (AAX_IString::Set), 4 },
                                       { AAX_OVERLOAD (TextAssignment, AAX_IString::operator=), 5 },
                                       { AAX_OVERLOAD (StringAssignment, AAX_IString::operator=), 6 } });
}
