/*
 * Tests the collection wrapper against a fake host that records the queries, calls and releases it
 * receives. A shared forwarding table names each operation, the collection interface version it
 * needs, the fake object and slot that should receive it, and the result it gives when that
 * interface is absent. The remaining tests check which interface versions reach the host, that a
 * null descriptor is refused, that maps still exist but refuse when there is no component factory,
 * the teardown order, and the description-host accessors and host-attribute read.
 */
#include "AAX_VCollection.h"

#include "AAX_Errors.h"
#include "AAX_IComponentDescriptor.h"
#include "AAX_IDescriptionHost.h"
#include "AAX_IEffectDescriptor.h"
#include "AAX_IPropertyMap.h"
#include "FakeHostFixture.h"
#include "ForwardingTable.h"

#include <memory>

namespace
{
using AAX_VCollectionTest = FakeHostFixture;
using Row = Forwarding<AAX_VCollection>;

// Table rows hold results as intptr_t, so the error code is widened once here and reused by each
// row.
constexpr std::intptr_t nullObject = AAX_ERROR_NULL_OBJECT;

// Built once as a function-local static so its rows and lambdas outlive each test that reads them.
// All five rows need collection version 1, target the fake's first collection and expect the
// null-object error when that version is absent.
const std::vector<Row>& collectionTable()
{
    // clang-format off
    static const std::vector<Row> table{
        {"AddEffect", IID_IAAXCollectionV1, "collection 1", 7, nullObject, [] (auto& c) { return c.AddEffect ("com.example.effect", c.NewDescriptor()); }},
        {"SetManufacturerName", IID_IAAXCollectionV1, "collection 1", 8, nullObject, [] (auto& c) { return c.SetManufacturerName ("maker"); }},
        {"AddPackageName", IID_IAAXCollectionV1, "collection 1", 9, nullObject, [] (auto& c) { return c.AddPackageName ("package"); }},
        {"SetPackageVersion", IID_IAAXCollectionV1, "collection 1", 10, nullObject, [] (auto& c) { return c.SetPackageVersion (0x10200); }},
        {"SetProperties", IID_IAAXCollectionV1, "collection 1", 11, nullObject, [] (auto& c) { return c.SetProperties (nullptr); }}};
    // clang-format on

    return table;
}
} // namespace

TEST (AAX_VCollection, ForwardsEachOperationToItsHostSlotOrGivesItsFixedResult)
{
    const auto makeWrapper = [] (FakeHost& host) { return std::make_unique<AAX_VCollection> (host.unknown()); };
    expectForwardingOnFreshHosts<AAX_VCollection> (makeWrapper, collectionTable());
}

// The descriptor reaches the host as its version-1 interface, the property map as its version-3
// interface, and GetIUnknown gives the host collection's version-1 interface.
TEST_F (AAX_VCollectionTest, HandsTheHostTheFirstVersionOfEachDescriptorAndTheNewestOfEachMap)
{
    AAX_VCollection collection (host.unknown());
    auto* descriptor = collection.NewDescriptor();
    auto* properties = collection.NewPropertyMap();

    EXPECT_EQ (collection.AddEffect ("com.example.effect", descriptor), AAX_SUCCESS);
    EXPECT_EQ (collection.SetProperties (properties), AAX_SUCCESS);

    // Index 0 is the collection the wrapper made on construction; the New calls above made the
    // first descriptor and the first map.
    const auto& hostCollection = *host.collections[0];
    ASSERT_EQ (hostCollection.effects.size(), 1u);
    EXPECT_EQ (hostCollection.effects[0].second, host.effectDescriptors[0]->interfaceFor (IID_IAAXEffectDescriptorV1));
    EXPECT_EQ (hostCollection.properties, host.propertyMaps[0]->interfaceFor (IID_IAAXPropertyMapV3));
    EXPECT_EQ (collection.GetIUnknown(), host.collections[0]->interfaceFor (IID_IAAXCollectionV1));
}

TEST_F (AAX_VCollectionTest, NullDescriptorIsRefusedWithoutReachingTheHost)
{
    AAX_VCollection collection (host.unknown());

    // The null check happens in the wrapper, so the error comes back with no call recorded on the
    // host.
    EXPECT_EQ (collection.AddEffect ("com.example.effect", nullptr), AAX_ERROR_NULL_OBJECT);
    EXPECT_TRUE (host.calls.empty());
}

