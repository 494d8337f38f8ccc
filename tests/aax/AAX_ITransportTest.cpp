/*
 * Pins the transport's nineteen library slots and, for each operation, the slot it reaches in
 * whichever host interface version serves it. A slot change on either side fails here, so the
 * wrapper's forwarding and the host's tables stay in step.
 */
#include "AAX_IACFTransport.h"
#include "AAX_ITransport.h"

#include "VtableSlots.h"

#include <gtest/gtest.h>

TEST (AAX_ITransport, OperationsKeepTheirSlotsAndTheHostSlotsTheyReach)
{
    AAX_REQUIRE_ITANIUM_VTABLES();
    using T = AAX_ITransport;

    // Library slots run 1 to 19 in declaration order. The two transport requests, at 16 and 17,
    // sit between the subframe time code and the selection end, not grouped with the other
    // operations of their host interface.
    VtableSlots::expectLibrarySlots ({ { AAX_OP (T::GetCurrentTempo), 1 },
                                       { AAX_OP (T::GetCurrentMeter), 2 },
                                       { AAX_OP (T::IsTransportPlaying), 3 },
                                       { AAX_OP (T::GetCurrentTickPosition), 4 },
                                       { AAX_OP (T::GetCurrentLoopPosition), 5 },
                                       { AAX_OP (T::GetCurrentNativeSampleLocation), 6 },
                                       { AAX_OP (T::GetCustomTickPosition), 7 },
                                       { AAX_OP (T::GetBarBeatPosition), 8 },
                                       { AAX_OP (T::GetTicksPerQuarter), 9 },
                                       { AAX_OP (T::GetCurrentTicksPerBeat), 10 },
                                       { AAX_OP (T::GetTimelineSelectionStartPosition), 11 },
                                       { AAX_OP (T::GetTimeCodeInfo), 12 },
                                       { AAX_OP (T::GetFeetFramesInfo), 13 },
                                       { AAX_OP (T::IsMetronomeEnabled), 14 },
                                       { AAX_OP (T::GetTimeCodeInfoWithSubframes), 15 },
                                       { AAX_OP (T::RequestTransportStart), 16 },
                                       { AAX_OP (T::RequestTransportStop), 17 },
                                       { AAX_OP (T::GetTimelineSelectionEndPosition), 18 },
                                       { AAX_OP (T::GetKeySignature), 19 } });

    // Host slots are counted per interface, so no single offset maps one side to the other.
    // Library slots 1 to 15 land two higher, from GetCurrentTempo at 3 up to
    // GetTimeCodeInfoWithSubframes at 17. The two requests restart at 3 and 4 of
    // AAX_IACFTransportControl. The last two land on 18 and 19, equal to their library slots,
    // because the transport line continues from 17 without the requests.
    VtableSlots::expectHostSlots ({ { AAX_OP (AAX_IACFTransport::GetCurrentTempo), 3 },
                                    { AAX_OP (AAX_IACFTransport::GetCurrentMeter), 4 },
                                    { AAX_OP (AAX_IACFTransport::IsTransportPlaying), 5 },
                                    { AAX_OP (AAX_IACFTransport::GetCurrentTickPosition), 6 },
                                    { AAX_OP (AAX_IACFTransport::GetCurrentLoopPosition), 7 },
                                    { AAX_OP (AAX_IACFTransport::GetCurrentNativeSampleLocation), 8 },
                                    { AAX_OP (AAX_IACFTransport::GetCustomTickPosition), 9 },
                                    { AAX_OP (AAX_IACFTransport::GetBarBeatPosition), 10 },
                                    { AAX_OP (AAX_IACFTransport::GetTicksPerQuarter), 11 },
                                    { AAX_OP (AAX_IACFTransport::GetCurrentTicksPerBeat), 12 },
                                    { AAX_OP (AAX_IACFTransport_V2::GetTimelineSelectionStartPosition), 13 },
                                    { AAX_OP (AAX_IACFTransport_V2::GetTimeCodeInfo), 14 },
                                    { AAX_OP (AAX_IACFTransport_V2::GetFeetFramesInfo), 15 },
                                    { AAX_OP (AAX_IACFTransport_V2::IsMetronomeEnabled), 16 },
                                    { AAX_OP (AAX_IACFTransport_V3::GetTimeCodeInfoWithSubframes), 17 },
                                    { AAX_OP (AAX_IACFTransportControl::RequestTransportStart), 3 },
                                    { AAX_OP (AAX_IACFTransportControl::RequestTransportStop), 4 },
                                    { AAX_OP (AAX_IACFTransport_V4::GetTimelineSelectionEndPosition), 18 },
                                    { AAX_OP (AAX_IACFTransport_V5::GetKeySignature), 19 } });
}
