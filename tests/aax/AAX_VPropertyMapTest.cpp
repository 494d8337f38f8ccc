/*
 * Tests the property map wrapper. Create makes a map through the host's component factory, and
 * Acquire wraps an existing host map. Either way, the wrapper exposes the newest interface version
 * it finds. Beyond forwarding, the tests check the query order on creation, refusal when there is
 * no factory, and how the combined stem-format property splits into input and output halves. They
 * also check which stem formats pass when the host lacks the description host, local storage of
 * pointer properties without V3, and the release order on deletion.
 */
#include "AAX_VPropertyMap.h"

#include "AAX_Errors.h"
#include "FakeHostFixture.h"
#include "ForwardingTable.h"

#include <memory>

namespace
{
using AAX_VPropertyMapTest = FakeHostFixture;
using Row = Forwarding<AAX_VPropertyMap>;

constexpr std::intptr_t nullObject = AAX_ERROR_NULL_OBJECT;
constexpr std::intptr_t unimplemented = AAX_ERROR_UNIMPLEMENTED;
// Any plain property serves for the rows; this one is used throughout.
constexpr AAX_EProperty manufacturerID = AAX_eProperty_ManufacturerID;

/** A boolean answer carries only the low byte of the slot's answer: widened back, it compares
    with the table's expectation. */
std::intptr_t widened (AAX_CBoolean result, int slot)
{
    // If the boolean equals the slot's answer cast to AAX_CBoolean, the whole answer is returned
    // so the row matches. Any other value is returned unchanged and fails the comparison.
    const auto answer = FakeHost::slotAnswer (slot);
    return result == static_cast<AAX_CBoolean> (answer) ? answer : result;
}

// Boolean getters expect false when their interface is missing, and AddPointerProperty is tried
// with property 43 and a null pointer.
const std::vector<Row>& propertyMapTable()
{
    // clang-format off
    static const std::vector<Row> table{
        {"GetProperty", IID_IAAXPropertyMapV1, "property map 1", 3, false, [] (auto& m) { return widened (m.GetProperty (manufacturerID, nullptr), 3); }},
        {"AddProperty", IID_IAAXPropertyMapV1, "property map 1", 4, nullObject, [] (auto& m) { return m.AddProperty (manufacturerID, 1); }},
        {"RemoveProperty", IID_IAAXPropertyMapV1, "property map 1", 5, nullObject, [] (auto& m) { return m.RemoveProperty (manufacturerID); }},
        {"AddPropertyWithIDArray", IID_IAAXPropertyMapV2, "property map 1", 6, unimplemented, [] (auto& m) { return m.AddPropertyWithIDArray (manufacturerID, nullptr, 0); }},
        {"GetPropertyWithIDArray", IID_IAAXPropertyMapV2, "property map 1", 7, false, [] (auto& m) { return widened (m.GetPropertyWithIDArray (manufacturerID, nullptr, nullptr), 7); }},
        {"GetPointerProperty", IID_IAAXPropertyMapV3, "property map 1", 8, false, [] (auto& m) { return widened (m.GetPointerProperty (AAX_eProperty_NativeProcessProc, nullptr), 8); }},
        {"AddPointerProperty", IID_IAAXPropertyMapV3, "property map 1", 9, unimplemented,
         [] (auto& m) { return m.AddPointerProperty (AAX_EProperty (43), static_cast<const void*> (nullptr)); }}};
    // clang-format on

    return table;
}

/** Sends a stem format to a map and tells what the host map received. */
std::map<int32_t, AAX_CPropertyValue> hostValuesAfter (FakeHost& host, AAX_EProperty property, AAX_CPropertyValue value, AAX_Result expected)
{
    // Each call creates a new map, so earlier sends never show up in the result. The fake map made
    // last is the one this wrapper holds.
    const auto map = AAX_VPropertyMap::Create (host.unknown());
    EXPECT_EQ (map->AddProperty (property, value), expected) << property << " = " << std::hex << value;
    return host.propertyMaps.back()->values;
}
} // namespace

