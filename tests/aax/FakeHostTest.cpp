#include "FakeHost.h"

#include "AAX_IACFController.h"
#include "AAX_IACFViewContainer.h"

#include <gtest/gtest.h>

// The fake host's ledger and profiles are what every wrapper test relies on, so they must be
// able to fail.

namespace
{
void* query (IACFUnknown& object, const acfIID& iid, acfResult expected)
{
    void* found = &object;
    EXPECT_EQ (object.QueryInterface (iid, &found), expected);
    return found;
}
} // namespace

TEST (FakeHost, LedgerReportsReferencesNotGivenBack)
{
    FakeHost host;
    auto* controller = static_cast<AAX_IACFController*> (query (*host.unknown(), IID_IAAXControllerV1, ACF_OK));
    ASSERT_NE (controller, nullptr);

    EXPECT_EQ (host.unbalancedReferences(), std::vector<std::string>{"controller: 1 references left"});

    controller->Release();
    EXPECT_EQ (host.unbalancedReferences(), std::vector<std::string>{});
}

TEST (FakeHost, LedgerReportsReleasesAndCallsWithoutAReference)
{
    FakeHost host;
    auto* controller = static_cast<AAX_IACFController*> (query (*host.unknown(), IID_IAAXControllerV1, ACF_OK));
    controller->Release();
    controller->Release();
    controller->SetSignalLatency (1);

    EXPECT_EQ (host.unbalancedReferences(), (std::vector<std::string>{"controller: released without a reference", "controller: called without a reference"}));
}

TEST (FakeHost, ViewContainerKeepsTheLibrarysReferencesButNotItsMistakes)
{
    FakeHost host;
    query (host.viewContainer, IID_IAAXViewContainerV1, ACF_OK);
    EXPECT_EQ (host.unbalancedReferences(), std::vector<std::string>{});

    host.viewContainer.Release();
    host.viewContainer.Release();
    EXPECT_EQ (host.unbalancedReferences(), std::vector<std::string>{"view container: released without a reference"});
}

TEST (FakeHost, ProfileDecidesWhichVersionsAnswer)
{
    FakeHost host (HostProfile::firstVersions());

    EXPECT_EQ (query (*host.unknown(), IID_IAAXControllerV2, ACF_E_NOINTERFACE), nullptr);
    auto* controller = static_cast<AAX_IACFController*> (query (*host.unknown(), IID_IAAXControllerV1, ACF_OK));
    EXPECT_EQ (static_cast<void*> (controller), static_cast<void*> (static_cast<AAX_IACFController_V5*> (&host.controller)));
    controller->Release();

    host.profile = HostProfile::none();
    EXPECT_EQ (query (*host.unknown(), IID_IAAXControllerV1, ACF_E_NOINTERFACE), nullptr);
    EXPECT_EQ (query (*host.unknown(), IID_IACFComponentFactory, ACF_E_NOINTERFACE), nullptr);

    host.profile = HostProfile::allVersions();
    host.profile.factoryDeliversNothing = true;
    EXPECT_EQ (query (*host.unknown(), IID_IACFComponentFactory, ACF_OK), nullptr);

    EXPECT_EQ (host.unbalancedReferences(), std::vector<std::string>{});
}
