/*
 * Tests the host processor delegate wrapper. A forwarding table pairs each call with the interface
 * version and slot it should reach, and with its fixed result when that interface is absent. A
 * version test shows the wrapper querying from V3 downward and stopping at the first version the
 * host offers. From then on it reaches only the slots that version covers. A delegate built from
 * null must give every fixed result.
 */
#include "AAX_VHostProcessorDelegate.h"

#include "AAX_Errors.h"
#include "FakeHostFixture.h"
#include "ForwardingTable.h"

#include <memory>

namespace
{
using AAX_VHostProcessorDelegateTest = FakeHostFixture;
using Row = Forwarding<AAX_VHostProcessorDelegate>;

// GetSideChainInputNum's result without an interface is 0 rather than an error code. ForceAnalyze
// needs V2 and ForceProcess needs V3.
const std::vector<Row>& processorDelegateTable()
{
    // clang-format off
    static const std::vector<Row> table{
        {"GetAudio", IID_IAAXHostProcessorDelegateV1, "processor delegate", 3, AAX_ERROR_NULL_OBJECT, [] (auto& d) { return d.GetAudio (nullptr, 0, 0, nullptr); }},
        {"GetSideChainInputNum", IID_IAAXHostProcessorDelegateV1, "processor delegate", 4, 0, [] (auto& d) { return d.GetSideChainInputNum(); }},
        {"ForceAnalyze", IID_IAAXHostProcessorDelegateV2, "processor delegate", 5, AAX_ERROR_UNIMPLEMENTED, [] (auto& d) { return d.ForceAnalyze(); }},
        {"ForceProcess", IID_IAAXHostProcessorDelegateV3, "processor delegate", 6, AAX_ERROR_UNIMPLEMENTED, [] (auto& d) { return d.ForceProcess(); }}};
    // clang-format on

    return table;
}

std::unique_ptr<AAX_VHostProcessorDelegate> delegateOf (FakeHost& host)
{
    return std::make_unique<AAX_VHostProcessorDelegate> (host.unknown());
}
} // namespace

TEST_F (AAX_VHostProcessorDelegateTest, ForwardsEachOperationToItsHostSlotOrGivesItsFixedResult)
{
    const auto makeWrapper = [this] { return delegateOf (host); };
    expectForwarding<AAX_VHostProcessorDelegate> (host, makeWrapper, processorDelegateTable());

    // With a null host, every row must give its fixed result.
    AAX_VHostProcessorDelegate withoutHost (nullptr);
    expectAllAbsent (host, withoutHost, processorDelegateTable());
}

TEST_F (AAX_VHostProcessorDelegateTest, NewestVersionServesTheOlderOnes)
{
    struct Case
    {
        acfIID offered;
        std::vector<std::string> queries;
        int references;
        std::vector<int> reachableSlots;
    };

    // Each case gives the one version offered, the queries expected in order, the references held,
    // and the reachable slots. For V2, V3 is asked first and V2 is found. That leaves 2 references
    // and slots 3 to 5.
    const std::vector<Case> cases {
        { IID_IAAXHostProcessorDelegateV3, { "host unknown: processor delegate V3" }, 3, { 3, 4, 5, 6 } },
        { IID_IAAXHostProcessorDelegateV2, { "host unknown: processor delegate V3", "host unknown: processor delegate V2" }, 2, { 3, 4, 5 } },
        { IID_IAAXHostProcessorDelegateV1,
          { "host unknown: processor delegate V3", "host unknown: processor delegate V2", "host unknown: processor delegate V1" },
          1,
          { 3, 4 } }
    };

    for (const auto& testCase : cases)
    {
        host.profile = HostProfile::only ({ testCase.offered });
        SCOPED_TRACE (host.profile.label);
        // Queries are cleared per case so the check sees only this delegate's construction.
        host.queries.clear();

        const auto delegate = delegateOf (host);

        EXPECT_EQ (host.queries, testCase.queries);
        EXPECT_EQ (host.processorDelegate.references, testCase.references);

        // Every operation is called once, but the expected log lists only reachable slots, so
        // calls beyond the found version must not reach the host.
        host.calls.clear();
        delegate->GetAudio (nullptr, 0, 0, nullptr);
        delegate->GetSideChainInputNum();
        delegate->ForceAnalyze();
        delegate->ForceProcess();

        std::vector<HostCall> expected;

        for (const int slot : testCase.reachableSlots)
            expected.push_back ({ "processor delegate", slot });

        EXPECT_EQ (host.calls, expected);
    }
}
