/*
 * Tests the component-descriptor wrapper against a fake host, with a recorder for trace lines and
 * assertion reports installed for the fixture's lifetime. The forwarding table covers the
 * pass-through operations. The fixture builds its wrapper on a host without component descriptor
 * version 3, so AddProcessProc reads the property map and registers the native and TI procedures
 * one at a time, using a copy of the map from which the native buffer length has been removed.
 * Tests check which property ids a duplicate keeps, the identifier list written back, traces for
 * absent procedure values, assertion reports when the copy cannot be made or trimmed, early return
 * on host refusal, and teardown order.
 */
#include "AAX_VComponentDescriptor.h"

#include "AAX_Errors.h"
#include "AAX_IPropertyMap.h"
#include "FakeHostFixture.h"
#include "ForwardingTable.h"
#include "RecordingHostServices.h"

#include <memory>

namespace
{
using Row = Forwarding<AAX_VComponentDescriptor>;

constexpr std::intptr_t nullObject = AAX_ERROR_NULL_OBJECT;
constexpr std::intptr_t unimplemented = AAX_ERROR_UNIMPLEMENTED;
// Name the fake host gives the first component descriptor it creates; every row expects its call
// there.
constexpr const char* hostComponent = "component descriptor 1";

// AddSharedData needs version 2 and gives unimplemented when it is absent. AddProcessProc needs
// version 3. Every other row needs version 1 and gives the null-object error.
const std::vector<Row>& componentDescriptorTable()
{
    // clang-format off
    static const std::vector<Row> table{
        {"Clear", IID_IAAXComponentDescriptorV1, hostComponent, 3, nullObject, [] (auto& c) { return c.Clear(); }},
        {"AddAudioIn", IID_IAAXComponentDescriptorV1, hostComponent, 5, nullObject, [] (auto& c) { return c.AddAudioIn (0); }},
        {"AddAudioOut", IID_IAAXComponentDescriptorV1, hostComponent, 6, nullObject, [] (auto& c) { return c.AddAudioOut (1); }},
        {"AddAudioBufferLength", IID_IAAXComponentDescriptorV1, hostComponent, 7, nullObject, [] (auto& c) { return c.AddAudioBufferLength (2); }},
        {"AddSampleRate", IID_IAAXComponentDescriptorV1, hostComponent, 8, nullObject, [] (auto& c) { return c.AddSampleRate (3); }},
        {"AddClock", IID_IAAXComponentDescriptorV1, hostComponent, 9, nullObject, [] (auto& c) { return c.AddClock (4); }},
        {"AddSideChainIn", IID_IAAXComponentDescriptorV1, hostComponent, 10, nullObject, [] (auto& c) { return c.AddSideChainIn (5); }},
        {"AddAuxOutputStem", IID_IAAXComponentDescriptorV1, hostComponent, 11, nullObject, [] (auto& c) { return c.AddAuxOutputStem (6, AAX_eStemFormat_Stereo, "Aux"); }},
        {"AddMeters", IID_IAAXComponentDescriptorV1, hostComponent, 12, nullObject, [] (auto& c) { return c.AddMeters (7, nullptr, 0); }},
        {"AddMIDINode", IID_IAAXComponentDescriptorV1, hostComponent, 13, nullObject, [] (auto& c) { return c.AddMIDINode (8, AAX_eMIDINodeType_LocalInput, "MIDI", 0xFFFF); }},
        {"AddSharedData", IID_IAAXComponentDescriptorV2, hostComponent, 19, unimplemented, [] (auto& c) { return c.AddSharedData (9, 16); }},
        {"AddTemporaryData", IID_IAAXComponentDescriptorV1, hostComponent, 14, nullObject, [] (auto& c) { return c.AddTemporaryData (10, 16); }},
        {"AddPrivateData", IID_IAAXComponentDescriptorV1, hostComponent, 18, nullObject, [] (auto& c) { return c.AddPrivateData (11, 8); }},
        {"AddDataInPort", IID_IAAXComponentDescriptorV1, hostComponent, 15, nullObject, [] (auto& c) { return c.AddDataInPort (12, 4); }},
        {"AddReservedField", IID_IAAXComponentDescriptorV1, hostComponent, 4, nullObject, [] (auto& c) { return c.AddReservedField (13, 0); }},
        {"AddProcessProc_Native", IID_IAAXComponentDescriptorV1, hostComponent, 16, nullObject,
         [] (auto& c) { return c.AddProcessProc_Native (nullptr, nullptr, nullptr, nullptr, nullptr); }},
        {"AddProcessProc_TI", IID_IAAXComponentDescriptorV1, hostComponent, 17, nullObject,
         [] (auto& c) { return c.AddProcessProc_TI ("Porvisco.dpm", "process", nullptr, nullptr, nullptr, nullptr); }},
        {"AddProcessProc", IID_IAAXComponentDescriptorV3, hostComponent, 20, nullObject, [] (auto& c) { return c.AddProcessProc (nullptr, nullptr, 0); }}};
    // clang-format on

    return table;
}

// Only the address matters: it is stored in the map and expected back unchanged in the host's
// registration.
void AAX_CALLBACK processProcedure (void* const[], const void* const) {}

/** A component descriptor on a host without the all-at-once registration (component version 3),
    with a map that names a native procedure, and the host's traces and assertion reports. */
class AAX_VComponentDescriptorTest : public FakeHostFixture
{
protected:
    void SetUp() override
    {
        // The profile is set before the wrapper is built, so the wrapper lives on a host lacking
        // version 3 and AddProcessProc takes the one-at-a-time registration path.
        host.profile = HostProfile::allVersions().without (IID_IAAXComponentDescriptorV3);
        component = std::make_unique<AAX_VComponentDescriptor> (host.unknown());
        // The wrapper owns this map and deletes it when reset, so the raw pointer is invalid after
        // TearDown.
        properties = component->NewPropertyMap();
    }