TEST_F (AAX_VCollectionTest, WithoutAFactoryTheMapsItHandsOutRefuseInsteadOfBeingNull)
{
    // The factory is removed before construction, so the wrapper is built on a host that cannot
    // create maps.
    host.profile = host.profile.without (IID_IACFComponentFactory);
    AAX_VCollection collection (host.unknown());

    auto* properties = collection.NewPropertyMap();
    ASSERT_NE (properties, nullptr);
    // The property id and value are arbitrary; only the refusal matters.
    EXPECT_EQ (properties->AddProperty (AAX_eProperty_ManufacturerID, 0x4B4D5658), AAX_ERROR_NULL_OBJECT);

    // A component descriptor obtained through the collection's descriptor behaves the same way:
    // its new and duplicated maps are non-null objects that refuse.
    auto* component = collection.NewDescriptor()->NewComponentDescriptor();
    ASSERT_NE (component->NewPropertyMap(), nullptr);
    ASSERT_NE (component->DuplicatePropertyMap (properties), nullptr);
    EXPECT_EQ (component->DuplicatePropertyMap (properties)->AddProperty (AAX_eProperty_ProductID, 1), AAX_ERROR_NULL_OBJECT);
    EXPECT_TRUE (host.calls.empty());
}

TEST_F (AAX_VCollectionTest, DeletesItsDescriptorsBeforeItsMapsThenGivesBackTheHostsInterfaces)
{
    {
        AAX_VCollection collection (host.unknown());
        collection.NewPropertyMap();
        collection.NewDescriptor()->NewPropertyMap();
        // Releases made while creating objects are cleared, so the log holds only what the
        // destructor gives back. Expected order: the descriptor's map (newest version first), the
        // descriptor's version 2 and then version 1, and the descriptor's host unknown. Then the
        // collection's own map, the collection, and the collection's remaining host references.
        host.releaseLog.clear();
    }

    // clang-format off
    EXPECT_EQ (host.releaseLog, (std::vector<std::string> {
        "description host", "property map 2 (property map V3)", "property map 2 (property map V2)", "property map 2 (property map V1)",
        "effect descriptor 1 (effect descriptor V2)", "effect descriptor 1 (effect descriptor V1)", "host unknown",
        "description host", "property map 1 (property map V3)", "property map 1 (property map V2)", "property map 1 (property map V1)",
        "collection 1", "description host", "description host", "host unknown" }));
    // clang-format on
}

TEST_F (AAX_VCollectionTest, GivesTheHostsDescriptionServicesOnlyWhenItHasThem)
{
    {
        AAX_VCollection collection (host.unknown());
        ASSERT_NE (collection.DescriptionHost(), nullptr);
        // The const and non-const overloads must give the same pointer.
        EXPECT_EQ (collection.DescriptionHost(), std::as_const (collection).DescriptionHost());
        EXPECT_EQ (static_cast<void*> (collection.HostDefinition()), host.descriptionHost.interfaceFor (IID_IACFDefinition));
    }

    // With both interfaces removed, all three accessors give null.
    host.profile = host.profile.without (IID_IAAXDescriptionHostV1).without (IID_IACFDefinition);
    AAX_VCollection collection (host.unknown());
    EXPECT_EQ (collection.DescriptionHost(), nullptr);
    EXPECT_EQ (std::as_const (collection).DescriptionHost(), nullptr);
    EXPECT_EQ (collection.HostDefinition(), nullptr);
}

TEST_F (AAX_VCollectionTest, ReadsTheHostAttributeOnlyWhenItIsFourBytes)
{
    // Arbitrary value; the test only checks that it comes back unchanged.
    host.descriptionHost.hostAttribute = 0xCAFE;
    uint32_t value = 0;

    {
        AAX_VCollection collection (host.unknown());
        EXPECT_EQ (collection.GetHostAttribute (nullptr), AAX_ERROR_NULL_ARGUMENT);
        EXPECT_EQ (collection.GetHostAttribute (&value), AAX_SUCCESS);
        EXPECT_EQ (value, 0xCAFEu);

        value = 7;
        // The fake now reports a 2-byte attribute, so the read is refused and the caller's value
        // keeps 7.
        host.descriptionHost.hostAttributeSize = 2;
        EXPECT_EQ (collection.GetHostAttribute (&value), AAX_ERROR_INVALID_ARGUMENT);
        EXPECT_EQ (value, 7u);
    }

    // Without the definition interface the read fails with the null-object error and again leaves
    // the output untouched.
    host.profile = host.profile.without (IID_IACFDefinition);
    AAX_VCollection collection (host.unknown());
    EXPECT_EQ (collection.GetHostAttribute (&value), AAX_ERROR_NULL_OBJECT);
    EXPECT_EQ (value, 7u);
}
