/*
 * Tests the controller wrapper, through which a plug-in asks the host for sample rate, stem
 * formats, latency, meters, MIDI, notifications and page-table copies. The forwarding table is
 * checked on the standard host profiles plus one offering only controller version 1. It is also
 * checked with a null host unknown, where each operation must give its fixed result. Other tests
 * check the order of interface queries during construction and values passed in both directions.
 * They also cover the page-table copy operations, which take an empty table from the host's
 * component factory, hand it to the page-table controller, then wrap it on success or release it
 * on failure.
 */
#include "AAX_VController.h"

#include "AAX_Errors.h"
#include "AAX_IPageTable.h"
#include "FakeHostFixture.h"
#include "FakeHostString.h"
#include "ForwardingTable.h"

#include <memory>

namespace
{
using AAX_VControllerTest = FakeHostFixture;
using Row = Forwarding<AAX_VController>;

constexpr std::intptr_t nullObject = AAX_ERROR_NULL_OBJECT;
constexpr std::intptr_t unimplemented = AAX_ERROR_UNIMPLEMENTED;

// Version-1 operations give the null-object error without their interface, later versions give
// unimplemented. Both SendNotification overloads reach the same host slot.
const std::vector<Row>& controllerTable()
{
    // Static so the GetCurrentAutomationTimestamp row can pass a real output without capturing
    // anything. That row needs one because the wrapper writes zero into it when version 2 is
    // absent.
    static int64_t timestamp = 0;

    // clang-format off
    static const std::vector<Row> table{
        {"GetEffectID", IID_IAAXControllerV1, "controller", 3, nullObject, [] (auto& c) { return c.GetEffectID (nullptr); }},
        {"GetSampleRate", IID_IAAXControllerV1, "controller", 4, nullObject, [] (auto& c) { return c.GetSampleRate (nullptr); }},
        {"GetInputStemFormat", IID_IAAXControllerV1, "controller", 5, nullObject, [] (auto& c) { return c.GetInputStemFormat (nullptr); }},
        {"GetOutputStemFormat", IID_IAAXControllerV1, "controller", 6, nullObject, [] (auto& c) { return c.GetOutputStemFormat (nullptr); }},
        {"GetSignalLatency", IID_IAAXControllerV1, "controller", 7, nullObject, [] (auto& c) { return c.GetSignalLatency (nullptr); }},
        {"GetCycleCount", IID_IAAXControllerV1, "controller", 8, nullObject, [] (auto& c) { return c.GetCycleCount (AAX_EProperty{}, nullptr); }},
        {"GetTODLocation", IID_IAAXControllerV1, "controller", 9, nullObject, [] (auto& c) { return c.GetTODLocation (nullptr); }},
        {"SetSignalLatency", IID_IAAXControllerV1, "controller", 10, nullObject, [] (auto& c) { return c.SetSignalLatency (64); }},
        {"SetCycleCount", IID_IAAXControllerV1, "controller", 11, nullObject, [] (auto& c) { return c.SetCycleCount (nullptr, nullptr, 0); }},
        {"PostPacket", IID_IAAXControllerV1, "controller", 12, nullObject, [] (auto& c) { return c.PostPacket (0, nullptr, 0); }},
        {"SendNotification (type)", IID_IAAXControllerV2, "controller", 20, unimplemented, [] (auto& c) { return c.SendNotification (AAX_eNotificationEvent_TrackNameChanged); }},
        {"SendNotification (type, data, size)", IID_IAAXControllerV2, "controller", 20, unimplemented, [] (auto& c) { return c.SendNotification (AAX_eNotificationEvent_TrackNameChanged, nullptr, 0); }},
        {"GetCurrentMeterValue", IID_IAAXControllerV1, "controller", 13, nullObject, [] (auto& c) { return c.GetCurrentMeterValue (0, nullptr); }},
        {"GetMeterPeakValue", IID_IAAXControllerV1, "controller", 14, nullObject, [] (auto& c) { return c.GetMeterPeakValue (0, nullptr); }},
        {"ClearMeterPeakValue", IID_IAAXControllerV1, "controller", 15, nullObject, [] (auto& c) { return c.ClearMeterPeakValue (0); }},
        {"GetMeterCount", IID_IAAXControllerV1, "controller", 18, nullObject, [] (auto& c) { return c.GetMeterCount (nullptr); }},
        {"GetMeterClipped", IID_IAAXControllerV1, "controller", 16, nullObject, [] (auto& c) { return c.GetMeterClipped (0, nullptr); }},
        {"ClearMeterClipped", IID_IAAXControllerV1, "controller", 17, nullObject, [] (auto& c) { return c.ClearMeterClipped (0); }},
        {"GetNextMIDIPacket", IID_IAAXControllerV1, "controller", 19, nullObject, [] (auto& c) { return c.GetNextMIDIPacket (nullptr, nullptr); }},
        {"GetHybridSignalLatency", IID_IAAXControllerV2, "controller", 21, unimplemented, [] (auto& c) { return c.GetHybridSignalLatency (nullptr); }},
        {"GetCurrentAutomationTimestamp", IID_IAAXControllerV2, "controller", 22, unimplemented, [] (auto& c) { return c.GetCurrentAutomationTimestamp (&timestamp); }},
        {"GetHostName", IID_IAAXControllerV2, "controller", 23, unimplemented, [] (auto& c) { return c.GetHostName (nullptr); }},
        {"GetPlugInTargetPlatform", IID_IAAXControllerV3, "controller", 24, unimplemented, [] (auto& c) { return c.GetPlugInTargetPlatform (nullptr); }},
        {"GetIsAudioSuite", IID_IAAXControllerV3, "controller", 25, unimplemented, [] (auto& c) { return c.GetIsAudioSuite (nullptr); }},
        {"GetMaxBufferLength", IID_IAAXControllerV4, "controller", 26, unimplemented, [] (auto& c) { return c.GetMaxBufferLength (nullptr); }},
        {"GetHostLanguage", IID_IAAXControllerV5, "controller", 28, unimplemented, [] (auto& c) { return c.GetHostLanguage (nullptr); }},
        {"GetHostTimeInfo", IID_IAAXControllerV5, "controller", 27, unimplemented, [] (auto& c) { return c.GetHostTimeInfo (nullptr); }}};
    // clang-format on

    return table;
}

/** A page-table copy operation, the page-table-controller version it needs, the host slot it
    reaches and the arguments that must arrive there. */
struct TableCopyCase
{
    // Label used in SCOPED_TRACE and failure messages.
    const char* operation;
    // The page-table controller version the operation needs; a profile lacking it must make the
    // call return null without asking anyone.
    acfIID needs;
    int hostSlot;
    // The argument text the fake controller records, compared as a string.
    const char* arguments;
    // Takes a const controller because the copy operations are const members.
    std::function<AAX_IPageTable*(const AAX_VController&)> call;
};

// The two effect and layout copies need version 1 and reach slots 3 and 4. The two file-based
// copies need version 2 and reach slots 5 and 6.
const std::vector<TableCopyCase>& tableCopyCases()
{
    // clang-format off
    static const std::vector<TableCopyCase> cases{
        {"CreateTableCopyForEffect", IID_IAAXPageTableControllerV1, 3, "11 12 13 14 15",
         [] (const AAX_VController& c) { return c.CreateTableCopyForEffect (11, 12, 13, 14, 15); }},
        {"CreateTableCopyForLayout", IID_IAAXPageTableControllerV1, 4, "effect layout 14 15",
         [] (const AAX_VController& c) { return c.CreateTableCopyForLayout ("effect", "layout", 14, 15); }},
        {"CreateTableCopyForEffectFromFile", IID_IAAXPageTableControllerV2, 5, "file 11 12 13 14 15",
         [] (const AAX_VController& c) { return c.CreateTableCopyForEffectFromFile ("file", 11, 12, 13, 14, 15); }},
        {"CreateTableCopyForLayoutFromFile", IID_IAAXPageTableControllerV2, 6, "file layout 14 15",
         [] (const AAX_VController& c) { return c.CreateTableCopyForLayoutFromFile ("file", "layout", 14, 15); }}};
    // clang-format on

    return cases;
}

std::unique_ptr<AAX_VController> controllerOf (FakeHost& host)
{
    return std::make_unique<AAX_VController> (host.unknown());
}
} // namespace

