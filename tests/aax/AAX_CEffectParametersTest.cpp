/*
 * Tests the effect-parameters base class that a host drives through its vtable. The first tests
 * pin the host interface's operations and the library's own virtuals to fixed slots, and check
 * that the host's pointer is the object's address. The fixture tests then cover Initialize,
 * parameter queries, value updates, change counting, notices, page-table updates and teardown.
 * Each TEST_F runs on EffectFixture, which supplies a fake host (automation delegate, controller,
 * page tables, host services) and a TestEffect; most tests call initialize() first. After each
 * call, the tests compare what the fake host recorded: automation events, packets, trace lines,
 * assert reports and unbalanced references.
 */
#include "AAX_CEffectParameters.h"

#include "AAX_Errors.h"
#include "EffectFixture.h"
#include "VtableSlots.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <set>
#include <utility>

namespace
{
// The class's destructor (two entries) and its InternalQueryInterface override CACFUnknown's, a
// base other than the primary one; the Itanium ABI gives them entries of their own in the
// primary vtable, after the inherited slots and before the class's new operations. The Windows
// ABI keeps them in CACFUnknown's vtable only. The host never calls slots 51 and 52.
constexpr std::ptrdiff_t itaniumEntriesBeforeOwnSlots = 3;
} // namespace

// Pins the host interface's operations to slots 0 to 50. A host that calls by slot index would
// reach the wrong function if any slot moved, for example through a virtual inserted into the
// interface.
TEST (AAX_CEffectParameters, HostInterfaceKeepsItsSlotOrder)
{
    // The slot numbers below hold only under the Itanium layout, which this macro requires before
    // any check runs.
    AAX_REQUIRE_ITANIUM_VTABLES();
    using Host = AAX_IACFEffectParameters_V4;

    // Each pair maps an operation of the host interface to its zero-based slot, with the three
    // IACFUnknown operations first at 0 to 2.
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

// The library's own virtuals must follow the host's last slot, 50, so the host's view of the table
// is unaffected by them.
TEST (AAX_CEffectParameters, LibraryOperationsFollowTheHostInterface)
{
    AAX_REQUIRE_ITANIUM_VTABLES();
    using PageTableUpdate = AAX_Result (AAX_CEffectParameters::*) (uint32_t, int32_t, AAX_IPageTable&) const;

    // The explicit member-pointer type selects the const overload taking an AAX_IPageTable
    // reference, not the host's UpdatePageTable in slot 50. The offset shifts the expected
    // positions past the extra Itanium entries.
    VtableSlots::expectSlots ({ { AAX_OVERLOAD (PageTableUpdate, AAX_CEffectParameters::UpdatePageTable), 51 },
                                { AAX_OP (AAX_CEffectParameters::EffectInit), 52 } },
                              itaniumEntriesBeforeOwnSlots);
}

// If either interface were not at offset zero, converting to it would shift the pointer, and a
// host given the object's address would read the wrong vtable.
TEST (AAX_CEffectParameters, HostInterfaceIsTheObjectsFirstInterface)
{
    // The host's pointer to the object is the object's own address.
    struct Effect : AAX_CEffectParameters
    {
    };

    // No Effect is constructed; only the address adjustment made by the base conversions is
    // examined.
    alignas (Effect) unsigned char storage[sizeof (Effect)];
    auto* effect = reinterpret_cast<Effect*> (storage);

    // Both conversions must give back the storage address; a nonzero base offset for either one
    // fails here.
    EXPECT_EQ (static_cast<void*> (static_cast<AAX_IACFEffectParameters*> (effect)), static_cast<void*> (storage));
    EXPECT_EQ (static_cast<void*> (static_cast<IACFUnknown*> (effect)), static_cast<void*> (storage));
}

//==============================================================================
namespace
{
using Event = FakeAutomationDelegate::Event;

/** A parameter named "PreviewID" that records the booleans the host's preview notice sets. */
class PreviewParameter : public AAX_CParameter<float>
{
public:
    // Uses cPreviewID so the effect's preview-notice handling finds this parameter; the other
    // arguments only make a valid float parameter.
    PreviewParameter()
        : AAX_CParameter (cPreviewID, AAX_CString ("Preview"), 0.0f, AAX_CLinearTaperDelegate<float, 0>(), AAX_CNumberDisplayDelegate<float, 3>(), false)
    {
    }

    // Records the value instead of storing it, so the test sees exactly which booleans arrived and
    // in what order. Returning true reports the set as accepted.
    bool SetValueWithBool (bool value) override
    {
        received->push_back (value);
        return true;
    }

    // Shared so the test can copy the pointer before handing the parameter to the manager, which
    // lets the record outlive the parameter.
    std::shared_ptr<std::vector<bool>> received = std::make_shared<std::vector<bool>>();
};

class EffectTest : public EffectFixture
{
protected:
    // Fails the current test if the call does not succeed. The -1 remains only if the call writes
    // nothing.
    int32_t changes() const
    {
        int32_t count = -1;
        EXPECT_EQ (effect->GetNumberOfChanges (&count), AAX_SUCCESS);
        return count;
    }
};

// Builds the automation events expected when the listed parameters are unregistered, in the given
// order, each with the 0.0 value the fake delegate records.
std::vector<Event> unregistrations (const std::vector<std::string>& identifiers)
{
    std::vector<Event> events;

    for (const auto& identifier : identifiers)
        events.push_back ({ "unregister", identifier, 0.0 });

    return events;
}
} // namespace

// Initialize creates the controller and transport wrappers and registers the master bypass before
// each parameter. The bypass identifier is the only filtered one, so two of the three parameters
// are chunked.
TEST_F (EffectTest, InitializeWrapsTheHostCreatesTheParametersAndLeavesTheMasterBypassOutOfTheChunk)
{
    // Before Initialize there is no controller wrapper.
    EXPECT_EQ (effect->Controller(), nullptr);
    ASSERT_EQ (effect->Initialize (host.unknown()), AAX_SUCCESS);

    EXPECT_NE (effect->Controller(), nullptr);
    // std::as_const selects the const Transport accessor.
    EXPECT_NE (std::as_const (*effect).Transport(), nullptr);
    EXPECT_EQ (host.automation.events, (std::vector<Event> { { "register", "MasterBypassID", 0.0 }, { "register", "gain", 0.0 }, { "register", "mix", 0.0 } }));

    AAX_CString bypass;
    EXPECT_EQ (effect->GetMasterBypassParameter (&bypass), AAX_SUCCESS);
    EXPECT_STREQ (bypass.Get(), "MasterBypassID");
    EXPECT_EQ (effect->mFilteredParameters, std::set<std::string> { "MasterBypassID" });
    // 3 parameters minus 1 filtered identifier gives 2.
    EXPECT_EQ (effect->mNumChunkedParameters, 2);
    EXPECT_TRUE (hostServices.assertReports.empty());
}

// With only "gain", the bypass query gives an empty string, and that empty identifier still enters
// the filter set, so 1 parameter minus 1 filtered identifier leaves 0 chunked.
TEST_F (EffectTest, AnEffectWithoutAMasterBypassFiltersTheEmptyIdentifier)
{
    effect->parameterIDs = { "gain" };
    initialize();

    // Starts non-empty to show that the call overwrites the string rather than leaving it.
    AAX_CString bypass ("previous");
    EXPECT_EQ (effect->GetMasterBypassParameter (&bypass), AAX_SUCCESS);
    EXPECT_STREQ (bypass.Get(), "");
    EXPECT_EQ (effect->mFilteredParameters, std::set<std::string> { "" });
    EXPECT_EQ (effect->mNumChunkedParameters, 0);
}

// The chunk count is the parameter count minus the distinct filtered identifiers. Here -2 means
// three distinct identifiers against one parameter, and the duplicate "a" adds none. The negative
// count is kept and reported once through the host's assert hook.
TEST_F (EffectTest, MoreFilteredIdentifiersThanParametersAreReportedAndKept)
{
    effect->parameterIDs = { "gain" };
    effect->onEffectInit = [] (TestEffect& e) {
        e.FilterParameterIDOnSave ("a");
        e.FilterParameterIDOnSave ("b");
        e.FilterParameterIDOnSave ("a");
        e.FilterParameterIDOnSave (nullptr);
        return AAX_SUCCESS;
    };
    initialize();

    EXPECT_EQ (effect->mNumChunkedParameters, -2);
    ASSERT_EQ (hostServices.assertReports.size(), 1u);
    // The report names the library source and the failed expression.
    EXPECT_NE (hostServices.assertReports[0].file.find ("aax/Libs/AAXLibrary/source/AAX_CEffectParameters.cpp"), std::string::npos);
    EXPECT_EQ (hostServices.assertReports[0].line, 137);
    EXPECT_EQ (hostServices.assertReports[0].expression, "mNumChunkedParameters >= 0");
}

// A second Initialize with any host argument, even null, returns already-initialized without
// rebuilding parameters or registering anything.
TEST_F (EffectTest, ASecondInitializeIsRefusedAndChangesNothing)
{
    initialize();
    const auto* const controller = effect->Controller();

    EXPECT_EQ (effect->Initialize (host.unknown()), AAX_ERROR_ALREADY_INITIALIZED);
    EXPECT_EQ (effect->Initialize (nullptr), AAX_ERROR_ALREADY_INITIALIZED);

    EXPECT_EQ (effect->Controller(), controller);
    EXPECT_EQ (effect->mParameterManager.NumParameters(), 3);
    // The fixture's initialize() leaves the event list empty, so an empty list here means nothing
    // new was registered.
    EXPECT_TRUE (host.automation.events.empty());

    // Once uninitialised, it starts again; the fixture finds every host reference given back.
    EXPECT_EQ (effect->Uninitialize(), AAX_SUCCESS);
    // The count is again 3, not 6, so Uninitialize removed the parameters before they were
    // rebuilt.
    initialize();
    EXPECT_EQ (effect->mParameterManager.NumParameters(), 3);
}

// A failing EffectInit result comes back from Initialize unchanged, before the filter set is
// built, while the host wrappers already made are kept.
TEST_F (EffectTest, AFailedEffectInitIsReturnedAtOnce)
{
    effect->onEffectInit = [] (TestEffect&) { return AAX_ERROR_UNIMPLEMENTED; };

    EXPECT_EQ (effect->Initialize (host.unknown()), AAX_ERROR_UNIMPLEMENTED);
    EXPECT_TRUE (effect->mFilteredParameters.empty());
    EXPECT_NE (effect->Controller(), nullptr);

    // The wrappers stay until Uninitialize(), and with them the initialisation.
    EXPECT_EQ (effect->Initialize (host.unknown()), AAX_ERROR_ALREADY_INITIALIZED);
}

// When the count cannot be read, a trace line is written and the chunk count stays 0.
TEST_F (EffectTest, ACountThatCannotBeReadIsTraced)
{
    struct Uncountable : TestEffect
    {
        // Overriding the host query makes Initialize's own count lookup fail.
        AAX_Result GetNumberOfParameters (int32_t*) const override { return AAX_ERROR_NOT_INITIALIZED; }
    };

    effect = std::make_unique<Uncountable>();
    initialize();

    ASSERT_EQ (hostServices.traceLines.size(), 1u);
    EXPECT_EQ (hostServices.traceLines[0].priority, 0x10000000);
    EXPECT_EQ (hostServices.traceLines[0].message, "AAX_CEffectParameters::Initialize - error getting the number of parameters");
    EXPECT_EQ (effect->mNumChunkedParameters, 0);
}

// Unknown, empty and null identifiers all get the invalid-identifier error from every
// per-parameter slot; the outputs those slots clear are checked as well.
TEST_F (EffectTest, AnIdentifierThatNamesNoParameterGetsItsSlotsAnswer)
{
    initialize();

    for (const AAX_CParamID identifier : { "nope", "", static_cast<const char*> (nullptr) })
    {
        SCOPED_TRACE (identifier != nullptr ? identifier : "(null)");
        // Nonzero starting values show which failing calls clear their outputs: automatable goes
        // to 0 and GetParameterIndex writes -1.
        AAX_CBoolean automatable = 1;
        int32_t number = 7;
        double value = 0.0;
        AAX_CString text ("previous");
        // Set to a real parameter so that GetParameter's reset to nullptr on failure is visible.
        AAX_IParameter* parameter = effect->GetParameterByID ("gain");

        EXPECT_EQ (effect->GetParameterIsAutomatable (identifier, &automatable), AAX_ERROR_INVALID_PARAMETER_ID);
        EXPECT_EQ (automatable, 0);
        EXPECT_EQ (effect->GetParameterNumberOfSteps (identifier, &number), AAX_ERROR_INVALID_PARAMETER_ID);
        EXPECT_EQ (effect->GetParameterDefaultNormalizedValue (identifier, &value), AAX_ERROR_INVALID_PARAMETER_ID);
        EXPECT_EQ (effect->SetParameterDefaultNormalizedValue (identifier, 0.5), AAX_ERROR_INVALID_PARAMETER_ID);
        EXPECT_EQ (effect->GetParameterType (identifier, &number), AAX_ERROR_INVALID_PARAMETER_ID);
        EXPECT_EQ (effect->GetParameterOrientation (identifier, &number), AAX_ERROR_INVALID_PARAMETER_ID);
        EXPECT_EQ (effect->GetParameterValueFromString (identifier, &value, AAX_CString ("0.5")), AAX_ERROR_INVALID_PARAMETER_ID);
        EXPECT_EQ (effect->GetParameterStringFromValue (identifier, 0.5, &text, 8), AAX_ERROR_INVALID_PARAMETER_ID);
        EXPECT_EQ (effect->GetParameterValueString (identifier, &text, 8), AAX_ERROR_INVALID_PARAMETER_ID);
        EXPECT_EQ (effect->GetParameterNormalizedValue (identifier, &value), AAX_ERROR_INVALID_PARAMETER_ID);
        EXPECT_EQ (effect->SetParameterNormalizedValue (identifier, 0.5), AAX_ERROR_INVALID_PARAMETER_ID);
        EXPECT_EQ (effect->SetParameterNormalizedRelative (identifier, 0.1), AAX_ERROR_INVALID_PARAMETER_ID);
        EXPECT_EQ (effect->TouchParameter (identifier), AAX_ERROR_INVALID_PARAMETER_ID);
        EXPECT_EQ (effect->ReleaseParameter (identifier), AAX_ERROR_INVALID_PARAMETER_ID);
        EXPECT_EQ (effect->UpdateParameterNormalizedValue (identifier, 0.5, AAX_eUpdateSource_Unspecified), AAX_ERROR_INVALID_PARAMETER_ID);
        EXPECT_EQ (effect->UpdateParameterNormalizedRelative (identifier, 0.1), AAX_ERROR_INVALID_PARAMETER_ID);
        EXPECT_EQ (effect->GetParameter (identifier, &parameter), AAX_ERROR_INVALID_PARAMETER_ID);
        EXPECT_EQ (parameter, nullptr);
        EXPECT_EQ (effect->GetParameterIndex (identifier, &number), AAX_ERROR_INVALID_PARAMETER_ID);
        EXPECT_EQ (number, -1);

        // These answer every identifier alike.
        EXPECT_EQ (effect->GetParameterName (identifier, &text), AAX_SUCCESS);
        EXPECT_STREQ (text.Get(), "");
        text.Set ("previous");
        EXPECT_EQ (effect->GetParameterNameOfLength (identifier, &text, 8), AAX_SUCCESS);
        EXPECT_STREQ (text.Get(), "");
        EXPECT_EQ (effect->UpdateParameterTouch (identifier, 1), AAX_SUCCESS);
        // GetParameterValueInfo is unimplemented for any identifier, yet it still zeroes its
        // output.
        EXPECT_EQ (effect->GetParameterValueInfo (identifier, 0, &number), AAX_ERROR_UNIMPLEMENTED);
        EXPECT_EQ (number, 0);
    }

    // Even with a null output, the unimplemented answer is returned.
    EXPECT_EQ (effect->GetParameterValueInfo ("gain", 0, nullptr), AAX_ERROR_UNIMPLEMENTED);
    // None of the failed calls reached automation or counted as a change.
    EXPECT_TRUE (host.automation.events.empty());
    EXPECT_EQ (changes(), 0);
}

// Null outputs are refused with two different codes: string outputs give the string-conversion
// error, and numeric or pointer outputs give the null-argument error.
TEST_F (EffectTest, NowhereToWriteTheAnswerIsRefusedOnEverySlot)
{
    initialize();
    const auto* gain = "gain";

    // Strings the host should have given.
    EXPECT_EQ (effect->GetMasterBypassParameter (nullptr), AAX_ERROR_INVALID_STRING_CONVERSION);
    EXPECT_EQ (effect->GetParameterName (gain, nullptr), AAX_ERROR_INVALID_STRING_CONVERSION);
    EXPECT_EQ (effect->GetParameterNameOfLength (gain, nullptr, 4), AAX_ERROR_INVALID_STRING_CONVERSION);
    EXPECT_EQ (effect->GetParameterIDFromIndex (0, nullptr), AAX_ERROR_INVALID_STRING_CONVERSION);
    EXPECT_EQ (effect->GetParameterStringFromValue (gain, 0.5, nullptr, 8), AAX_ERROR_INVALID_STRING_CONVERSION);
    EXPECT_EQ (effect->GetParameterValueString (gain, nullptr, 8), AAX_ERROR_INVALID_STRING_CONVERSION);

    // Everything else.
    EXPECT_EQ (effect->GetNumberOfParameters (nullptr), AAX_ERROR_NULL_ARGUMENT);
    EXPECT_EQ (effect->GetParameterIsAutomatable (gain, nullptr), AAX_ERROR_NULL_ARGUMENT);
    EXPECT_EQ (effect->GetParameterNumberOfSteps (gain, nullptr), AAX_ERROR_NULL_ARGUMENT);
    EXPECT_EQ (effect->GetParameterDefaultNormalizedValue (gain, nullptr), AAX_ERROR_NULL_ARGUMENT);
    EXPECT_EQ (effect->GetParameterType (gain, nullptr), AAX_ERROR_NULL_ARGUMENT);
    EXPECT_EQ (effect->GetParameterOrientation (gain, nullptr), AAX_ERROR_NULL_ARGUMENT);
    EXPECT_EQ (effect->GetParameter (gain, nullptr), AAX_ERROR_NULL_ARGUMENT);
    EXPECT_EQ (effect->GetParameterIndex (gain, nullptr), AAX_ERROR_NULL_ARGUMENT);
    EXPECT_EQ (effect->GetParameterValueFromString (gain, nullptr, AAX_CString ("0.5")), AAX_ERROR_NULL_ARGUMENT);
    EXPECT_EQ (effect->GetParameterNormalizedValue (gain, nullptr), AAX_ERROR_NULL_ARGUMENT);
    EXPECT_EQ (effect->GetNumberOfChanges (nullptr), AAX_ERROR_NULL_ARGUMENT);
    // GetCustomData succeeds with nowhere to write, unlike the other slots.
    EXPECT_EQ (effect->GetCustomData (0, 0, nullptr, nullptr), AAX_SUCCESS);
}

// The fixture's parameters are MasterBypassID, gain and mix in that order, so mix is index 2 and
// gain is index 1.
TEST_F (EffectTest, AnswersTheHostsQueriesFromTheParameters)
{
    initialize();
    int32_t number = 0;
    double value = 0.0;
    AAX_CBoolean automatable = 0;
    AAX_CString text;

    EXPECT_EQ (effect->GetNumberOfParameters (&number), AAX_SUCCESS);
    EXPECT_EQ (number, 3);
    EXPECT_EQ (effect->GetParameterIndex ("mix", &number), AAX_SUCCESS);
    EXPECT_EQ (number, 2);
    EXPECT_EQ (effect->GetParameterIDFromIndex (1, &text), AAX_SUCCESS);
    EXPECT_STREQ (text.Get(), "gain");

    // Indices below 0 or equal to the count are out of range; the string is cleared as well as the
    // error returned.
    for (const auto index : { -1, 3 })
    {
        text.Set ("previous");
        EXPECT_EQ (effect->GetParameterIDFromIndex (index, &text), AAX_ERROR_INVALID_PARAMETER_ID);
        EXPECT_STREQ (text.Get(), "");
    }

    EXPECT_EQ (effect->GetParameterIsAutomatable ("gain", &automatable), AAX_SUCCESS);
    EXPECT_EQ (automatable, 1);
    EXPECT_EQ (effect->GetParameterNumberOfSteps ("gain", &number), AAX_SUCCESS);
    EXPECT_EQ (number, 128);
    EXPECT_EQ (effect->GetParameterType ("gain", &number), AAX_SUCCESS);
    EXPECT_EQ (number, 1);
    // Orientation is read back exactly as set on the parameter.
    effect->GetParameterByID ("gain")->SetOrientation (19);
    EXPECT_EQ (effect->GetParameterOrientation ("gain", &number), AAX_SUCCESS);
    EXPECT_EQ (number, 19);
    EXPECT_EQ (effect->GetParameterName ("gain", &text), AAX_SUCCESS);
    EXPECT_STREQ (text.Get(), "Parameter");

    EXPECT_EQ (effect->SetParameterDefaultNormalizedValue ("gain", 0.25), AAX_SUCCESS);
    EXPECT_EQ (effect->GetParameterDefaultNormalizedValue ("gain", &value), AAX_SUCCESS);
    EXPECT_EQ (value, 0.25);

    // Text the parameter cannot parse gives the string-conversion error.
    EXPECT_EQ (effect->GetParameterValueFromString ("gain", &value, AAX_CString ("0.125")), AAX_SUCCESS);
    EXPECT_EQ (value, 0.125);
    EXPECT_EQ (effect->GetParameterValueFromString ("gain", &value, AAX_CString ("loud")), AAX_ERROR_INVALID_STRING_CONVERSION);
    EXPECT_EQ (effect->GetParameterStringFromValue ("gain", 0.5, &text, 3), AAX_SUCCESS);
    EXPECT_STREQ (text.Get(), "0.5");
    // A limit of 3 gives "0.5" above, yet a length of 2 here still gives "0.500", so this call's
    // length does not trim the three-digit display.
    EXPECT_EQ (effect->GetParameterValueString ("gain", &text, 2), AAX_SUCCESS);
    EXPECT_STREQ (text.Get(), "0.500");

    // A count the host cannot hold as a signed number is refused, and nothing written.
    effect->GetParameterByID ("gain")->SetNumberOfSteps (0x80000000u);
    // 0x80000000 is one past INT32_MAX, the smallest count that does not fit int32_t.
    number = 5;
    EXPECT_EQ (effect->GetParameterNumberOfSteps ("gain", &number), AAX_ERROR_SIGNED_INT_OVERFLOW);
    EXPECT_EQ (number, 5);
}

// With a limit, the name is the longest line, among the full name and its shortened lines, that
// fits. For "gain" with limit 4: "Parameter" (9) and "Drive" (5) are too long, so "Drv" (3) is
// chosen. When no line fits, as with limit 2, the result is "Dr", a shortened line cut to the
// limit; limits of 0 or below give "".
TEST_F (EffectTest, ANameOfALengthIsTheLongestLineOfTheShortenedNameThatFits)
{
    initialize();
    // Newlines separate the alternative lines within one shortened-name string.
    effect->GetParameterByID ("gain")->AddShortenedName (AAX_CString ("Drive\nDrv"));
    effect->GetParameterByID ("mix")->AddShortenedName (AAX_CString ("Wet%\nMix!\nM"));

    struct Case
    {
        AAX_CParamID identifier;
        int32_t limit;
        const char* expected;
    };

    // Of two lines of the same length, the first wins.
    for (const auto& c : { Case { "gain", 4, "Drv" }, Case { "gain", 5, "Drive" }, Case { "gain", 8, "Drive" }, Case { "gain", 2, "Dr" }, Case { "gain", 0, "" },
                           Case { "gain", -1, "" }, Case { "gain", 9, "Parameter" }, Case { "mix", 4, "Wet%" }, Case { "mix", 8, "Wet%" }, Case { "mix", 3, "M" } })
    {
        AAX_CString name ("previous");
        EXPECT_EQ (effect->GetParameterNameOfLength (c.identifier, &name, c.limit), AAX_SUCCESS);
        EXPECT_STREQ (name.Get(), c.expected) << c.identifier << " " << c.limit;
    }
}

// A value set by the plug-in is recorded as touch, set, current and release, and the change counts
// once. GenerateCoefficients then sends one packet for the registered parameter.
TEST_F (EffectTest, AValueSetByThePlugInGoesToTheHostAndCountsOnceConfirmed)
{
    initialize();
    // The first GenerateCoefficients and the clear start the test with no pending packets.
    effect->mPacketDispatcher.RegisterPacket ("gain", 3);
    effect->GenerateCoefficients();
    host.controller.packets.clear();

    EXPECT_EQ (effect->SetParameterNormalizedValue ("gain", 0.75), AAX_SUCCESS);
    EXPECT_EQ (host.automation.events, (std::vector<Event> { { "touch", "gain", 0.0 }, { "set", "gain", 0.75 }, { "current", "gain", 0.75 }, { "release", "gain", 0.0 } }));
    EXPECT_EQ (normalizedValue ("gain"), 0.75);
    EXPECT_EQ (changes(), 1);
    effect->GenerateCoefficients();
    EXPECT_EQ (host.controller.packets.size(), 1u);

    // The same value confirmed again is no change, but its packet is sent again.
    EXPECT_EQ (effect->UpdateParameterNormalizedValue ("gain", 0.75, AAX_eUpdateSource_Parameter), AAX_SUCCESS);
    EXPECT_EQ (changes(), 1);
    effect->GenerateCoefficients();
    EXPECT_EQ (host.controller.packets.size(), 2u);

    // The plug-in's own changes add to the count from any thread.
    ++effect->mNumPlugInChanges;
    EXPECT_EQ (changes(), 2);
    effect->mNumPlugInChanges = -5;
    EXPECT_EQ (changes(), -1);
}

// A relative move adds the delta to the current normalized value and clamps the sum to 0..1, so
// 0.9 + 0.3 gives 1.0 and 0.1 - 0.3 gives 0.0. Set goes through the host; Update applies the value
// directly.
TEST_F (EffectTest, RelativeChangesStayWithinTheNormalizedRange)
{
    initialize();

    struct Case
    {
        double start;
        double delta;
        double expected;
    };

    for (const auto& c : { Case { 0.9, 0.3, 1.0 }, Case { 0.1, -0.3, 0.0 }, Case { 0.5, 0.25, 0.75 } })
    {
        effect->UpdateParameterNormalizedValue ("gain", c.start, AAX_eUpdateSource_Unspecified);
        // Cleared so that events[1] is the set that follows the touch.
        host.automation.events.clear();
        EXPECT_EQ (effect->SetParameterNormalizedRelative ("gain", c.delta), AAX_SUCCESS);
        EXPECT_EQ (host.automation.events[1], (Event { "set", "gain", c.expected })) << c.start << " + " << c.delta;

        effect->UpdateParameterNormalizedValue ("mix", c.start, AAX_eUpdateSource_Unspecified);
        EXPECT_EQ (effect->UpdateParameterNormalizedRelative ("mix", c.delta), AAX_SUCCESS);
        // The stored value passes through float, so the expected value is rounded the same way
        // before comparing.
        EXPECT_EQ (normalizedValue ("mix"), static_cast<double> (static_cast<float> (c.expected)));
    }
}

// A delta that is not finite leaves the value, the events and the change count untouched. The call
// still succeeds for a known identifier and still fails for an unknown one.
TEST_F (EffectTest, RelativeChangesThatAreNotFiniteAreIgnored)
{
    initialize();
    effect->UpdateParameterNormalizedValue ("gain", 0.25, AAX_eUpdateSource_Unspecified);
    host.automation.events.clear();

    for (const auto delta : { std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity() })
    {
        EXPECT_EQ (effect->SetParameterNormalizedRelative ("gain", delta), AAX_SUCCESS);
        EXPECT_EQ (effect->UpdateParameterNormalizedRelative ("gain", delta), AAX_SUCCESS);
        EXPECT_EQ (effect->SetParameterNormalizedRelative ("nope", delta), AAX_ERROR_INVALID_PARAMETER_ID);
        EXPECT_EQ (effect->UpdateParameterNormalizedRelative ("nope", delta), AAX_ERROR_INVALID_PARAMETER_ID);

        EXPECT_EQ (normalizedValue ("gain"), 0.25) << delta;
        EXPECT_TRUE (host.automation.events.empty()) << delta;
        // The count stays at 1, from the 0.25 update made before the loop.
        EXPECT_EQ (changes(), 1) << delta;
    }
}

TEST_F (EffectTest, AConfirmedValueIsEchoedAsReceivedAndCountsOnlyWhenItMovesTheParameter)
{
    initialize();

    struct Case
    {
        double confirmed;
        std::vector<Event> echoed;
        int32_t changes;
    };

    // 0.3 and 0.7 have no float of their own: stored, they round; echoed, they must not. A value
    // the taper limited is echoed as stored; one that is not finite is ignored.
    const Case cases[] = { { 0.3, { { "current", "gain", 0.3 } }, 1 },
                           { 0.3, {}, 1 },
                           { 0.3, {}, 1 },
                           { 0.7, { { "current", "gain", 0.7 } }, 2 },
                           { 1.7, { { "current", "gain", 1.0 } }, 3 },
                           { 1.0, {}, 3 },
                           { -0.2, { { "current", "gain", 0.0 } }, 4 },
                           { std::numeric_limits<double>::quiet_NaN(), {}, 4 },
                           { std::numeric_limits<double>::infinity(), {}, 4 } };

    // The rows run in order on one parameter, so each row depends on the value the previous one
    // left. The second and third 0.3 match the stored value, so they are neither echoed nor
    // counted, and 1.0 matches the 1.7 that was limited to 1.0.
    for (const auto& c : cases)
    {
        EXPECT_EQ (effect->UpdateParameterNormalizedValue ("gain", c.confirmed, AAX_eUpdateSource_Parameter), AAX_SUCCESS);
        // std::exchange takes the recorded events and empties the list in one step, so each row
        // sees only its own events.
        EXPECT_EQ (std::exchange (host.automation.events, {}), c.echoed) << c.confirmed;
        EXPECT_EQ (changes(), c.changes) << c.confirmed;
    }
}

// Only the preview notice with a non-null, four-byte payload sets the parameter. A null payload, a
// two-byte payload and a different notice are ignored, so exactly true and then false arrive.
TEST_F (EffectTest, ThePreviewNoticeSetsThePreviewParameterWhenItCarriesAValue)
{
    // Created with new because the parameter manager takes ownership; the record is copied out
    // first so it survives the parameter.
    auto* preview = new PreviewParameter();
    const auto received = preview->received;
    effect->onEffectInit = [preview] (TestEffect& e) {
        e.mParameterManager.AddParameter (preview);
        return AAX_SUCCESS;
    };
    initialize();

    const int32_t on = 1;
    const int32_t off = 0;
    EXPECT_EQ (effect->NotificationReceived (AAX_eNotificationEvent_ASPreviewState, &on, sizeof (on)), AAX_SUCCESS);
    EXPECT_EQ (effect->NotificationReceived (AAX_eNotificationEvent_ASPreviewState, &off, sizeof (off)), AAX_SUCCESS);
    EXPECT_EQ (effect->NotificationReceived (AAX_eNotificationEvent_ASPreviewState, nullptr, 4), AAX_SUCCESS);
    EXPECT_EQ (effect->NotificationReceived (AAX_eNotificationEvent_ASPreviewState, &on, 2), AAX_SUCCESS);
    EXPECT_EQ (effect->NotificationReceived (AAX_eNotificationEvent_ParameterNameChanged, &on, sizeof (on)), AAX_SUCCESS);
    EXPECT_EQ (*received, (std::vector<bool> { true, false }));
}

// Uninitialize unregisters each parameter in registration order, gives back every host reference,
// and drops the controller and transport.
TEST_F (EffectTest, UninitializeDeletesTheParametersThenTheWrappers)
{
    initialize();
    effect->mPacketDispatcher.RegisterPacket ("gain", 3);

    EXPECT_EQ (effect->Uninitialize(), AAX_SUCCESS);

    EXPECT_EQ (host.automation.events, unregistrations ({ "MasterBypassID", "gain", "mix" }));
    EXPECT_EQ (host.unbalancedReferences(), std::vector<std::string> {});
    EXPECT_EQ (effect->Controller(), nullptr);
    EXPECT_EQ (effect->Transport(), nullptr);

    // Nothing reaches the host through what is gone.
    EXPECT_EQ (effect->GenerateCoefficients(), AAX_ERROR_NOT_INITIALIZED);
    EXPECT_TRUE (host.controller.packets.empty());
    // A parameter added afterwards is not registered with the host, so the event count stays at
    // the three unregistrations.
    effect->mParameterManager.AddParameter (makeFloatParameter ("late").release());
    EXPECT_EQ (host.automation.events.size(), 3u);
}

// Destroying an initialized effect performs the same unregistrations and reference releases as
// Uninitialize.
TEST_F (EffectTest, AnEffectReleasedWithoutUninitializeCleansUpTheSameWay)
{
    initialize();
    effect.reset();

    EXPECT_EQ (host.automation.events, unregistrations ({ "MasterBypassID", "gain", "mix" }));
    EXPECT_EQ (host.unbalancedReferences(), std::vector<std::string> {});
}

// The optional slots answer in three ways: ResetFieldData clears bytes, the custom-data, timer and
// MIDI slots succeed with nothing done, and the curve and hybrid-render slots are unimplemented.
TEST_F (EffectTest, OptionalSlotsAnswerAsAnEffectWithoutThemShould)
{
    initialize();
    uint8_t field[6] = { 1, 2, 3, 4, 5, 6 };
    // Only the given byte count is zeroed from the start of the block, 4 of 6 here, leaving 5 and
    // 6. A null block is also accepted.
    EXPECT_EQ (effect->ResetFieldData (2, field, 4), AAX_SUCCESS);
    EXPECT_EQ (std::vector<uint8_t> (field, field + 6), (std::vector<uint8_t> { 0, 0, 0, 0, 5, 6 }));
    EXPECT_EQ (effect->ResetFieldData (2, nullptr, 4), AAX_SUCCESS);

    uint32_t written = 9;
    // written is set to 0, meaning no custom data was produced.
    EXPECT_EQ (effect->GetCustomData (0x61626364, 4, field, &written), AAX_SUCCESS);
    EXPECT_EQ (written, 0u);
    EXPECT_EQ (effect->SetCustomData (0x61626364, 4, field), AAX_SUCCESS);
    EXPECT_EQ (effect->TimerWakeup(), AAX_SUCCESS);
    EXPECT_EQ (effect->DoMIDITransfers(), AAX_SUCCESS);
    EXPECT_EQ (effect->GetCurveData (0, nullptr, 0, nullptr), AAX_ERROR_UNIMPLEMENTED);
    EXPECT_EQ (effect->GetCurveDataMeterIds (0, nullptr, nullptr), AAX_ERROR_UNIMPLEMENTED);
    EXPECT_EQ (effect->GetCurveDataDisplayRange (0, nullptr, nullptr, nullptr, nullptr), AAX_ERROR_UNIMPLEMENTED);
    EXPECT_EQ (effect->RenderAudio_Hybrid (nullptr), AAX_ERROR_UNIMPLEMENTED);
}

// UpdatePageTable reaches the derived class's table overload only when the page-table argument
// yields a first-version page table; otherwise it succeeds without calling it.
TEST_F (EffectTest, APageTableUpdateReachesTheDerivedClassOnlyWithAHostTable)
{
    initialize();

    // A null table succeeds without calling the derived overload.
    EXPECT_EQ (effect->UpdatePageTable (0x5067544C, 8, host.unknown(), nullptr), AAX_SUCCESS);
    EXPECT_TRUE (effect->pageTableUpdates.empty());

    auto& table = host.newPageTable();
    // The derived result passes back to the host, and "7 8" shows that the first two arguments
    // arrived unchanged. The table's references are all given back.
    EXPECT_EQ (effect->UpdatePageTable (7, 8, host.unknown(), table.asUnknown()), AAX_ERROR_INVALID_VIEW_SIZE);
    EXPECT_EQ (effect->pageTableUpdates, std::vector<std::string> { "7 8" });
    EXPECT_EQ (table.references, 0);

    // A table without the first version is no table to fill, whatever else it offers.
    for (const auto& profile : { HostProfile::allVersions().without (IID_IAAXPageTableV1), HostProfile::none() })
    {
        host.profile = profile;
        EXPECT_EQ (effect->UpdatePageTable (9, 8, host.unknown(), table.asUnknown()), AAX_SUCCESS);
        EXPECT_EQ (effect->pageTableUpdates, std::vector<std::string> { "7 8" });
        EXPECT_EQ (table.references, 0);
    }

    host.profile = HostProfile::allVersions();

    // The base has no table to give.
    AAX_CEffectParameters base;
    // Without an override, the table overload is unimplemented, and that answer reaches the host.
    EXPECT_EQ (base.UpdatePageTable (7, 8, host.unknown(), table.asUnknown()), AAX_ERROR_UNIMPLEMENTED);
}
