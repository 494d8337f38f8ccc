/*
 * Checks the order in which each host-interface wrapper gives back its references when destroyed.
 * Each case builds the wrapper on a fresh fake host and clears the release log, so only the
 * destructor's releases count. It then destroys the wrapper, compares the log with the expected
 * sequence (newest version first) and checks that the ledger is balanced. The processor delegate
 * is checked on the fixture's host, whose TearDown checks the ledger.
 */
#include "AAX_VAutomationDelegate.h"
#include "AAX_VController.h"
#include "AAX_VHostProcessorDelegate.h"
#include "AAX_VHostServices.h"
#include "AAX_VPageTable.h"
#include "AAX_VTransport.h"
#include "FakeHostFixture.h"

#include <functional>
#include <memory>

// Each version of a host interface is a pointer of its own in the fake host, so the order in
// which a wrapper gives its references back shows: the newest version first.

namespace
{
using HostInterfaceReleaseOrderTest = FakeHostFixture;

// One wrapper to check: its name for the trace, how to build it on a host, and the releases its
// destructor must make, in order.
struct Case
{
    const char* wrapper;
    // Returns shared_ptr<void> so that wrappers of different types share one table; the deleter
    // set up by make_shared still runs the wrapper's own destructor.
    std::function<std::shared_ptr<void> (FakeHost&)> make;
    std::vector<std::string> releases;
};
} // namespace

TEST_F (HostInterfaceReleaseOrderTest, EveryWrapperReleasesTheNewestVersionFirst)
{
    // clang-format off
    const std::vector<Case> cases{
        {"AAX_VHostServices", [] (FakeHost& h) { return std::make_shared<AAX_VHostServices> (h.unknown()); },
         {"host services (host services V3)", "host services (host services V2)", "host services (host services V1)"}},
        {"AAX_VController", [] (FakeHost& h) { return std::make_shared<AAX_VController> (h.unknown()); },
         {"component factory", "controller (page-table controller V2)", "controller (page-table controller V1)",
          "controller (controller V5)", "controller (controller V4)", "controller (controller V3)", "controller (controller V2)", "controller (controller V1)"}},
        {"AAX_VAutomationDelegate", [] (FakeHost& h) { return std::make_shared<AAX_VAutomationDelegate> (h.unknown()); },
         {"controller (controller V2)", "automation"}},
        {"AAX_VTransport", [] (FakeHost& h) { return std::make_shared<AAX_VTransport> (h.unknown()); },
         {"transport (transport control)", "transport (transport V5)", "transport (transport V4)", "transport (transport V3)",
          "transport (transport V2)", "transport (transport V1)"}},
        {"AAX_VPageTable", [] (FakeHost& h) { return std::make_shared<AAX_VPageTable> (h.newPageTable().asUnknown()); },
         {"page table 1 (page table V2)", "page table 1 (page table V1)"}}};
    // clang-format on

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.wrapper);
        // A fresh host for each case, so one wrapper's releases and ledger never mix with
        // another's.
        FakeHost freshHost;
        auto wrapper = c.make (freshHost);
        freshHost.releaseLog.clear();

        wrapper.reset();
        EXPECT_EQ (freshHost.releaseLog, c.releases);
        EXPECT_EQ (freshHost.unbalancedReferences(), std::vector<std::string> {});
    }
}

TEST_F (HostInterfaceReleaseOrderTest, ProcessorDelegateGivesBackTheNewestVersionForEachMember)
{
    {
        // Built in an inner scope so its destructor runs at the closing brace, before the log is
        // read.
        const AAX_VHostProcessorDelegate delegate (host.unknown());
        host.releaseLog.clear();
    }

    // Three releases, each of them of the V3 processor delegate interface.
    EXPECT_EQ (host.releaseLog, std::vector<std::string> (3, "processor delegate (processor delegate V3)"));
}