    void TearDown() override
    {
        // Resetting first lets the wrapper give back its host interfaces before the base fixture's
        // teardown runs.
        component.reset();
        FakeHostFixture::TearDown();
    }

    // Gives the map a native plug-in id (an arbitrary value) and stores the procedure's address
    // where the registration reads it back.
    void nameNativeProcedure()
    {
        properties->AddProperty (AAX_eProperty_PlugInID_Native, 0x51445832);
        properties->AddPointerProperty (AAX_eProperty_NativeProcessProc, reinterpret_cast<const void*> (&processProcedure));
    }

    FakeComponentDescriptor& hostComponentDescriptor() { return *host.componentDescriptors[0]; }

    // Keeps only the messages, dropping each line's priority, so the tests can compare plain
    // strings.
    std::vector<std::string> traceTexts() const
    {
        std::vector<std::string> texts;

        for (const auto& line : services.traceLines)
            texts.push_back (line.message);

        return texts;
    }

    RecordingHostServices services;
    // Declared after services, so it is built after it and destroyed before it, and never refers
    // to a dead recorder.
    ScopedHostServices installed { services };
    std::unique_ptr<AAX_VComponentDescriptor> component;
    AAX_IPropertyMap* properties = nullptr;
};

constexpr const char* nativeProcMissing = "AAX_VComponentDescriptor: ManuallyAddProcessProcs() - no value found for AAX_eProperty_NativeProcessProc";
} // namespace

TEST (AAX_VComponentDescriptor, ForwardsEachOperationToItsHostSlotOrGivesItsFixedResult)
{
    const auto makeWrapper = [] (FakeHost& host) { return std::make_unique<AAX_VComponentDescriptor> (host.unknown()); };
    expectForwardingOnFreshHosts<AAX_VComponentDescriptor> (makeWrapper, componentDescriptorTable());
}