TEST_F (AAX_VPropertyMapTest, ForwardsEachOperationToItsHostSlotOrGivesItsFixedResult)
{
    auto& hostMap = host.newPropertyMap();
    // Acquire wraps the existing fake map instead of having the factory make one.
    const auto makeWrapper = [&hostMap] { return AAX_VPropertyMap::Acquire (hostMap.asUnknown()); };
    expectForwarding<AAX_VPropertyMap> (host, makeWrapper, propertyMapTable());
}

TEST_F (AAX_VPropertyMapTest, CreateHasTheFactoryMakeTheMapAndFindsTheDescriptionHostFirstOnTheHost)
{
    {
        const auto map = AAX_VPropertyMap::Create (host.unknown());

        // The factory makes V1, the map is then asked for V2 and V3, and the description host is
        // sought on the host unknown last.
        EXPECT_EQ (host.factory.creations, std::vector<std::string> { "property map: property map V1" });
        EXPECT_EQ (host.queries, (std::vector<std::string> { "host unknown: component factory", "property map 1: property map V2",
                                                             "property map 1: property map V3", "host unknown: description host V1" }));
        // V3 is what the wrapper exposes as its unknown.
        EXPECT_EQ (map->GetIUnknown(), host.propertyMaps[0]->interfaceFor (IID_IAAXPropertyMapV3));
        // The factory's reference is released by the end of Create.
        EXPECT_EQ (host.factory.references, 0);
    }

    // Without it on the host, the factory and then the map's versions, newest but the first.
    host.queries.clear();
    host.profile = host.profile.without (IID_IAAXDescriptionHostV1);
    const auto map = AAX_VPropertyMap::Create (host.unknown());

    // The first three queries repeat the factory query and the map's V2 and V3 queries seen above,
    // so they are skipped.
    EXPECT_EQ (std::vector<std::string> (host.queries.begin() + 3, host.queries.end()),
               (std::vector<std::string> { "host unknown: description host V1", "component factory: description host V1", "property map 2: description host V1",
                                           "property map 2: description host V1", "property map 2: description host V1" }));
}

TEST_F (AAX_VPropertyMapTest, WithoutAFactoryCreateGivesAMapThatRefusesWithoutReachingTheHost)
{
    // Without a factory, Create still returns a map, but that map holds no host interface.
    host.profile = host.profile.without (IID_IACFComponentFactory);
    const auto map = AAX_VPropertyMap::Create (host.unknown());

    ASSERT_NE (map, nullptr);
    // Both a plain property and the combined stem format are refused with AAX_ERROR_NULL_OBJECT.
    EXPECT_EQ (map->AddProperty (manufacturerID, 0x4B4D5658), AAX_ERROR_NULL_OBJECT);
    EXPECT_EQ (map->AddProperty (AAX_eProperty_StemFormat, AAX_eStemFormat_Stereo), AAX_ERROR_NULL_OBJECT);
    EXPECT_EQ (map->GetIUnknown(), nullptr);
    EXPECT_TRUE (host.calls.empty());
}

TEST_F (AAX_VPropertyMapTest, NewestHostInterfaceStandsForTheMap)
{
    // One fake map is wrapped again under each profile to see which version it exposes.
    auto& hostMap = host.newPropertyMap();

    for (const auto& [profile, newest] : { std::pair { HostProfile::allVersions(), IID_IAAXPropertyMapV3 },
                                           std::pair { HostProfile::allVersions().without (IID_IAAXPropertyMapV3), IID_IAAXPropertyMapV2 },
                                           std::pair { HostProfile::firstVersions(), IID_IAAXPropertyMapV1 } })
    {
        SCOPED_TRACE (profile.label);
        host.profile = profile;
        EXPECT_EQ (AAX_VPropertyMap::Acquire (hostMap.asUnknown())->GetIUnknown(), hostMap.interfaceFor (newest));
    }

    host.profile = HostProfile::none();
    // With no version offered the wrapper exposes null, and AAX_HostInterfaceOf on a null map
    // gives null too.
    EXPECT_EQ (AAX_VPropertyMap::Acquire (hostMap.asUnknown())->GetIUnknown(), nullptr);
    EXPECT_EQ (AAX_HostInterfaceOf (nullptr), nullptr);
}

