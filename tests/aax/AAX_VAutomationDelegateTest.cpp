/*
 * Tests AAX_VAutomationDelegate, which forwards automation calls to interfaces it queries from the
 * host unknown at construction. One table lists each operation with its host interface and slot,
 * and the result expected when that interface is missing; the ForwardingTable helpers run it
 * across host profiles and against a null host. The remaining tests follow the name-change
 * notice's identifier checks and the order in which gestures and value requests reach the fake
 * host.
 */
#include "AAX_VAutomationDelegate.h"

#include "AAX_Enums.h"
#include "AAX_Errors.h"
#include "FakeHostFixture.h"
#include "ForwardingTable.h"

#include <cstring>
#include <memory>
#include <string>

namespace
{
using AAX_VAutomationDelegateTest = FakeHostFixture;
using Row = Forwarding<AAX_VAutomationDelegate>;
using Event = FakeAutomationDelegate::Event;

// The seven automation V1 rows use slots 3 to 9 and expect AAX_ERROR_NULL_OBJECT without their
// interface. The name-change row uses slot 20 of controller V2 and expects AAX_ERROR_UNIMPLEMENTED
// instead.
const std::vector<Row>& automationTable()
{
    // clang-format off
    static const std::vector<Row> table{
        {"RegisterParameter", IID_IAAXAutomationDelegateV1, "automation", 3, AAX_ERROR_NULL_OBJECT, [] (auto& a) { return a.RegisterParameter ("gain"); }},
        {"UnregisterParameter", IID_IAAXAutomationDelegateV1, "automation", 4, AAX_ERROR_NULL_OBJECT, [] (auto& a) { return a.UnregisterParameter ("gain"); }},
        {"PostSetValueRequest", IID_IAAXAutomationDelegateV1, "automation", 5, AAX_ERROR_NULL_OBJECT, [] (auto& a) { return a.PostSetValueRequest ("gain", 0.5); }},
        {"PostCurrentValue", IID_IAAXAutomationDelegateV1, "automation", 6, AAX_ERROR_NULL_OBJECT, [] (auto& a) { return a.PostCurrentValue ("gain", 0.5); }},
        {"PostTouchRequest", IID_IAAXAutomationDelegateV1, "automation", 7, AAX_ERROR_NULL_OBJECT, [] (auto& a) { return a.PostTouchRequest ("gain"); }},
        {"PostReleaseRequest", IID_IAAXAutomationDelegateV1, "automation", 8, AAX_ERROR_NULL_OBJECT, [] (auto& a) { return a.PostReleaseRequest ("gain"); }},
        {"GetTouchState", IID_IAAXAutomationDelegateV1, "automation", 9, AAX_ERROR_NULL_OBJECT, [] (auto& a) { return a.GetTouchState ("gain", nullptr); }},
        {"ParameterNameChanged", IID_IAAXControllerV2, "controller", 20, AAX_ERROR_UNIMPLEMENTED, [] (auto& a) { return a.ParameterNameChanged ("gain"); }}};
    // clang-format on

    return table;
}

std::unique_ptr<AAX_VAutomationDelegate> automationOf (FakeHost& host)
{
    return std::make_unique<AAX_VAutomationDelegate> (host.unknown());
}
} // namespace

TEST_F (AAX_VAutomationDelegateTest, ForwardsEachOperationToItsHostSlotOrGivesItsFixedResult)
{
    auto profiles = standardProfiles();
    // Besides the standard profiles, one offers automation V1 with only controller V1, and one
    // offers only controller V2. This tries each side while the other is missing.
    profiles.push_back (HostProfile::only ({ IID_IAAXAutomationDelegateV1, IID_IAAXControllerV1 }));
    profiles.push_back (HostProfile::only ({ IID_IAAXControllerV2 }));

    const auto makeWrapper = [this] { return automationOf (host); };
    expectForwarding<AAX_VAutomationDelegate> (host, makeWrapper, automationTable(), profiles);
}

TEST_F (AAX_VAutomationDelegateTest, NullHostUnknownGivesEveryFixedResult)
{
    // With a null host unknown nothing can be queried, so every row gives its fixed result.
    AAX_VAutomationDelegate automation (nullptr);
    expectAllAbsent (host, automation, automationTable());
}

TEST_F (AAX_VAutomationDelegateTest, QueriesTheAutomationThenTheControllerVersionTwo)
{
    // Construction alone makes the queries, automation V1 first and then controller V2; the
    // wrapper is discarded at once.
    automationOf (host);

    EXPECT_EQ (host.queries, (std::vector<std::string> { "host unknown: automation V1", "host unknown: controller V2" }));
}