TEST_F (AAX_VControllerTest, ForwardsEachOperationToItsHostSlotOrGivesItsFixedResult)
{
    const auto controllerVersionOneOnly = HostProfile::only ({ IID_IAAXControllerV1 });

    auto profiles = standardProfiles();
    // The version-1-only profile makes every version-2 to version-5 row give its fixed result.
    profiles.push_back (controllerVersionOneOnly);

    // Captures the fixture so each wrapper is built from the fixture's host under whichever
    // profile expectForwarding is checking.
    const auto makeWrapper = [this] { return controllerOf (host); };
    expectForwarding<AAX_VController> (host, makeWrapper, controllerTable(), profiles);
}

TEST_F (AAX_VControllerTest, NullHostUnknownGivesEveryFixedResult)
{
    // Built with no host at all; each operation and each table copy must still return without
    // reaching anything.
    AAX_VController controller (nullptr);

    expectAllAbsent (host, controller, controllerTable());

    for (const auto& copy : tableCopyCases())
        EXPECT_EQ (copy.call (controller), nullptr) << copy.operation;
}

TEST_F (AAX_VControllerTest, QueriesEveryVersionInOrderAndTheFactoryLast)
{
    {
        // Only construction and destruction run, so the log records exactly the queries the
        // constructor makes.
        AAX_VController controller (host.unknown());
    }

    // The queries go from controller versions 1 to 5, then page-table controller versions 1 and 2,
    // with the component factory last.
    EXPECT_EQ (host.queries, (std::vector<std::string> { "host unknown: controller V1", "host unknown: controller V2", "host unknown: controller V3",
                                                         "host unknown: controller V4", "host unknown: controller V5",
                                                         "host unknown: page-table controller V1", "host unknown: page-table controller V2",
                                                         "host unknown: component factory" }));
}

