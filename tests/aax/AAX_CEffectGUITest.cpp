#include "AAX_CEffectGUI.h"

#include "VtableSlots.h"

#include <gtest/gtest.h>

namespace
{
// As for the effect-parameters object: the destructor and InternalQueryInterface take three
// entries of their own here before the class's new operations; the host never calls slots 14
// to 17.
constexpr std::ptrdiff_t itaniumEntriesBeforeOwnSlots = 3;

/** Opens the protected operations to member pointers. */
struct GUI : AAX_CEffectGUI
{
    using AAX_CEffectGUI::CreateViewContainer;
    using AAX_CEffectGUI::CreateViewContents;
    using AAX_CEffectGUI::DeleteViewContainer;
    using AAX_CEffectGUI::UpdateAllParameters;
};
} // namespace

TEST (AAX_CEffectGUI, HostInterfaceKeepsItsSlotOrder)
{
    AAX_REQUIRE_ITANIUM_VTABLES();
    using Host = AAX_IACFEffectGUI_V2;

    VtableSlots::expectHostSlots ({ { AAX_OP (Host::QueryInterface), 0 },
                                    { AAX_OP (Host::AddRef), 1 },
                                    { AAX_OP (Host::Release), 2 },
                                    { AAX_OP (Host::Initialize), 3 },
                                    { AAX_OP (Host::Uninitialize), 4 },
                                    { AAX_OP (Host::NotificationReceived), 5 },
                                    { AAX_OP (Host::SetViewContainer), 6 },
                                    { AAX_OP (Host::GetViewSize), 7 },
                                    { AAX_OP (Host::Draw), 8 },
                                    { AAX_OP (Host::TimerWakeup), 9 },
                                    { AAX_OP (Host::ParameterUpdated), 10 },
                                    { AAX_OP (Host::GetCustomLabel), 11 },
                                    { AAX_OP (Host::SetControlHighlightInfo), 12 },
                                    { AAX_OP (Host::FocusChanged), 13 } });
}

TEST (AAX_CEffectGUI, LibraryOperationsFollowTheHostInterface)
{
    AAX_REQUIRE_ITANIUM_VTABLES();
    VtableSlots::expectSlots ({ { AAX_OP (GUI::CreateViewContents), 14 },
                                { AAX_OP (GUI::CreateViewContainer), 15 },
                                { AAX_OP (GUI::DeleteViewContainer), 16 },
                                { AAX_OP (GUI::UpdateAllParameters), 17 } },
                              itaniumEntriesBeforeOwnSlots);
}