// Ids below 10 and above 401 are dropped by the copy, while pointer properties are carried over.
TEST_F (AAX_VComponentDescriptorTest, DuplicateCopiesTheProperties10To401WithTheirPointers)
{
    int procedure = 0;

    // Values are id times two: 9 gives 18, 10 gives 20, 200 gives 400, 401 gives 802 and 402 gives
    // 804. The copy keeps only {10:20, 200:400, 401:802}.
    for (const int32_t id : { 9, 10, 200, 401, 402 })
        properties->AddProperty (AAX_EProperty (id), id * 2);

    properties->AddPointerProperty (AAX_eProperty_NativeProcessProc, &procedure);

    auto* copy = component->DuplicatePropertyMap (properties);
    ASSERT_NE (copy, properties);

    // Map 0 is the fixture's map, so the duplicate is map 1.
    const auto& hostCopy = *host.propertyMaps[1];
    EXPECT_EQ (hostCopy.values, (std::map<int32_t, AAX_CPropertyValue> { { 10, 20 }, { 200, 400 }, { 401, 802 } }));
    EXPECT_EQ (hostCopy.pointers, (std::map<int32_t, const void*> { { 36, &procedure } }));

    // Without a source the copy is a new empty map.
    IACFUnknown* const emptyCopy = component->DuplicatePropertyMap (nullptr)->GetIUnknown();
    // A null source still creates a map (index 2), returned as its version-3 interface and holding
    // no values.
    EXPECT_EQ (emptyCopy, host.propertyMaps[2]->interfaceFor (IID_IAAXPropertyMapV3));
    EXPECT_TRUE (host.propertyMaps[2]->values.empty());
}

TEST_F (AAX_VComponentDescriptorTest, NativeProcedureIsRegisteredAndItsIdentifierListedWithAClosingZero)
{
    nameNativeProcedure();
    // 99 marks slots the call must not write; the third slot lies past the stated size of 2.
    AAX_CSelector identifiers[] { 99, 99, 99 };

    EXPECT_EQ (component->AddProcessProc (properties, identifiers, 2), AAX_SUCCESS);

    ASSERT_EQ (hostComponentDescriptor().processProcs.size(), 1u);
    EXPECT_EQ (hostComponentDescriptor().processProcs[0].procedure, &processProcedure);
    // With no buffer length in the map, the host receives the caller's map itself, not a copy.
    EXPECT_EQ (hostComponentDescriptor().processProcs[0].properties, properties->GetIUnknown());
    EXPECT_EQ (identifiers[0], 1u);
    EXPECT_EQ (identifiers[1], 0u);
    EXPECT_EQ (identifiers[2], 99u);
    // The native procedure was found, so nothing is traced.
    EXPECT_TRUE (services.traceLines.empty());
}

TEST_F (AAX_VComponentDescriptorTest, TooSmallAnArrayGetsNothingAfterTheProcedureIsRegistered)
{
    nameNativeProcedure();
    AAX_CSelector identifier = 99;

    // One identifier plus its closing zero needs two slots, so a size of 1 overflows. The
    // procedure is already registered by then, and the slot keeps 99.
    EXPECT_EQ (component->AddProcessProc (properties, &identifier, 1), AAX_ERROR_ARGUMENT_BUFFER_OVERFLOW);
    EXPECT_EQ (hostComponentDescriptor().processProcs.size(), 1u);
    EXPECT_EQ (identifier, 99u);

    // A null array with size zero asks for no identifiers and succeeds.
    EXPECT_EQ (component->AddProcessProc (properties, nullptr, 0), AAX_SUCCESS);
}