TEST_F (AAX_VControllerTest, AutomationTimestampIsZeroWithoutVersionTwo)
{
    host.profile = HostProfile::only ({ IID_IAAXControllerV1 });
    AAX_VController controller (host.unknown());

    int64_t timestamp = 12345;
    // Without version 2 the wrapper zeroes the caller's timestamp before reporting unimplemented,
    // and it accepts a null pointer too.
    EXPECT_EQ (controller.GetCurrentAutomationTimestamp (&timestamp), AAX_ERROR_UNIMPLEMENTED);
    EXPECT_EQ (timestamp, 0);
    EXPECT_EQ (controller.GetCurrentAutomationTimestamp (nullptr), AAX_ERROR_UNIMPLEMENTED);
}

TEST_F (AAX_VControllerTest, ReportsWhatTheHostReports)
{
    host.controller.sampleRate = 96000.0;
    host.controller.inputStemFormat = AAX_eStemFormat_Mono;
    host.controller.automationTimestamp = 777;
    host.controller.isAudioSuite = 1;
    AAX_VController controller (host.unknown());

    AAX_CSampleRate sampleRate = 0.0;
    // Seeded with a value unlike any the host sets, so the checks prove the wrapper wrote both
    // outputs.
    auto inputFormat = static_cast<AAX_EStemFormat> (0xFF9C0000);
    auto outputFormat = static_cast<AAX_EStemFormat> (0xFF9C0000);
    int64_t timestamp = 0;
    AAX_CBoolean isAudioSuite = 0;
    FakeHostString effectID;
    FakeHostString hostName;

    EXPECT_EQ (controller.GetSampleRate (&sampleRate), AAX_SUCCESS);
    EXPECT_EQ (controller.GetInputStemFormat (&inputFormat), AAX_SUCCESS);
    EXPECT_EQ (controller.GetOutputStemFormat (&outputFormat), AAX_SUCCESS);
    EXPECT_EQ (controller.GetCurrentAutomationTimestamp (&timestamp), AAX_SUCCESS);
    EXPECT_EQ (controller.GetIsAudioSuite (&isAudioSuite), AAX_SUCCESS);
    EXPECT_EQ (controller.GetEffectID (&effectID), AAX_SUCCESS);
    EXPECT_EQ (controller.GetHostName (&hostName), AAX_SUCCESS);

    EXPECT_EQ (sampleRate, 96000.0);
    EXPECT_EQ (inputFormat, AAX_eStemFormat_Mono);
    // The fake's output format was left unchanged, so stereo comes back.
    EXPECT_EQ (outputFormat, AAX_eStemFormat_Stereo);
    EXPECT_EQ (timestamp, 777);
    EXPECT_EQ (isAudioSuite, 1);
    EXPECT_EQ (effectID.text, host.controller.effectID);
    EXPECT_EQ (hostName.text, host.controller.hostName);
}

