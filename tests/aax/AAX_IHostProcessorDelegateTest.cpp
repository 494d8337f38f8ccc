/*
 * Checks the vtable slots of AAX_IHostProcessorDelegate's four operations and the host slots they
 * reach. Each later host version adds one slot after the last: GetAudio and GetSideChainInputNum
 * at 3 and 4, ForceAnalyze from V2 at 5, and ForceProcess from V3 at 6.
 */
#include "AAX_IACFHostProcessorDelegate.h"
#include "AAX_IHostProcessorDelegate.h"

#include "VtableSlots.h"

#include <gtest/gtest.h>

TEST (AAX_IHostProcessorDelegate, OperationsKeepTheirSlotsAndTheHostSlotsTheyReach)
{
    AAX_REQUIRE_ITANIUM_VTABLES();
    using D = AAX_IHostProcessorDelegate;

    VtableSlots::expectLibrarySlots ({ { AAX_OP (D::GetAudio), 1 },
                                       { AAX_OP (D::GetSideChainInputNum), 2 },
                                       { AAX_OP (D::ForceAnalyze), 3 },
                                       { AAX_OP (D::ForceProcess), 4 } });

    VtableSlots::expectHostSlots ({ { AAX_OP (AAX_IACFHostProcessorDelegate::GetAudio), 3 },
                                    { AAX_OP (AAX_IACFHostProcessorDelegate::GetSideChainInputNum), 4 },
                                    { AAX_OP (AAX_IACFHostProcessorDelegate_V2::ForceAnalyze), 5 },
                                    { AAX_OP (AAX_IACFHostProcessorDelegate_V3::ForceProcess), 6 } });
}