TEST_F (AAX_VComponentDescriptorTest, MissingProceduresAreTracedAndRegisteredAnyway)
{
    // No native id and no procedure values are set. The native lookup is still traced, and the TI
    // id leads to two more traces for its file name and procedure name.
    properties->AddProperty (AAX_eProperty_PlugInID_AudioSuite, 1);
    properties->AddProperty (AAX_eProperty_PlugInID_TI, 2);

    EXPECT_EQ (component->AddProcessProc (properties, nullptr, 0), AAX_SUCCESS);

    EXPECT_EQ (traceTexts(), (std::vector<std::string> { nativeProcMissing,
                                                         "AAX_VComponentDescriptor: ManuallyAddProcessProcs() - no value found for AAX_eProperty_TIDLLFileName",
                                                         "AAX_VComponentDescriptor: ManuallyAddProcessProcs() - no value found for AAX_eProperty_TIProcessProc" }));

    // The same priority value is used for each trace.
    for (const auto& line : services.traceLines)
        EXPECT_EQ (line.priority, 0x8000000);

    // Both registrations still happen; the TI one receives null names, which the fake logs as
    // (null).
    EXPECT_EQ (hostComponentDescriptor().log, (std::vector<std::string> { "AddProcessProc_Native", "AddProcessProc_TI (null) (null)" }));
}

TEST_F (AAX_VComponentDescriptorTest, NativeAndTIProceduresAreListedInThatOrder)
{
    nameNativeProcedure();
    properties->AddProperty (AAX_eProperty_PlugInID_TI, 2);
    properties->AddPointerProperty (AAX_eProperty_TIDLLFileName, "Porvisco.dpm");
    properties->AddPointerProperty (AAX_eProperty_TIProcessProc, "ProcessTI");
    AAX_CSelector identifiers[] { 99, 99, 99 };

    EXPECT_EQ (component->AddProcessProc (properties, identifiers, 3), AAX_SUCCESS);

    EXPECT_EQ (hostComponentDescriptor().log, (std::vector<std::string> { "AddProcessProc_Native", "AddProcessProc_TI Porvisco.dpm ProcessTI" }));
    // Identifiers come out in registration order, native before TI, followed by the closing zero.
    EXPECT_EQ (std::vector<AAX_CSelector> (identifiers, identifiers + 3), (std::vector<AAX_CSelector> { 1, 2, 0 }));
}

TEST_F (AAX_VComponentDescriptorTest, BufferLengthIsLeftOutOfTheRegisteredCopyOnly)
{
    nameNativeProcedure();
    properties->AddProperty (AAX_eProperty_NativeAudioBufferLength, 10);

    EXPECT_EQ (component->AddProcessProc (properties, nullptr, 0), AAX_SUCCESS);

    // Exactly two maps exist: the fixture's map and the trimmed copy that was registered.
    ASSERT_EQ (host.propertyMaps.size(), 2u);
    auto& copy = *host.propertyMaps[1];
    EXPECT_EQ (hostComponentDescriptor().processProcs[0].properties, copy.interfaceFor (IID_IAAXPropertyMapV3));
    EXPECT_EQ (copy.values.count (AAX_eProperty_NativeAudioBufferLength), 0u);
    EXPECT_EQ (copy.values.at (AAX_eProperty_PlugInID_Native), 0x51445832);
    // Only the registered copy loses the buffer length; the caller's map still has it, and no
    // assertion fires.
    EXPECT_EQ (host.propertyMaps[0]->values.count (AAX_eProperty_NativeAudioBufferLength), 1u);
    EXPECT_TRUE (services.assertReports.empty());
}

