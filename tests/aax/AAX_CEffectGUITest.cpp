/*
 * Checks AAX_CEffectGUI against a fake host. It covers the vtable slot order the host relies on,
 * and the lifecycle of Initialize, SetViewContainer, Uninitialize and the last Release.
 * RecordingGUI logs every call of the hooks a derived class fills, naming the window by
 * `windowNames`, so each test compares one log sequence. The fixture initialises a RefusingEffect
 * with fifteen parameters and hands it to the host unknown, so Initialize can obtain it.
 * RefusingEffect can fail the parameter count or given indices to drive the error paths of
 * UpdateAllParameters. Tests call Initialize before SetViewContainer and check that views are
 * removed before the effect is given back.
 */
#include "AAX_CEffectGUI.h"

#include "AAX_Assert.h"
#include "AAX_Errors.h"
#include "FakeHostFixture.h"
#include "RecordingHostServices.h"
#include "TestEffect.h"
#include "VtableSlots.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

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

/** The plug-in's fifteen parameters, as the effect's index order gives them. */
const std::vector<std::string> fifteenParameters { "bypassOn", "inputGain", "outputGain", "ts9DriveKnob", "ts9ToneKnob", "ts9BiteKnob", "ts9LevelKnob", "limiterButton",
                                                   "channelMode", "hpfHz", "lpfHz", "filterButton", "wetPolarity", "msDelayForPhase", "globalMix" };

/** An effect of the tests' own that can refuse its parameter count or some of its indices. */
class RefusingEffect : public TestEffect
{
public:
    // Any value other than AAX_SUCCESS is returned in place of the count, leaving `numParameters`
    // unwritten.
    AAX_Result countResult = AAX_SUCCESS;
    // Indices listed here fail with AAX_ERROR_INVALID_PARAMETER_INDEX; every other index is
    // answered by TestEffect.
    std::set<int32_t> refusedIndices;

    AAX_Result GetNumberOfParameters (int32_t* numParameters) const override
    {
        return countResult != AAX_SUCCESS ? countResult : TestEffect::GetNumberOfParameters (numParameters);
    }

    AAX_Result GetParameterIDFromIndex (int32_t index, AAX_IString* identifier) const override
    {
        return refusedIndices.count (index) != 0 ? AAX_ERROR_INVALID_PARAMETER_INDEX : TestEffect::GetParameterIDFromIndex (index, identifier);
    }
};

/** A GUI of the tests' own: writes each call of the operations a derived class fills to `log`,
    naming the window it is in (by `windowNames`) and noting a view removed after the effect
    was given back. */
class RecordingGUI : public AAX_CEffectGUI
{
public:
    std::vector<std::string> log;
    // Maps a native window pointer to the name the log prints. operator[] gives an empty name for
    // a window not listed.
    std::map<void*, std::string> windowNames;

    void CreateViewContents() override { log.push_back ("contents"); }
    void CreateViewContainer() override { log.push_back ("place in " + window()); }
    // Checks whether the effect is still held at removal time, so the log shows a view removed
    // after the effect was given back.
    void DeleteViewContainer() override { log.push_back ("remove from " + window() + (GetEffectParameters() != nullptr ? "" : " without the effect")); }

    AAX_Result ParameterUpdated (AAX_CParamID identifier) override
    {
        log.push_back (std::string ("update ") + identifier);
        return AAX_SUCCESS;
    }

    std::string window()
    {
        // Without a container the log reads "no window"; otherwise, for example, "first (type 3)",
        // the type printed as its integer.
        if (GetViewContainer() == nullptr)
            return "no window";

        return windowNames[GetViewContainerPtr()] + " (type " + std::to_string (GetViewContainerType()) + ")";
    }

    using AAX_CEffectGUI::GetController;
    using AAX_CEffectGUI::GetEffectParameters;
    using AAX_CEffectGUI::GetViewContainer;
    using AAX_CEffectGUI::GetViewContainerPtr;
    using AAX_CEffectGUI::GetViewContainerType;
    using AAX_CEffectGUI::Transport;
};

// AddRef then Release leaves the count unchanged and returns it, so the result is the number of
// references held when called.
acfUInt32 referencesOn (IACFUnknown& object)
{
    object.AddRef();
    return object.Release();
}

/** A GUI object and the effect of its instance, each held by the host with one reference; the
    host's unknown hands out the effect, initialised with the plug-in's fifteen parameters. Two
    windows of the host's: `first` (the host's view container) and `second`. */