TEST_F (AAX_VPropertyMapTest, StemFormatStandsForInputAndOutputAndAnswersTheFirstRefusal)
{
    struct Case
    {
        AAX_Result input;
        AAX_Result output;
        AAX_Result expected;
    };

    for (const auto& c : { Case { AAX_SUCCESS, AAX_SUCCESS, AAX_SUCCESS }, Case { AAX_ERROR_INVALID_ARGUMENT, AAX_SUCCESS, AAX_ERROR_INVALID_ARGUMENT },
                           Case { AAX_SUCCESS, AAX_ERROR_NULL_ARGUMENT, AAX_ERROR_NULL_ARGUMENT },
                           Case { AAX_ERROR_INVALID_ARGUMENT, AAX_ERROR_NULL_ARGUMENT, AAX_ERROR_INVALID_ARGUMENT } })
    {
        // Each new fake map answers AddProperty on the input and output halves with this case's
        // two results.
        host.prepareNewPropertyMap = [c] (FakePropertyMap& map) { map.addPropertyResults = { { AAX_eProperty_InputStemFormat, c.input }, { AAX_eProperty_OutputStemFormat, c.output } }; };

        // Each half is sent, whatever the other answered.
        std::map<int32_t, AAX_CPropertyValue> taken;

        // A half is expected on the host only if the host accepted it. For example,
        // INVALID_ARGUMENT with SUCCESS stores only the output half, and the call answers
        // INVALID_ARGUMENT.
        for (const auto& [property, result] : { std::pair { AAX_eProperty_InputStemFormat, c.input }, std::pair { AAX_eProperty_OutputStemFormat, c.output } })
            if (result == AAX_SUCCESS)
                taken[property] = AAX_eStemFormat_Stereo;

        EXPECT_EQ (hostValuesAfter (host, AAX_eProperty_StemFormat, AAX_eStemFormat_Stereo, c.expected), taken);
        // The map logs two calls to slot 4, one per half.
        EXPECT_EQ (host.calls, (std::vector<HostCall> (2, { host.propertyMaps.back()->name, 4 })));
        host.calls.clear();
    }
}

TEST_F (AAX_VPropertyMapTest, HostWithoutTheDescriptionHostGetsOnlyTheStemFormatsItKnows)
{
    struct Case
    {
        AAX_CPropertyValue value;
        bool passedOn;
    };

    // Each value is one the host without the description host must either take or refuse, and each
    // is tried on both halves.
    for (const auto& c : { Case { static_cast<int32_t> (0x000C0002), true }, Case { static_cast<int32_t> (0x00000001), true },
                           Case { static_cast<int32_t> (0xFFFF0000), true }, Case { static_cast<int32_t> (0xFF9C0000), true },
                           Case { static_cast<int32_t> (0x000D0002), false }, Case { static_cast<int32_t> (0xFFFE0002), false },
                           Case { static_cast<int32_t> (0x00110010), false }, Case { static_cast<int32_t> (0xFFFF0002), false },
                           Case { static_cast<int32_t> (0xFF9C0002), false } })
    {
        for (const auto property : { AAX_eProperty_InputStemFormat, AAX_eProperty_OutputStemFormat })
        {
            // Without the description host, a refused value never reaches the host map, and the
            // call answers AAX_ERROR_PROPERTY_UNDEFINED.
            host.profile = HostProfile::allVersions().without (IID_IAAXDescriptionHostV1);
            const auto refused = hostValuesAfter (host, property, c.value, c.passedOn ? AAX_SUCCESS : AAX_ERROR_PROPERTY_UNDEFINED);
            EXPECT_EQ (refused.count (property), c.passedOn ? 1u : 0u);

            // A host that knows the description host takes every value.
            host.profile = HostProfile::allVersions();
            EXPECT_EQ (hostValuesAfter (host, property, c.value, AAX_SUCCESS).at (property), c.value);
        }
    }

    // The combined stem-format property filters the same way, so a refused value stores neither
    // half.
    host.profile = HostProfile::allVersions().without (IID_IAAXDescriptionHostV1);
    EXPECT_EQ (hostValuesAfter (host, AAX_eProperty_StemFormat, 0x000D0002, AAX_ERROR_PROPERTY_UNDEFINED).size(), 0u);
}

