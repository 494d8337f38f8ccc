/*
 * Checks the vtable slot of every AAX_IController operation, and the slot each forwarder reaches
 * across several host interfaces. Those interfaces are the base controller, its V2 to V5
 * extensions, and the page-table controller with its V2. Library slots run 1 to 31 in declaration
 * order, but the host slots do not follow that order in two places. The page-table controller's
 * slots are counted in their own table, starting again from 3, so a mapping can only be read by
 * naming the host interface beside it.
 */
#include "AAX_IACFController.h"
#include "AAX_IController.h"

#include "VtableSlots.h"

#include <gtest/gtest.h>

// The host side is checked in one list, so a forwarder that calls the right name on the wrong
// interface version still fails, because its slot number differs.
TEST (AAX_IController, OperationsKeepTheirSlotsAndTheHostSlotsTheyReach)
{
    // Every expected number assumes the Itanium vtable layout, which this check requires first.
    AAX_REQUIRE_ITANIUM_VTABLES();
    using C = AAX_IController;
    using TypeOnly = AAX_Result (C::*) (AAX_CTypeID);
    using WithData = AAX_Result (C::*) (AAX_CTypeID, const void*, uint32_t);

    // SendNotification has two overloads: TypeOnly, with the type ID alone, at slot 11, and
    // WithData, which adds a pointer and a length, at slot 12. The host list has one
    // SendNotification, on V2 at slot 20. The crossings are these: library GetMeterCount,
    // GetMeterClipped and ClearMeterClipped sit at 16, 17 and 18 but reach host 18, 16 and 17.
    // GetHostLanguage and GetHostTimeInfo, at 26 and 27, reach 28 and 27. The four table-copy
    // operations at 28 to 31 reach page-table slots 3 to 6.
    VtableSlots::expectLibrarySlots ({ { AAX_OP (C::GetEffectID), 1 },
                                       { AAX_OP (C::GetSampleRate), 2 },
                                       { AAX_OP (C::GetInputStemFormat), 3 },
                                       { AAX_OP (C::GetOutputStemFormat), 4 },
                                       { AAX_OP (C::GetSignalLatency), 5 },
                                       { AAX_OP (C::GetCycleCount), 6 },
                                       { AAX_OP (C::GetTODLocation), 7 },
                                       { AAX_OP (C::SetSignalLatency), 8 },
                                       { AAX_OP (C::SetCycleCount), 9 },
                                       { AAX_OP (C::PostPacket), 10 },
                                       { AAX_OVERLOAD (TypeOnly, C::SendNotification), 11 },
                                       { AAX_OVERLOAD (WithData, C::SendNotification), 12 },
                                       { AAX_OP (C::GetCurrentMeterValue), 13 },
                                       { AAX_OP (C::GetMeterPeakValue), 14 },
                                       { AAX_OP (C::ClearMeterPeakValue), 15 },
                                       { AAX_OP (C::GetMeterCount), 16 },
                                       { AAX_OP (C::GetMeterClipped), 17 },
                                       { AAX_OP (C::ClearMeterClipped), 18 },
                                       { AAX_OP (C::GetNextMIDIPacket), 19 },
                                       { AAX_OP (C::GetHybridSignalLatency), 20 },
                                       { AAX_OP (C::GetCurrentAutomationTimestamp), 21 },
                                       { AAX_OP (C::GetHostName), 22 },
                                       { AAX_OP (C::GetPlugInTargetPlatform), 23 },
                                       { AAX_OP (C::GetIsAudioSuite), 24 },
                                       { AAX_OP (C::GetMaxBufferLength), 25 },
                                       { AAX_OP (C::GetHostLanguage), 26 },
                                       { AAX_OP (C::GetHostTimeInfo), 27 },
                                       { AAX_OP (C::CreateTableCopyForEffect), 28 },
                                       { AAX_OP (C::CreateTableCopyForLayout), 29 },
                                       { AAX_OP (C::CreateTableCopyForEffectFromFile), 30 },
                                       { AAX_OP (C::CreateTableCopyForLayoutFromFile), 31 } });

    // The host slot each forwarder reaches, the crossed ones included.
    VtableSlots::expectHostSlots ({ { AAX_OP (AAX_IACFController::GetEffectID), 3 },
                                    { AAX_OP (AAX_IACFController::GetSampleRate), 4 },
                                    { AAX_OP (AAX_IACFController::GetInputStemFormat), 5 },
                                    { AAX_OP (AAX_IACFController::GetOutputStemFormat), 6 },
                                    { AAX_OP (AAX_IACFController::GetSignalLatency), 7 },
                                    { AAX_OP (AAX_IACFController::GetCycleCount), 8 },
                                    { AAX_OP (AAX_IACFController::GetTODLocation), 9 },
                                    { AAX_OP (AAX_IACFController::SetSignalLatency), 10 },
                                    { AAX_OP (AAX_IACFController::SetCycleCount), 11 },
                                    { AAX_OP (AAX_IACFController::PostPacket), 12 },
                                    { AAX_OP (AAX_IACFController::GetCurrentMeterValue), 13 },
                                    { AAX_OP (AAX_IACFController::GetMeterPeakValue), 14 },
                                    { AAX_OP (AAX_IACFController::ClearMeterPeakValue), 15 },
                                    { AAX_OP (AAX_IACFController::GetMeterCount), 18 },
                                    { AAX_OP (AAX_IACFController::GetMeterClipped), 16 },
                                    { AAX_OP (AAX_IACFController::ClearMeterClipped), 17 },
                                    { AAX_OP (AAX_IACFController::GetNextMIDIPacket), 19 },
                                    { AAX_OP (AAX_IACFController_V2::SendNotification), 20 },
                                    { AAX_OP (AAX_IACFController_V2::GetHybridSignalLatency), 21 },
                                    { AAX_OP (AAX_IACFController_V2::GetCurrentAutomationTimestamp), 22 },
                                    { AAX_OP (AAX_IACFController_V2::GetHostName), 23 },
                                    { AAX_OP (AAX_IACFController_V3::GetPlugInTargetPlatform), 24 },
                                    { AAX_OP (AAX_IACFController_V3::GetIsAudioSuite), 25 },
                                    { AAX_OP (AAX_IACFController_V4::GetMaxBufferLength), 26 },
                                    { AAX_OP (AAX_IACFController_V5::GetHostLanguage), 28 },
                                    { AAX_OP (AAX_IACFController_V5::GetHostTimeInfo), 27 },
                                    { AAX_OP (AAX_IACFPageTableController::CopyTableForEffect), 3 },
                                    { AAX_OP (AAX_IACFPageTableController::CopyTableOfLayoutForEffect), 4 },
                                    { AAX_OP (AAX_IACFPageTableController_V2::CopyTableForEffectFromFile), 5 },
                                    { AAX_OP (AAX_IACFPageTableController_V2::CopyTableOfLayoutFromFile), 6 } });
}