// Each case breaks the copy in a different way. Refusing the buffer length when the copy is filled
// makes the wrapper register the caller's map instead. Refusing its removal still registers the
// copy, with the length left in.
TEST_F (AAX_VComponentDescriptorTest, CopyThatCannotBeMadeOrTrimmedIsReportedAtItsFixedLine)
{
    struct Case
    {
        const char* what;
        std::function<void (FakePropertyMap&)> breakCopy;
        int32_t line;
        const char* expression;
        bool copyRegistered;
    };

    // clang-format off
    const std::vector<Case> cases{
        {"copy refuses the buffer length", [] (FakePropertyMap& m) { m.addPropertyResult = AAX_ERROR_INVALID_ARGUMENT; },
         100, "0 != gotPropertySuccess", false},
        {"copy keeps the buffer length", [] (FakePropertyMap& m) { m.removePropertyResult = AAX_ERROR_INVALID_ARGUMENT; },
         104, "AAX_SUCCESS == removeNativeAudioBufferLengthResult", true}};
    // clang-format on

    nameNativeProcedure();
    properties->AddProperty (AAX_eProperty_NativeAudioBufferLength, 10);

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        services.assertReports.clear();
        // Set before each call so the fault applies to the copy that this registration creates.
        host.prepareNewPropertyMap = c.breakCopy;

        // Either failure is reported through the assertion hook rather than returned, so the call
        // still succeeds.
        EXPECT_EQ (component->AddProcessProc (properties, nullptr, 0), AAX_SUCCESS);

        ASSERT_EQ (services.assertReports.size(), 1u);
        const auto& report = services.assertReports[0];
        // Matched as a substring, so any leading directories in the reported path are accepted.
        EXPECT_NE (report.file.find ("aax/Libs/AAXLibrary/source/AAX_VComponentDescriptor.cpp"), std::string::npos) << report.file;
        EXPECT_EQ (report.line, c.line);
        EXPECT_EQ (report.expression, c.expression);

        const auto* copy = host.propertyMaps.back()->interfaceFor (IID_IAAXPropertyMapV3);
        // The newest registration decides: the copy when only removal failed, otherwise the
        // caller's map.
        EXPECT_EQ (hostComponentDescriptor().processProcs.back().properties, c.copyRegistered ? copy : properties->GetIUnknown());
    }
}

TEST_F (AAX_VComponentDescriptorTest, RegistrationRefusedByTheHostIsReturnedAtOnce)
{
    nameNativeProcedure();
    properties->AddProperty (AAX_eProperty_PlugInID_TI, 2);
    hostComponentDescriptor().addProcessProcResult = AAX_ERROR_INVALID_ARGUMENT;

    EXPECT_EQ (component->AddProcessProc (properties, nullptr, 0), AAX_ERROR_INVALID_ARGUMENT);
    // The host's refusal of the native procedure is returned straight away, and the TI
    // registration is never attempted.
    EXPECT_EQ (hostComponentDescriptor().log, std::vector<std::string> { "AddProcessProc_Native" });
}

TEST_F (AAX_VComponentDescriptorTest, WithoutAMapOrAHostDescriptorNothingIsRegistered)
{
    // A null map is refused before any host call.
    EXPECT_EQ (component->AddProcessProc (nullptr, nullptr, 0), AAX_ERROR_NULL_OBJECT);

    host.profile = HostProfile::none();
    // A host offering no interfaces gives the wrapper nothing to forward to, so registration fails
    // with the null-object error.
    AAX_VComponentDescriptor withoutHost (host.unknown());
    EXPECT_EQ (withoutHost.AddProcessProc (properties, nullptr, 0), AAX_ERROR_NULL_OBJECT);
    // This is the fixture's descriptor; neither refused call reached it.
    EXPECT_TRUE (hostComponentDescriptor().log.empty());
}

TEST_F (AAX_VComponentDescriptorTest, DeletesItsMapsThenGivesBackTheNewestVersionFirst)
{
    host.releaseLog.clear();
    component.reset();

    // The map is deleted first, newest version first. Only versions 2 and 1 of the component
    // descriptor are given back because this fixture's host never offered version 3.
    EXPECT_EQ (host.releaseLog, (std::vector<std::string> { "description host", "property map 1 (property map V3)", "property map 1 (property map V2)",
                                                            "property map 1 (property map V1)", "component descriptor 1 (component descriptor V2)",
                                                            "component descriptor 1 (component descriptor V1)", "host unknown" }));
}