TEST_F (AAX_VPropertyMapTest, WithoutVersionThreeTheMapKeepsTheProcedurePointersItself)
{
    // Without V3, the map's pointer properties are kept by the wrapper.
    host.profile = HostProfile::allVersions().without (IID_IAAXPropertyMapV3);
    const auto map = AAX_VPropertyMap::Create (host.unknown());
    int procedure = 0;
    const char* library = "Porvisco.dpm";

    EXPECT_EQ (map->AddPointerProperty (AAX_eProperty_NativeProcessProc, &procedure), AAX_SUCCESS);
    EXPECT_EQ (map->AddPointerProperty (AAX_eProperty_TIDLLFileName, library), AAX_SUCCESS);
    EXPECT_EQ (map->AddPointerProperty (AAX_eProperty_TIBackgroundProc, &procedure), AAX_SUCCESS);
    // These two property numbers are not kept and answer AAX_ERROR_UNIMPLEMENTED.
    EXPECT_EQ (map->AddPointerProperty (AAX_EProperty (35), &procedure), AAX_ERROR_UNIMPLEMENTED);
    EXPECT_EQ (map->AddPointerProperty (AAX_EProperty (43), &procedure), AAX_ERROR_UNIMPLEMENTED);

    const void* found = nullptr;
    EXPECT_TRUE (map->GetPointerProperty (AAX_eProperty_NativeProcessProc, &found));
    EXPECT_EQ (found, &procedure);
    EXPECT_TRUE (map->GetPointerProperty (AAX_eProperty_TIDLLFileName, &found));
    EXPECT_EQ (found, library);
    // A kept property that was never set, an unkept one, and a null out-parameter all answer
    // false.
    EXPECT_FALSE (map->GetPointerProperty (AAX_eProperty_NativeInstanceInitProc, &found));
    EXPECT_FALSE (map->GetPointerProperty (AAX_EProperty (43), &found));
    EXPECT_FALSE (map->GetPointerProperty (AAX_eProperty_NativeProcessProc, nullptr));

    // A second one replaces the first.
    int other = 0;
    EXPECT_EQ (map->AddPointerProperty (AAX_eProperty_NativeProcessProc, &other), AAX_SUCCESS);
    EXPECT_TRUE (map->GetPointerProperty (AAX_eProperty_NativeProcessProc, &found));
    EXPECT_EQ (found, &other);

    // Nothing reached the host map: no pointers were stored and no calls were logged.
    EXPECT_TRUE (host.propertyMaps[0]->pointers.empty());
    EXPECT_TRUE (host.calls.empty());
}

TEST_F (AAX_VPropertyMapTest, GivesBackTheDescriptionHostThenTheVersionsNewestFirst)
{
    // The map is created and deleted at once. The last four releases are the description host,
    // then V3, V2 and V1.
    AAX_VPropertyMap::Create (host.unknown()).reset();

    EXPECT_EQ (std::vector<std::string> (host.releaseLog.end() - 4, host.releaseLog.end()),
               (std::vector<std::string> { "description host", "property map 1 (property map V3)", "property map 1 (property map V2)", "property map 1 (property map V1)" }));
}