TEST_F (AAX_VControllerTest, PassesLatencyPacketsAndNotificationsThrough)
{
    AAX_VController controller (host.unknown());
    const uint8_t payload[] = { 1, 2, 3, 4, 5 };

    EXPECT_EQ (controller.SetSignalLatency (256), AAX_SUCCESS);
    EXPECT_EQ (controller.PostPacket (7, payload, 3), AAX_SUCCESS);
    EXPECT_EQ (controller.SendNotification (AAX_eNotificationEvent_TrackNameChanged), AAX_SUCCESS);
    EXPECT_EQ (controller.SendNotification (AAX_eNotificationEvent_ASPreviewState, payload, 5), AAX_SUCCESS);

    EXPECT_EQ (host.controller.latencyRequests, std::vector<int32_t> { 256 });
    ASSERT_EQ (host.controller.packets.size(), 1u);
    EXPECT_EQ (host.controller.packets[0].port, 7u);
    // Only the stated size of 3 bytes is passed, not the whole 5-byte payload.
    EXPECT_EQ (host.controller.packets[0].bytes, (std::vector<uint8_t> { 1, 2, 3 }));

    ASSERT_EQ (host.controller.notifications.size(), 2u);
    EXPECT_EQ (host.controller.notifications[0].type, AAX_eNotificationEvent_TrackNameChanged);
    // The one-argument overload reaches the host with null data and no bytes.
    EXPECT_TRUE (host.controller.notifications[0].dataWasNull);
    EXPECT_TRUE (host.controller.notifications[0].bytes.empty());
    EXPECT_EQ (host.controller.notifications[1].type, AAX_eNotificationEvent_ASPreviewState);
    EXPECT_EQ (host.controller.notifications[1].bytes, (std::vector<uint8_t> { 1, 2, 3, 4, 5 }));
}

TEST_F (AAX_VControllerTest, PostPacketGivesTheHostsFailure)
{
    host.controller.postPacketResult = AAX_ERROR_POST_PACKET_FAILED;
    AAX_VController controller (host.unknown());
    const float value = 0.5f;

    // The host's failure code is returned unchanged, and the fake records no refused packet.
    EXPECT_EQ (controller.PostPacket (1, &value, sizeof (value)), AAX_ERROR_POST_PACKET_FAILED);
    EXPECT_TRUE (host.controller.packets.empty());
}