TEST_F (AAX_VAutomationDelegateTest, NameChangeNoticeCarriesTheIdentifierWithItsNul)
{
    struct Case
    {
        std::string identifier;
        AAX_Result expected;
    };

    // The 31-byte identifier plus its NUL fills 32 bytes, the most the next test allows.
    // "ts9DriveKnob" has 12 bytes, so its notice carries 13. The empty identifier is refused.
    const std::vector<Case> cases {
        { "ts9DriveKnob", AAX_SUCCESS },
        { "a", AAX_SUCCESS },
        { std::string (31, 'x'), AAX_SUCCESS },
        { "", AAX_ERROR_INVALID_PARAMETER_ID }
    };

    const auto automation = automationOf (host);

    for (const auto& testCase : cases)
    {
        SCOPED_TRACE ("identifier of " + std::to_string (testCase.identifier.size()) + " bytes");
        // Cleared for each case, so each check sees only that call's notice.
        host.controller.notifications.clear();

        EXPECT_EQ (automation->ParameterNameChanged (testCase.identifier.c_str()), testCase.expected);

        if (testCase.expected != AAX_SUCCESS)
        {
            // A refused identifier sends no notice at all.
            EXPECT_TRUE (host.controller.notifications.empty());
            continue;
        }

        ASSERT_EQ (host.controller.notifications.size(), 1u);
        const auto& notice = host.controller.notifications[0];
        // The notice type is the same fixed value for every identifier.
        EXPECT_EQ (notice.type, 0x4158706Eu);
        EXPECT_EQ (notice.bytes.size(), testCase.identifier.size() + 1);
        // The bytes are the identifier followed by its terminating NUL, compared as one string.
        EXPECT_EQ (std::string (notice.bytes.begin(), notice.bytes.end()), testCase.identifier + '\0');
    }
}

TEST_F (AAX_VAutomationDelegateTest, NameChangeNoticeRefusesIdentifiersWithoutANulInTheirFirst32Bytes)
{
    // 32 bytes with no NUL, then bytes the check must never read as part of the identifier.
    char unterminated[40];
    std::memset (unterminated, 'x', sizeof (unterminated));
    // The only NUL sits at index 39, past the first 32 bytes, so the identifier is refused instead
    // of being read up to that point.
    unterminated[39] = '\0';

    const auto automation = automationOf (host);

    EXPECT_EQ (automation->ParameterNameChanged (unterminated), AAX_ERROR_INVALID_PARAMETER_ID);
    // A null identifier is refused with the same result.
    EXPECT_EQ (automation->ParameterNameChanged (nullptr), AAX_ERROR_INVALID_PARAMETER_ID);
    EXPECT_TRUE (host.controller.notifications.empty());
}

TEST_F (AAX_VAutomationDelegateTest, NameChangeNoticeNeedsControllerVersionTwoBeforeAnythingElse)
{
    host.profile = HostProfile::allVersions().without (IID_IAAXControllerV2);
    const auto automation = automationOf (host);

    // The missing interface is checked first: even the empty identifier, refused as invalid when
    // controller V2 is present, gives AAX_ERROR_UNIMPLEMENTED here.
    EXPECT_EQ (automation->ParameterNameChanged (""), AAX_ERROR_UNIMPLEMENTED);
    EXPECT_EQ (automation->ParameterNameChanged ("ts9DriveKnob"), AAX_ERROR_UNIMPLEMENTED);
    EXPECT_TRUE (host.controller.notifications.empty());
}

TEST_F (AAX_VAutomationDelegateTest, PassesAGestureThroughInOrder)
{
    const auto automation = automationOf (host);
    // Starts at 0, so reading 1 afterwards proves that GetTouchState wrote the host's touch state.
    AAX_CBoolean touched = 0;

    automation->RegisterParameter ("ts9DriveKnob");
    automation->PostTouchRequest ("ts9DriveKnob");
    automation->GetTouchState ("ts9DriveKnob", &touched);
    automation->PostSetValueRequest ("ts9DriveKnob", 0.25);
    automation->PostCurrentValue ("ts9DriveKnob", 0.25);
    automation->PostReleaseRequest ("ts9DriveKnob");
    automation->UnregisterParameter ("ts9DriveKnob");

    EXPECT_EQ (touched, 1);
    // Seven calls give six events: GetTouchState records none, and calls without a value record
    // 0.0.
    EXPECT_EQ (host.automation.events, (std::vector<Event> { { "register", "ts9DriveKnob", 0.0 },
                                                             { "touch", "ts9DriveKnob", 0.0 },
                                                             { "set", "ts9DriveKnob", 0.25 },
                                                             { "current", "ts9DriveKnob", 0.25 },
                                                             { "release", "ts9DriveKnob", 0.0 },
                                                             { "unregister", "ts9DriveKnob", 0.0 } }));
}

TEST_F (AAX_VAutomationDelegateTest, HostConfirmsValueRequestsAtOnceOrLater)
{
    std::vector<std::pair<std::string, double>> confirmed;
    // With the default confirmation the host answers at once, so the first request is recorded
    // before the next line checks it.
    host.automation.confirmTo = [&confirmed] (AAX_CParamID identifier, double value) { confirmed.emplace_back (identifier, value); };
    const auto automation = automationOf (host);

    automation->PostSetValueRequest ("inputGain", 0.1);
    EXPECT_EQ (confirmed, (std::vector<std::pair<std::string, double>> { { "inputGain", 0.1 } }));

    // Once switched to later, requests queue, and the count stays at 1 until the host confirms
    // them.
    host.automation.confirmation = FakeAutomationDelegate::Confirmation::later;
    automation->PostSetValueRequest ("inputGain", 0.2);
    automation->PostSetValueRequest ("outputGain", 0.3);
    EXPECT_EQ (confirmed.size(), 1u);

    // Pending requests are confirmed in the order they were posted, and the queue is then emptied.
    host.automation.confirmPendingRequests();
    EXPECT_EQ (confirmed, (std::vector<std::pair<std::string, double>> { { "inputGain", 0.1 }, { "inputGain", 0.2 }, { "outputGain", 0.3 } }));
    EXPECT_TRUE (host.automation.pendingRequests.empty());
}
