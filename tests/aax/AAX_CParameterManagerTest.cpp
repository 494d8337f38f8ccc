/*
 * Tests AAX_CParameterManager against a fixture host: parameters go in through the add helper,
 * which gives ownership to the manager, and the tests check lookups by identifier and by index
 * along with the registrations the host's automation records. The fixture owns an
 * AAX_VAutomationDelegate built on the host, and it owns the manager. Events are compared as whole
 * vectors, so their order counts as well as their content.
 */
#include "AAX_CParameterManager.h"

#include "AAX_VAutomationDelegate.h"
#include "FakeHostFixture.h"
#include "TestEffect.h"

namespace
{
using Event = FakeAutomationDelegate::Event;

class AAX_CParameterManagerTest : public FakeHostFixture
{
protected:
    void TearDown() override
    {
        // The manager goes first because deleting it deletes its parameters, and they unregister
        // through the delegate, which must still exist at that point.
        manager.reset();
        automation.reset();
        FakeHostFixture::TearDown();
    }

    /** Hands the manager a new parameter and keeps it in view. */
    AAX_IParameter* add (AAX_CParamID identifier)
    {
        // release() hands ownership to the manager; the raw pointer kept here is only for
        // comparing with lookups and is valid while the manager holds it.
        auto* parameter = makeFloatParameter (identifier).release();
        manager->AddParameter (parameter);
        return parameter;
    }

    // A parameter reaches the host's automation only through this delegate, and only once the
    // manager has been given it.
    std::unique_ptr<AAX_VAutomationDelegate> automation = std::make_unique<AAX_VAutomationDelegate> (host.unknown());
    std::unique_ptr<AAX_CParameterManager> manager = std::make_unique<AAX_CParameterManager>();
};
} // namespace

TEST_F (AAX_CParameterManagerTest, KeepsParametersInAddOrderAndFindsThemByIdentifierAndIndex)
{
    auto* gain = add ("gain");
    auto* mix = add ("mix");
    // A null parameter is ignored, so the count below stays at two.
    manager->AddParameter (nullptr);

    EXPECT_EQ (manager->NumParameters(), 2);
    EXPECT_EQ (manager->GetParameterByID ("mix"), mix);
    // std::as_const reaches the const overloads, which must give the same pointers as the
    // non-const ones.
    EXPECT_EQ (std::as_const (*manager).GetParameterByID ("gain"), gain);
    EXPECT_EQ (manager->GetParameterIndex ("gain"), 0);
    EXPECT_EQ (manager->GetParameterIndex ("mix"), 1);
    EXPECT_EQ (manager->GetParameter (1), mix);
    EXPECT_EQ (std::as_const (*manager).GetParameter (0), gain);

    for (const auto index : { -1, 2 })
        EXPECT_EQ (manager->GetParameter (index), nullptr) << index;

    // A prefix, an extended name, the empty identifier and a null pointer all have to miss, giving
    // null and index -1.
    for (const auto* identifier : { "gai", "gain2", "", static_cast<const char*> (nullptr) })
    {
        EXPECT_EQ (manager->GetParameterByID (identifier), nullptr);
        EXPECT_EQ (manager->GetParameterIndex (identifier), -1);
    }
}

TEST_F (AAX_CParameterManagerTest, KeepsTheFirstOfTwoParametersWithOneIdentifier)
{
    manager->SetAutomationDelegate (automation.get());
    auto* first = add ("gain");
    // The second parameter stays owned by this unique_ptr, so the manager refusing it leaves
    // nothing behind; the single register event shows only the first reached the host.
    const auto second = makeFloatParameter ("gain");
    manager->AddParameter (second.get());

    EXPECT_EQ (manager->NumParameters(), 1);
    EXPECT_EQ (manager->GetParameterByID ("gain"), first);
    EXPECT_EQ (host.automation.events, (std::vector<Event> { { "register", "gain", 0.0 } }));
}

TEST_F (AAX_CParameterManagerTest, HandsTheDelegateToParametersAddedAfterIt)
{
    // Added while no delegate is set; the event list below shows it is not registered later, when
    // the delegate arrives.
    add ("before");
    manager->SetAutomationDelegate (automation.get());
    add ("after");

    EXPECT_EQ (host.automation.events, (std::vector<Event> { { "register", "after", 0.0 } }));
}

TEST_F (AAX_CParameterManagerTest, RemovingAllDeletesEveryParameterAndForgetsThem)
{
    manager->SetAutomationDelegate (automation.get());
    add ("gain");
    add ("mix");
    // Drop the registration events so that only what the removal causes is compared.
    host.automation.events.clear();

    manager->RemoveAllParameters();

    // Each deleted parameter leaves the host's automation.
    EXPECT_EQ (host.automation.events, (std::vector<Event> { { "unregister", "gain", 0.0 }, { "unregister", "mix", 0.0 } }));
    EXPECT_EQ (manager->NumParameters(), 0);
    EXPECT_EQ (manager->GetParameterByID ("gain"), nullptr);
    EXPECT_EQ (manager->GetParameterIndex ("mix"), -1);
    EXPECT_EQ (manager->GetParameter (0), nullptr);

    // A parameter added after the removal is still owned by the manager and unregistered when the
    // manager is destroyed.
    add ("again");
    manager.reset();
    EXPECT_EQ (host.automation.events.back(), (Event { "unregister", "again", 0.0 }));
}