TEST_F (AAX_VControllerTest, TableCopyLandsInAnEmptyTableFromTheFactoryAndIsWrapped)
{
    AAX_VController controller (host.unknown());

    for (const auto& copyCase : tableCopyCases())
    {
        SCOPED_TRACE (copyCase.operation);
        // Cleared per case so each check sees only this operation's copy and creation.
        host.controller.tableCopies.clear();
        host.factory.creations.clear();

        // The unique_ptr owns the wrapper, so the table is released at the end of each pass.
        const std::unique_ptr<AAX_IPageTable> copy (copyCase.call (controller));

        // Each copy operation first asks the factory for an empty version-2 page table.
        EXPECT_EQ (host.factory.creations, std::vector<std::string> { "page table: page table V2" });
        ASSERT_EQ (host.controller.tableCopies.size(), 1u);
        EXPECT_EQ (host.controller.tableCopies[0].slot, copyCase.hostSlot);
        EXPECT_EQ (host.controller.tableCopies[0].arguments, copyCase.arguments);

        FakePageTable& table = *host.pageTables.back();
        // The double cast selects the unknown of the table's version-2 base, the exact pointer the
        // wrapper should pass.
        EXPECT_EQ (host.controller.tableCopies[0].pageTable, static_cast<IACFUnknown*> (static_cast<AAX_IACFPageTable_V2*> (&table)));

        // The wrapper alone holds the table now: both versions.
        ASSERT_NE (copy, nullptr);
        EXPECT_EQ (table.references, 2);

        host.calls.clear();
        EXPECT_EQ (copy->SetParameterName ("id", "name", 4), AAX_SUCCESS);
        // Calls on the returned wrapper reach the fake table itself, here at slot 19.
        EXPECT_EQ (host.calls, (std::vector<HostCall> { { table.name, 19 } }));
    }
}

TEST_F (AAX_VControllerTest, FailedTableCopyReleasesTheTableAndGivesNull)
{
    host.controller.copyTableResult = AAX_ERROR_NULL_OBJECT;
    AAX_VController controller (host.unknown());

    for (const auto& copyCase : tableCopyCases())
    {
        SCOPED_TRACE (copyCase.operation);
        EXPECT_EQ (copyCase.call (controller), nullptr);
        // A refused copy leaves the newly created table with no references and returns null.
        EXPECT_EQ (host.pageTables.back()->references, 0);
    }
}

TEST_F (AAX_VControllerTest, TableCopyWithoutItsControllerVersionAsksNobody)
{
    // The first profile lacks both page-table controller versions, and the second lacks only
    // version 2.
    for (const auto& profile : { HostProfile::allVersions().without (IID_IAAXPageTableControllerV1).without (IID_IAAXPageTableControllerV2),
                                 HostProfile::allVersions().without (IID_IAAXPageTableControllerV2) })
    {
        SCOPED_TRACE (profile.label);
        host.profile = profile;
        host.controller.tableCopies.clear();
        AAX_VController controller (host.unknown());

        for (const auto& copyCase : tableCopyCases())
        {
            // Operations the profile can serve are skipped; only the unserved ones are checked.
            if (profile.offers (copyCase.needs))
                continue;

            host.factory.creations.clear();
            EXPECT_EQ (copyCase.call (controller), nullptr) << copyCase.operation;
            EXPECT_TRUE (host.factory.creations.empty()) << copyCase.operation;
        }

        // No host copy request is recorded for any skipped operation.
        EXPECT_TRUE (host.controller.tableCopies.empty());
    }
}

TEST_F (AAX_VControllerTest, TableCopyWithoutAFactoryStillAsksTheHostWithNoTable)
{
    for (auto profile : { HostProfile::allVersions().without (IID_IACFComponentFactory), HostProfile::allVersions() })
    {
        // Set only on the profile that still offers the factory. Both ways of getting no table, no
        // factory or an empty delivery, are then covered.
        profile.factoryDeliversNothing = profile.offers (IID_IACFComponentFactory);
        SCOPED_TRACE (profile.label + (profile.factoryDeliversNothing ? ", factory delivers nothing" : ""));
        host.profile = profile;
        host.controller.tableCopies.clear();

        AAX_VController controller (host.unknown());

        EXPECT_EQ (controller.CreateTableCopyForEffect (1, 2, 3, 4, 5), nullptr);
        ASSERT_EQ (host.controller.tableCopies.size(), 1u);
        // The host is still asked, with a null table, and the wrapper returns null.
        EXPECT_EQ (host.controller.tableCopies[0].pageTable, nullptr);
    }
}