class EffectGUITest : public FakeHostFixture
{
protected:
    void SetUp() override
    {
        // The effect is initialised with the fifteen identifiers and given to the host unknown
        // before any GUI call, so Initialize can obtain it.
        effect->parameterIDs = fifteenParameters;
        // The fixture's one reference; referencesOn reports 1 while the GUI holds none.
        effect->AddRef();
        ASSERT_EQ (effect->Initialize (host.unknown()), AAX_SUCCESS);
        host.hostUnknown.effect = effect;
        gui->AddRef();
        gui->windowNames = { { first.nativeWindow, "first" }, { second.nativeWindow, "second" } };
    }

    void TearDown() override
    {
        // `gui` is null when a test has already released it itself.
        if (gui != nullptr)
            gui->Release();

        // The host stops handing out the effect before the effect is uninitialised and released.
        host.hostUnknown.effect = nullptr;
        effect->Uninitialize();
        effect->Release();
        FakeHostFixture::TearDown();
    }

    /** The log lines of announcing every parameter once, in index order. */
    static std::vector<std::string> updates (const std::vector<std::string>& identifiers = fifteenParameters)
    {
        std::vector<std::string> lines;

        for (const auto& identifier : identifiers)
            lines.push_back ("update " + identifier);

        return lines;
    }

    static std::vector<std::string> joined (std::vector<std::string> lines, const std::vector<std::string>& more)
    {
        lines.insert (lines.end(), more.begin(), more.end());
        return lines;
    }

    RefusingEffect* effect = new RefusingEffect;
    RecordingGUI* gui = new RecordingGUI;
    // `first` is the host's own view container; `second` is a separate one on the same host.
    FakeViewContainer& first = host.viewContainer;
    FakeViewContainer second { host, "second view container" };
};
} // namespace

TEST (AAX_CEffectGUI, HostInterfaceKeepsItsSlotOrder)
{
    AAX_REQUIRE_ITANIUM_VTABLES();
    using Host = AAX_IACFEffectGUI_V2;

    // Slots 0 to 13 of the host interface in this order. The host calls by slot position, so
    // moving a declaration would make it call the wrong operation.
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
    // The library's four virtuals follow directly, at slots 14 to 17.
    VtableSlots::expectSlots ({ { AAX_OP (GUI::CreateViewContents), 14 },
                                { AAX_OP (GUI::CreateViewContainer), 15 },
                                { AAX_OP (GUI::DeleteViewContainer), 16 },
                                { AAX_OP (GUI::UpdateAllParameters), 17 } },
                              itaniumEntriesBeforeOwnSlots);
}

TEST_F (EffectGUITest, InitializeTakesTheEffectAndMakesTheViewContents)
{
    ASSERT_EQ (gui->Initialize (host.unknown()), AAX_SUCCESS);

    EXPECT_EQ (gui->log, std::vector<std::string> { "contents" });
    EXPECT_EQ (gui->GetEffectParameters(), static_cast<AAX_IACFEffectParameters*> (effect));
    // Initialize takes one reference on the effect: the fixture's and the GUI's make 2.
    EXPECT_EQ (referencesOn (*effect), 2u);
    EXPECT_NE (gui->GetController(), nullptr);
    EXPECT_NE (gui->Transport(), nullptr);

    // The contents were made without a window: they go, while the effect is still held, before
    // the effect is given back (whose last reference may delete it under a view that uses it).
    EXPECT_EQ (gui->Uninitialize(), AAX_SUCCESS);
    // Uninitialize calls DeleteViewContainer even though no window was ever set, and gives back
    // the controller, the transport and the effect.
    EXPECT_EQ (gui->log, (std::vector<std::string> { "contents", "remove from no window" }));
    EXPECT_EQ (gui->GetEffectParameters(), nullptr);
    EXPECT_EQ (gui->GetController(), nullptr);
    EXPECT_EQ (gui->Transport(), nullptr);
    EXPECT_EQ (referencesOn (*effect), 1u);
}

TEST_F (EffectGUITest, InitializeWithoutAHostUnknownMakesNoView)
{
    // With no host unknown, Initialize fails. The controller is still made, but there is no
    // effect, no transport and no view contents.
    EXPECT_EQ (gui->Initialize (nullptr), AAX_ERROR_NOT_INITIALIZED);

    EXPECT_TRUE (gui->log.empty());
    EXPECT_NE (gui->GetController(), nullptr);
    EXPECT_EQ (gui->GetEffectParameters(), nullptr);
    EXPECT_EQ (gui->Transport(), nullptr);
}

