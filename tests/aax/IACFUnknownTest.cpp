/*
 * Checks that IACFUnknown has no virtual destructor and that its three operations sit in slots 0
 * to 2, and that comparing identifiers looks at every part.
 */
#include "IACFUnknown.h"

#include "VtableSlots.h"

#include <gtest/gtest.h>

#include <type_traits>

TEST (IACFUnknown, HasTheThreeHostSlotsAndNoDestructor)
{
    EXPECT_FALSE (std::has_virtual_destructor_v<IACFUnknown>);

    // Skips the slot check where vtable entries cannot be read the Itanium way; the destructor
    // check above still runs.
    AAX_REQUIRE_ITANIUM_VTABLES();
    VtableSlots::expectHostSlots ({ { AAX_OP (IACFUnknown::QueryInterface), 0 },
                                    { AAX_OP (IACFUnknown::AddRef), 1 },
                                    { AAX_OP (IACFUnknown::Release), 2 } });
}

TEST (IACFUnknown, IdentifiersCompareAllFourParts)
{
    constexpr acfUID unknown { 0x00000000, 0x0000, 0x0000, { 0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46 } };
    // Checked at compile time, so each case below differs from IID_IACFUnknown in exactly the one
    // part it names.
    static_assert (unknown == IID_IACFUnknown);

    struct Case
    {
        acfUID other;
        const char* differingPart;
    };

    for (const auto& c : { Case { { 0x00000001, 0x0000, 0x0000, { 0xC0, 0, 0, 0, 0, 0, 0, 0x46 } }, "first word" },
                           Case { { 0x00000000, 0x0001, 0x0000, { 0xC0, 0, 0, 0, 0, 0, 0, 0x46 } }, "second word" },
                           Case { { 0x00000000, 0x0000, 0x0001, { 0xC0, 0, 0, 0, 0, 0, 0, 0x46 } }, "third word" },
                           Case { { 0x00000000, 0x0000, 0x0000, { 0xC0, 0, 0, 0, 0, 0, 0, 0x47 } }, "last byte" } })
    {
        EXPECT_FALSE (c.other == IID_IACFUnknown) << c.differingPart;
        EXPECT_TRUE (c.other != IID_IACFUnknown) << c.differingPart;
    }
}
