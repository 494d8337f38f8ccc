/*
 * Checks the vtable slots of AAX_IComponentDescriptor's operations and the host descriptor slots
 * each one reaches. The host table is ordered differently and is extended by later interface
 * versions, so the test pins each pairing one by one. Any reordered declaration, or a forwarder
 * sent to the wrong host slot, makes it fail.
 */
#include "AAX_IACFComponentDescriptor.h"
#include "AAX_IComponentDescriptor.h"

#include "VtableSlots.h"

#include <gtest/gtest.h>

TEST (AAX_IComponentDescriptor, OperationsKeepTheirSlotsAndTheHostSlotsTheyReach)
{
    // The slot numbers hold only for the Itanium vtable layout, which is checked first.
    AAX_REQUIRE_ITANIUM_VTABLES();
    using C = AAX_IComponentDescriptor;
    using Host = AAX_IACFComponentDescriptor;
    using NativeProc = AAX_Result (C::*) (AAX_CProcessProc, AAX_IPropertyMap*, AAX_CInstanceInitProc, AAX_CBackgroundProc, AAX_CSelector*);

    // AddProcessProc_Native is overloaded, so the NativeProc member-pointer type chooses the
    // five-argument form expected at slot 18. NewPropertyMap and DuplicatePropertyMap, at 16 and
    // 17, have no host slot in the list below.
    VtableSlots::expectLibrarySlots ({ { AAX_OP (C::Clear), 1 },
                                       { AAX_OP (C::AddAudioIn), 2 },
                                       { AAX_OP (C::AddAudioOut), 3 },
                                       { AAX_OP (C::AddAudioBufferLength), 4 },
                                       { AAX_OP (C::AddSampleRate), 5 },
                                       { AAX_OP (C::AddClock), 6 },
                                       { AAX_OP (C::AddSideChainIn), 7 },
                                       { AAX_OP (C::AddAuxOutputStem), 8 },
                                       { AAX_OP (C::AddMeters), 9 },
                                       { AAX_OP (C::AddMIDINode), 10 },
                                       { AAX_OP (C::AddSharedData), 11 },
                                       { AAX_OP (C::AddTemporaryData), 12 },
                                       { AAX_OP (C::AddPrivateData), 13 },
                                       { AAX_OP (C::AddDataInPort), 14 },
                                       { AAX_OP (C::AddReservedField), 15 },
                                       { AAX_OP (C::NewPropertyMap), 16 },
                                       { AAX_OP (C::DuplicatePropertyMap), 17 },
                                       { AAX_OVERLOAD (NativeProc, C::AddProcessProc_Native), 18 },
                                       { AAX_OP (C::AddProcessProc_TI), 19 },
                                       { AAX_OP (C::AddProcessProc), 20 } });

    // Host order differs from library order. AddReservedField is 15 in the library but 4 here, and
    // AddPrivateData at 18 comes after DataInPort and the two process procs. The later versions
    // add slots after the base table: AddSharedData from V2 at 19 and AddProcessProc from V3 at
    // 20.
    VtableSlots::expectHostSlots ({ { AAX_OP (Host::Clear), 3 },
                                    { AAX_OP (Host::AddAudioIn), 5 },
                                    { AAX_OP (Host::AddAudioOut), 6 },
                                    { AAX_OP (Host::AddAudioBufferLength), 7 },
                                    { AAX_OP (Host::AddSampleRate), 8 },
                                    { AAX_OP (Host::AddClock), 9 },
                                    { AAX_OP (Host::AddSideChainIn), 10 },
                                    { AAX_OP (Host::AddAuxOutputStem), 11 },
                                    { AAX_OP (Host::AddMeters), 12 },
                                    { AAX_OP (Host::AddMIDINode), 13 },
                                    { AAX_OP (AAX_IACFComponentDescriptor_V2::AddSharedData), 19 },
                                    { AAX_OP (Host::AddTemporaryData), 14 },
                                    { AAX_OP (Host::AddPrivateData), 18 },
                                    { AAX_OP (Host::AddDataInPort), 15 },
                                    { AAX_OP (Host::AddReservedField), 4 },
                                    { AAX_OP (Host::AddProcessProc_Native), 16 },
                                    { AAX_OP (Host::AddProcessProc_TI), 17 },
                                    { AAX_OP (AAX_IACFComponentDescriptor_V3::AddProcessProc), 20 } });
}