TEST_F (EffectGUITest, ASecondInitializeIsRefusedAndChangesNothing)
{
    for (auto* const firstUnknown : { host.unknown(), static_cast<IACFUnknown*> (nullptr) })
    {
        SCOPED_TRACE (firstUnknown != nullptr ? "first with the host" : "first without a host");
        // The result is not checked: even a failed first call, without a host, counts as
        // initialised for the second.
        gui->Initialize (firstUnknown);
        const auto* const controller = gui->GetController();
        const auto* const effectParameters = gui->GetEffectParameters();
        gui->log.clear();

        EXPECT_EQ (gui->Initialize (host.unknown()), AAX_ERROR_ALREADY_INITIALIZED);

        EXPECT_TRUE (gui->log.empty());
        EXPECT_EQ (gui->GetController(), controller);
        EXPECT_EQ (gui->GetEffectParameters(), effectParameters);
        // A refused second Initialize takes no further reference.
        EXPECT_EQ (referencesOn (*effect), firstUnknown != nullptr ? 2u : 1u);

        // The fixture finds every host reference given back.
        gui->Uninitialize();
        EXPECT_EQ (referencesOn (*effect), 1u);
    }
}

TEST_F (EffectGUITest, FirstWindowPlacesTheViewThenAnnouncesEveryParameterInIndexOrder)
{
    ASSERT_EQ (gui->Initialize (host.unknown()), AAX_SUCCESS);
    EXPECT_EQ (gui->SetViewContainer (first.asUnknown()), AAX_SUCCESS);

    // Placing the view is followed by UpdateAllParameters, which announces all fifteen parameters
    // in index order.
    EXPECT_EQ (gui->log, joined ({ "contents", "place in first (type 3)" }, updates()));
    EXPECT_EQ (gui->GetViewContainerType(), AAX_eViewContainer_Type_HWND);
    EXPECT_EQ (gui->GetViewContainerPtr(), first.nativeWindow);
}

TEST_F (EffectGUITest, SecondWindowTakesTheViewOutOfTheFirstBeforePlacingIt)
{
    ASSERT_EQ (gui->Initialize (host.unknown()), AAX_SUCCESS);
    gui->SetViewContainer (first.asUnknown());
    gui->log.clear();

    EXPECT_EQ (gui->SetViewContainer (second.asUnknown()), AAX_SUCCESS);

    // The view is removed from the old window before it is placed in the new one, and every
    // parameter is announced again.
    EXPECT_EQ (gui->log, joined ({ "remove from first (type 3)", "place in second (type 3)" }, updates()));
    EXPECT_EQ (gui->GetViewContainerPtr(), second.nativeWindow);
}

TEST_F (EffectGUITest, NoWindowRemovesTheViewEvenWhenNoneWasPlaced)
{
    ASSERT_EQ (gui->Initialize (host.unknown()), AAX_SUCCESS);

    EXPECT_EQ (gui->SetViewContainer (nullptr), AAX_SUCCESS);
    gui->SetViewContainer (first.asUnknown());
    gui->log.clear();
    EXPECT_EQ (gui->SetViewContainer (nullptr), AAX_SUCCESS);

    // Clearing the window removes the view once and announces nothing.
    EXPECT_EQ (gui->log, std::vector<std::string> { "remove from first (type 3)" });
    EXPECT_EQ (gui->GetViewContainer(), nullptr);
    EXPECT_EQ (gui->GetViewContainerType(), AAX_eViewContainer_Type_NULL);
    EXPECT_EQ (gui->GetViewContainerPtr(), nullptr);

    // Taking the window away at Uninitialize() as well leaves one more removal, nothing else.
    gui->Uninitialize();
    // The window is already gone, yet Uninitialize still calls DeleteViewContainer.
    EXPECT_EQ (gui->log, (std::vector<std::string> { "remove from first (type 3)", "remove from no window" }));
}

TEST_F (EffectGUITest, UninitializeRemovesThePlacedViewBeforeGivingTheEffectBack)
{
    ASSERT_EQ (gui->Initialize (host.unknown()), AAX_SUCCESS);
    gui->SetViewContainer (first.asUnknown());
    gui->log.clear();

    EXPECT_EQ (gui->Uninitialize(), AAX_SUCCESS);

    EXPECT_EQ (gui->log, std::vector<std::string> { "remove from first (type 3)" });
    EXPECT_EQ (gui->GetViewContainer(), nullptr);
    // The view is removed while the effect is still held; afterwards only the fixture's reference
    // remains.
    EXPECT_EQ (referencesOn (*effect), 1u);
}

TEST_F (EffectGUITest, AnnouncesOnlyTheParametersTheEffectNames)
{
    ASSERT_EQ (gui->Initialize (host.unknown()), AAX_SUCCESS);
    // Refused indices are skipped without ending the loop, so the other twelve are still
    // announced.
    effect->refusedIndices = { 0, 7, 14 };

    gui->SetViewContainer (first.asUnknown());

    auto named = fifteenParameters;
    // Erasing from the back keeps the smaller indices valid.
    named.erase (named.begin() + 14);
    named.erase (named.begin() + 7);
    named.erase (named.begin());
    EXPECT_EQ (gui->log, joined ({ "contents", "place in first (type 3)" }, updates (named)));
}

