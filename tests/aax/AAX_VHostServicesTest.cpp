/*
 * Tests the host services wrapper. Its services come from the host's component factory, not from
 * the host unknown itself. The tests check that the factory creates each version and is then
 * released. They check that a missing factory or host leaves only fixed results, and that a
 * factory returning nothing makes construction throw. They also check that installing the wrapper
 * carries library traces and assertion reports to the host.
 */
#include "AAX_VHostServices.h"

#include "AAX_Assert.h"
#include "AAX_Errors.h"
#include "FakeHostFixture.h"
#include "ForwardingTable.h"
#include "RecordingHostServices.h"

#include <memory>

namespace
{
using AAX_VHostServicesTest = FakeHostFixture;
using Row = Forwarding<AAX_VHostServices>;

// Rows are not in slot order. Trace, StackTrace and HandleAssertFailure use slots 4, 5 and 6 and
// need V1, V2 and V3.
const std::vector<Row>& hostServicesTable()
{
    // clang-format off
    static const std::vector<Row> table{
        {"HandleAssertFailure", IID_IAAXHostServicesV3, "host services", 6, AAX_ERROR_NULL_OBJECT,
         [] (auto& s) { return s.HandleAssertFailure ("file.cpp", 12, "x != 0", 1); }},
        {"Trace", IID_IAAXHostServicesV1, "host services", 4, AAX_ERROR_NULL_OBJECT,
         [] (auto& s) { return s.Trace (AAX_eTracePriority_Error, "line"); }},
        {"StackTrace", IID_IAAXHostServicesV2, "host services", 5, AAX_ERROR_UNIMPLEMENTED,
         [] (auto& s) { return s.StackTrace (AAX_eTracePriority_Error, AAX_eTracePriority_Notice, "line"); }}};
    // clang-format on

    return table;
}
} // namespace

TEST_F (AAX_VHostServicesTest, ForwardsEachOperationToItsHostSlotOrGivesItsFixedResult)
{
    const auto makeWrapper = [this] { return std::make_unique<AAX_VHostServices> (host.unknown()); };
    expectForwarding<AAX_VHostServices> (host, makeWrapper, hostServicesTable());
}

TEST_F (AAX_VHostServicesTest, HasTheFactoryCreateEachVersionAndReleasesTheFactory)
{
    AAX_VHostServices services (host.unknown());

    // Only the factory is queried on the host unknown. The service versions come from the
    // factory's creations, oldest first.
    EXPECT_EQ (host.queries, std::vector<std::string> { "host unknown: component factory" });
    EXPECT_EQ (host.factory.creations, (std::vector<std::string> { "host services: host services V1", "host services: host services V2",
                                                                   "host services: host services V3" }));
    // The factory's reference is gone once construction ends, while all three service versions
    // stay held.
    EXPECT_EQ (host.factory.references, 0);
    EXPECT_EQ (host.hostServices.references, 3);
}

TEST_F (AAX_VHostServicesTest, WithoutAFactoryEveryOperationGivesItsFixedResult)
{
    // Two profiles are tried: everything but the factory, and nothing at all.
    for (const auto& profile : { HostProfile::allVersions().without (IID_IACFComponentFactory), HostProfile::none() })
    {
        SCOPED_TRACE (profile.label);
        host.profile = profile;
        AAX_VHostServices services (host.unknown());
        expectAllAbsent (host, services, hostServicesTable());
    }

    AAX_VHostServices withoutHost (nullptr);
    expectAllAbsent (host, withoutHost, hostServicesTable());
    // Neither profile nor the null host made the factory create anything.
    EXPECT_TRUE (host.factory.creations.empty());
}

TEST_F (AAX_VHostServicesTest, FactoryThatDeliversNothingThrowsAPointerError)
{
    // The factory is offered but hands back nothing, so the test expects construction to throw an
    // acfResult.
    host.profile.factoryDeliversNothing = true;

    try
    {
        AAX_VHostServices services (host.unknown());
        // Reaching this line means construction returned normally, which counts as a failure.
        FAIL() << "expected a thrown acfResult";
    }
    catch (acfResult result)
    {
        EXPECT_EQ (result, static_cast<acfResult> (0x80000005));
    }

    // No creation was recorded.
    EXPECT_TRUE (host.factory.creations.empty());
}

TEST_F (AAX_VHostServicesTest, CarriesTheLibrarysTracesAndAssertionReportsToTheHost)
{
    AAX_VHostServices services (host.unknown());
    // For this scope, ScopedHostServices routes the library's global trace and assert helpers to
    // this wrapper.
    ScopedHostServices installed (services);

    // The format arguments are applied before the host sees the line, so the host receives the
    // expanded text.
    EXPECT_EQ (AAX_Trace (AAX_eTracePriority_Exception, "caught: %s (%d)", "AAX_ERROR_NULL_OBJECT", -20004), AAX_SUCCESS);
    EXPECT_EQ (AAX_HandleAssertFailure ("AAX_CParameter.cpp", 901, "0 < numSteps"), AAX_SUCCESS);

    ASSERT_EQ (host.hostServices.traceLines.size(), 1u);
    EXPECT_EQ (host.hostServices.traceLines[0].priority, AAX_eTracePriority_Exception);
    EXPECT_EQ (host.hostServices.traceLines[0].text, "caught: AAX_ERROR_NULL_OBJECT (-20004)");

    ASSERT_EQ (host.hostServices.assertReports.size(), 1u);
    EXPECT_EQ (host.hostServices.assertReports[0].file, "AAX_CParameter.cpp");
    EXPECT_EQ (host.hostServices.assertReports[0].line, 901);
    EXPECT_EQ (host.hostServices.assertReports[0].expression, "0 < numSteps");
    // The report arrives with flags 1, though AAX_HandleAssertFailure was called with none.
    EXPECT_EQ (host.hostServices.assertReports[0].flags, 1);
}
