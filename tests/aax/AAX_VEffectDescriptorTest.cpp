/*
 * Tests the effect descriptor wrapper through a table of its operations. Each row names the host
 * interface version the operation needs, the fake object and call slot it should reach, and the
 * fixed result it gives when that interface is absent. A shared helper runs every row. Two further
 * tests check which interface of each component and property map the wrapper hands to the host,
 * and the order in which deleting the wrapper releases its objects.
 */
#include "AAX_VEffectDescriptor.h"

#include "AAX_Errors.h"
#include "AAX_IComponentDescriptor.h"
#include "AAX_IPropertyMap.h"
#include "FakeHostFixture.h"
#include "ForwardingTable.h"

#include <memory>

namespace
{
using AAX_VEffectDescriptorTest = FakeHostFixture;
using Row = Forwarding<AAX_VEffectDescriptor>;

// These are the fixed results rows expect when their interface is missing, held as intptr_t to
// match the table's result type.
constexpr std::intptr_t nullObject = AAX_ERROR_NULL_OBJECT;
constexpr std::intptr_t unimplemented = AAX_ERROR_UNIMPLEMENTED;

// Each row holds the operation name, the interface it needs, the fake object's name, the slot the
// fake logs, the result without that interface, and a call with arbitrary arguments. AddCategory
// and AddCategoryBits both expect slot 5. AddDisplayTrait needs V2 yet logs under the same object
// name.
const std::vector<Row>& effectDescriptorTable()
{
    // clang-format off
    static const std::vector<Row> table{
        {"AddComponent", IID_IAAXEffectDescriptorV1, "effect descriptor 1", 3, nullObject, [] (auto& e) { return e.AddComponent (nullptr); }},
        {"AddName", IID_IAAXEffectDescriptorV1, "effect descriptor 1", 4, nullObject, [] (auto& e) { return e.AddName ("PORVISCO"); }},
        {"AddCategory", IID_IAAXEffectDescriptorV1, "effect descriptor 1", 5, nullObject, [] (auto& e) { return e.AddCategory (64); }},
        {"AddCategoryBits", IID_IAAXEffectDescriptorV1, "effect descriptor 1", 5, nullObject, [] (auto& e) { return e.AddCategoryBits (64); }},
        {"AddResourceInfo", IID_IAAXEffectDescriptorV1, "effect descriptor 1", 6, nullObject, [] (auto& e) { return e.AddResourceInfo (AAX_eResourceType_PageTable, "table.xml"); }},
        {"AddProcPtr", IID_IAAXEffectDescriptorV1, "effect descriptor 1", 7, nullObject, [] (auto& e) { return e.AddProcPtr (nullptr, 0); }},
        {"SetProperties", IID_IAAXEffectDescriptorV1, "effect descriptor 1", 8, nullObject, [] (auto& e) { return e.SetProperties (nullptr); }},
        {"AddResourcePath", IID_IAAXEffectDescriptorV1, "effect descriptor 1", 9, nullObject, [] (auto& e) { return e.AddResourcePath ("/resources"); }},
        {"AddMeterDescription", IID_IAAXEffectDescriptorV1, "effect descriptor 1", 10, nullObject, [] (auto& e) { return e.AddMeterDescription (0x4D657472, "Level", nullptr); }},
        {"AddDisplayTrait", IID_IAAXEffectDescriptorV2, "effect descriptor 1", 11, unimplemented, [] (auto& e) { return e.AddDisplayTrait (1); }}};
    // clang-format on

    return table;
}
} // namespace

TEST (AAX_VEffectDescriptor, ForwardsEachOperationToItsHostSlotOrGivesItsFixedResult)
{
    // This is a plain TEST rather than the fixture. The helper passes a host into makeWrapper, and
    // each wrapper is built on that host.
    const auto makeWrapper = [] (FakeHost& host) { return std::make_unique<AAX_VEffectDescriptor> (host.unknown()); };
    expectForwardingOnFreshHosts<AAX_VEffectDescriptor> (makeWrapper, effectDescriptorTable());
}

TEST_F (AAX_VEffectDescriptorTest, HandsTheHostTheFirstVersionOfEachComponentAndTheNewestOfEachMap)
{
    AAX_VEffectDescriptor effect (host.unknown());
    // The component and both maps come from the wrapper's own factory methods, so the wrapper can
    // later pass their host-side interfaces on.
    auto* component = effect.NewComponentDescriptor();
    auto* properties = effect.NewPropertyMap();
    auto* meterProperties = effect.NewPropertyMap();
    int procedure = 0;

    EXPECT_EQ (effect.AddComponent (component), AAX_SUCCESS);
    EXPECT_EQ (effect.SetProperties (properties), AAX_SUCCESS);
    EXPECT_EQ (effect.AddMeterDescription (0x4D657472, "Level", meterProperties), AAX_SUCCESS);
    // The procedure pointer is registered under 1, and the host's procPtrs entry for 1 must hold
    // the same address.
    EXPECT_EQ (effect.AddProcPtr (&procedure, 1), AAX_SUCCESS);

    const auto& hostEffect = *host.effectDescriptors[0];
    // The component reaches the host as the fake component's asUnknown pointer, while the
    // properties arrive as the map's V3 interface.
    EXPECT_EQ (hostEffect.components, std::vector<IACFUnknown*> { host.componentDescriptors[0]->asUnknown() });
    EXPECT_EQ (hostEffect.properties, host.propertyMaps[0]->interfaceFor (IID_IAAXPropertyMapV3));
    EXPECT_EQ (hostEffect.procPtrs.at (1), &procedure);
    // The log records the meter ID 0x4D657472 in decimal, followed by its name.
    EXPECT_EQ (hostEffect.log, std::vector<std::string> { "AddMeterDescription 1298494578 Level" });
}

TEST_F (AAX_VEffectDescriptorTest, DeletesItsComponentsBeforeItsMapsThenGivesBackTheNewestVersionFirst)
{
    {
        AAX_VEffectDescriptor effect (host.unknown());
        effect.NewPropertyMap();
        effect.NewComponentDescriptor();
        // Clearing here leaves only the destructor's releases. The component's versions go newest
        // first, then a host unknown and the description host. The map's versions follow newest
        // first, then the effect descriptor's two versions and a last host unknown.
        host.releaseLog.clear();
    }

    // clang-format off
    EXPECT_EQ (host.releaseLog, (std::vector<std::string> {
        "component descriptor 1 (component descriptor V3)", "component descriptor 1 (component descriptor V2)",
        "component descriptor 1 (component descriptor V1)", "host unknown",
        "description host", "property map 1 (property map V3)", "property map 1 (property map V2)", "property map 1 (property map V1)",
        "effect descriptor 1 (effect descriptor V2)", "effect descriptor 1 (effect descriptor V1)", "host unknown" }));
    // clang-format on
}