TEST_F (EffectGUITest, TracesACountTheEffectRefusesAndAnnouncesNothing)
{
    RecordingHostServices hostServices;
    const ScopedHostServices installed (hostServices);
    ASSERT_EQ (gui->Initialize (host.unknown()), AAX_SUCCESS);
    effect->countResult = AAX_ERROR_NULL_OBJECT;

    gui->SetViewContainer (first.asUnknown());

    // A refused count ends UpdateAllParameters before any announcement; the refusal is traced once
    // as an error.
    EXPECT_EQ (gui->log, (std::vector<std::string> { "contents", "place in first (type 3)" }));
    ASSERT_EQ (hostServices.traceLines.size(), 1u);
    EXPECT_EQ (hostServices.traceLines[0].priority, AAX_eTracePriority_Error);
    EXPECT_EQ (hostServices.traceLines[0].message, "AAX_CEffectGUI::UpdateAllParameters - error getting the number of parameters");
}

TEST_F (EffectGUITest, HostThatRefusesTheEffectLeavesNothingToAnnounce)
{
    // The host hands out no effect. Initialize still succeeds, but there is nothing to announce
    // parameters from.
    host.hostUnknown.effect = nullptr;
    ASSERT_EQ (gui->Initialize (host.unknown()), AAX_SUCCESS);

    gui->SetViewContainer (first.asUnknown());

    EXPECT_EQ (gui->GetEffectParameters(), nullptr);
    EXPECT_EQ (gui->log, (std::vector<std::string> { "contents", "place in first (type 3)" }));
}

TEST_F (EffectGUITest, LastReleaseWithoutUninitializeGivesEverythingBack)
{
    ASSERT_EQ (gui->Initialize (host.unknown()), AAX_SUCCESS);
    gui->SetViewContainer (first.asUnknown());

    // std::exchange nulls the fixture's pointer so TearDown does not release it again. A count of
    // 0 means the object is gone, and its destruction must still give back the effect.
    EXPECT_EQ (std::exchange (gui, nullptr)->Release(), 0u);

    // The fixture finds the controller and transport given back; the sanitizer build would find
    // the view-container wrapper left behind.
    EXPECT_EQ (referencesOn (*effect), 1u);
}

TEST_F (EffectGUITest, AnswersBothGUIInterfacesWithItsHostInterface)
{
    for (const auto& iid : { IID_IAAXEffectGUIV1, IID_IAAXEffectGUIV2 })
    {
        void* found = nullptr;
        // A successful QueryInterface adds a reference, released at the end of each pass. Both
        // interface versions give the same AAX_IEffectGUI pointer.
        EXPECT_EQ (gui->QueryInterface (iid, &found), ACF_OK);
        EXPECT_EQ (found, static_cast<AAX_IEffectGUI*> (gui));
        gui->Release();
    }

    // `found` starts non-null to show that a refused interface nulls it.
    void* found = &found;
    EXPECT_EQ (gui->QueryInterface (IID_IAAXEffectParametersV1, &found), ACF_E_NOINTERFACE);
    EXPECT_EQ (found, nullptr);
}

TEST_F (EffectGUITest, BaseAnswersTheHostSlotsADerivedClassMayFill)
{
    AAX_Point size { 1.0f, 2.0f };
    // The base GetViewSize leaves the size unchanged, so the values passed in come back.
    EXPECT_EQ (gui->AAX_CEffectGUI::GetViewSize (&size), AAX_SUCCESS);
    EXPECT_EQ (size.vert, 1.0f);
    EXPECT_EQ (size.horz, 2.0f);

    AAX_CString label;
    // The base class has no label to give and reports a null object. Every other default shown
    // here succeeds and does nothing visible.
    EXPECT_EQ (gui->GetCustomLabel (0, &label), AAX_ERROR_NULL_OBJECT);
    EXPECT_EQ (gui->NotificationReceived (0, nullptr, 0), AAX_SUCCESS);
    EXPECT_EQ (gui->Draw (nullptr, nullptr), AAX_SUCCESS);
    EXPECT_EQ (gui->TimerWakeup(), AAX_SUCCESS);
    EXPECT_EQ (gui->AAX_CEffectGUI::ParameterUpdated ("gain"), AAX_SUCCESS);
    EXPECT_EQ (gui->SetControlHighlightInfo ("gain", 1, AAX_eHighlightColor_Red), AAX_SUCCESS);
    EXPECT_EQ (gui->FocusChanged (1), AAX_SUCCESS);
}
