#include "CACFUnknown.h"

#include "VtableSlots.h"

#include <gtest/gtest.h>

TEST (CACFUnknown, VirtualOperationsKeepTheirSlotOrder)
{
    AAX_REQUIRE_ITANIUM_VTABLES();
    VtableSlots::expectLibrarySlots ({ { AAX_OP (CACFUnknown::ConstructionHook), 1 },
                                       { AAX_OP (CACFUnknown::ReleaseHook), 2 },
                                       { AAX_OP (CACFUnknown::DeleteSelf), 3 },
                                       { AAX_OP (CACFUnknown::InternalQueryInterface), 4 },
                                       { AAX_OP (CACFUnknown::InternalAddRef), 5 },
                                       { AAX_OP (CACFUnknown::InternalRelease), 6 } });
}

TEST (CACFUnknown, InnerUnknownIsAnIACFUnknownFollowedByItsDestructor)
{
    AAX_REQUIRE_ITANIUM_VTABLES();
    VtableSlots::expectHostSlots ({ { AAX_OP (CACFUnknown::PrivateUnknown::QueryInterface), 0 },
                                    { AAX_OP (CACFUnknown::PrivateUnknown::AddRef), 1 },
                                    { AAX_OP (CACFUnknown::PrivateUnknown::Release), 2 } });

    // Its destructor comes after the host's three slots: slot 3, entries 3 and 4 here.
    struct Probe : CACFUnknown::PrivateUnknown
    {
        using PrivateUnknown::PrivateUnknown;
        virtual void firstAfterDestructor() {}
    };

    VtableSlots::expectHostSlots ({ { AAX_OP (Probe::firstAfterDestructor), 5 } });
}
