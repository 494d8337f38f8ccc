#include "AAX_CEffectParameters.h"

#include "VtableSlots.h"

#include <gtest/gtest.h>

namespace
{
// The class's destructor (two entries) and its InternalQueryInterface override CACFUnknown's, a
// base other than the primary one; the Itanium ABI gives them entries of their own in the
// primary vtable, after the inherited slots and before the class's new operations. The Windows
// ABI keeps them in CACFUnknown's vtable only. The host never calls slots 51 and 52.
constexpr std::ptrdiff_t itaniumEntriesBeforeOwnSlots = 3;
} // namespace

TEST (AAX_CEffectParameters, HostInterfaceKeepsItsSlotOrder)
{
    AAX_REQUIRE_ITANIUM_VTABLES();
    using Host = AAX_IACFEffectParameters_V4;

    VtableSlots::expectHostSlots ({ { AAX_OP (Host::QueryInterface), 0 },
                                    { AAX_OP (Host::AddRef), 1 },
                                    { AAX_OP (Host::Release), 2 },
                                    { AAX_OP (Host::Initialize), 3 },
                                    { AAX_OP (Host::Uninitialize), 4 },
                                    { AAX_OP (Host::NotificationReceived), 5 },
                                    { AAX_OP (Host::GetNumberOfParameters), 6 },
                                    { AAX_OP (Host::GetMasterBypassParameter), 7 },
                                    { AAX_OP (Host::GetParameterIsAutomatable), 8 },
                                    { AAX_OP (Host::GetParameterNumberOfSteps), 9 },
                                    { AAX_OP (Host::GetParameterName), 10 },
                                    { AAX_OP (Host::GetParameterNameOfLength), 11 },
                                    { AAX_OP (Host::GetParameterDefaultNormalizedValue), 12 },
                                    { AAX_OP (Host::SetParameterDefaultNormalizedValue), 13 },
                                    { AAX_OP (Host::GetParameterType), 14 },
                                    { AAX_OP (Host::GetParameterOrientation), 15 },
                                    { AAX_OP (Host::GetParameter), 16 },
                                    { AAX_OP (Host::GetParameterIndex), 17 },
                                    { AAX_OP (Host::GetParameterIDFromIndex), 18 },
                                    { AAX_OP (Host::GetParameterValueInfo), 19 },
                                    { AAX_OP (Host::GetParameterValueFromString), 20 },
                                    { AAX_OP (Host::GetParameterStringFromValue), 21 },
                                    { AAX_OP (Host::GetParameterValueString), 22 },
                                    { AAX_OP (Host::GetParameterNormalizedValue), 23 },
                                    { AAX_OP (Host::SetParameterNormalizedValue), 24 },
                                    { AAX_OP (Host::SetParameterNormalizedRelative), 25 },
                                    { AAX_OP (Host::TouchParameter), 26 },
                                    { AAX_OP (Host::ReleaseParameter), 27 },
                                    { AAX_OP (Host::UpdateParameterTouch), 28 },
                                    { AAX_OP (Host::UpdateParameterNormalizedValue), 29 },
                                    { AAX_OP (Host::UpdateParameterNormalizedRelative), 30 },
                                    { AAX_OP (Host::GenerateCoefficients), 31 },
                                    { AAX_OP (Host::ResetFieldData), 32 },
                                    { AAX_OP (Host::GetNumberOfChunks), 33 },
                                    { AAX_OP (Host::GetChunkIDFromIndex), 34 },
                                    { AAX_OP (Host::GetChunkSize), 35 },
                                    { AAX_OP (Host::GetChunk), 36 },
                                    { AAX_OP (Host::SetChunk), 37 },
                                    { AAX_OP (Host::CompareActiveChunk), 38 },
                                    { AAX_OP (Host::GetNumberOfChanges), 39 },
                                    { AAX_OP (Host::TimerWakeup), 40 },
                                    { AAX_OP (Host::GetCurveData), 41 },
                                    { AAX_OP (Host::GetCustomData), 42 },
                                    { AAX_OP (Host::SetCustomData), 43 },
                                    { AAX_OP (Host::DoMIDITransfers), 44 },
                                    { AAX_OP (Host::RenderAudio_Hybrid), 45 },
                                    { AAX_OP (Host::UpdateMIDINodes), 46 },
                                    { AAX_OP (Host::UpdateControlMIDINodes), 47 },
                                    { AAX_OP (Host::GetCurveDataMeterIds), 48 },
                                    { AAX_OP (Host::GetCurveDataDisplayRange), 49 },
                                    { AAX_OP (Host::UpdatePageTable), 50 } });
}

TEST (AAX_CEffectParameters, LibraryOperationsFollowTheHostInterface)
{
    AAX_REQUIRE_ITANIUM_VTABLES();
    using PageTableUpdate = AAX_Result (AAX_CEffectParameters::*) (uint32_t, int32_t, AAX_IPageTable&) const;

    VtableSlots::expectSlots ({ { AAX_OVERLOAD (PageTableUpdate, AAX_CEffectParameters::UpdatePageTable), 51 },
                                { AAX_OP (AAX_CEffectParameters::EffectInit), 52 } },
                              itaniumEntriesBeforeOwnSlots);
}

TEST (AAX_CEffectParameters, HostInterfaceIsTheObjectsFirstInterface)
{
    // The host's pointer to the object is the object's own address.
    struct Effect : AAX_CEffectParameters
    {
    };

    alignas (Effect) unsigned char storage[sizeof (Effect)];
    auto* effect = reinterpret_cast<Effect*> (storage);

    EXPECT_EQ (static_cast<void*> (static_cast<AAX_IACFEffectParameters*> (effect)), static_cast<void*> (storage));
    EXPECT_EQ (static_cast<void*> (static_cast<IACFUnknown*> (effect)), static_cast<void*> (storage));
}
