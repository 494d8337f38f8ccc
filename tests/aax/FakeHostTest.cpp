/*
 * Tests the fake host itself: its reference ledger, which reports references left over, releases
 * beyond those taken, and calls made with none held; its profiles, which decide which interface
 * versions a query answers; its component factory and the description objects it makes, which keep
 * what the library hands them; and its description host and feature objects. Each test builds its
 * own host, takes references through queries or the factory, and then checks
 * unbalancedReferences() or releaseLog once they are given back.
 */
#include "FakeHost.h"

#include "AAX_IACFCollection.h"
#include "AAX_IACFComponentDescriptor.h"
#include "AAX_IACFController.h"
#include "AAX_IACFDescriptionHost.h"
#include "AAX_IACFEffectDescriptor.h"
#include "AAX_IACFFeatureInfo.h"
#include "AAX_IACFPropertyMap.h"
#include "AAX_IACFViewContainer.h"
#include "IACFDefinition.h"

#include <gtest/gtest.h>

// The fake host's ledger and profiles are what every wrapper test relies on, so they must be
// able to fail.

namespace
{
// Queries one interface and checks the result code. The out-pointer starts as the object itself,
// so a failed query that leaves it untouched comes back non-null and fails the tests that expect
// nullptr.
void* query (IACFUnknown& object, const acfIID& iid, acfResult expected)
{
    void* found = &object;
    EXPECT_EQ (object.QueryInterface (iid, &found), expected);
    return found;
}

// Creates one object through the factory with no outer unknown, expects ACF_OK, and returns
// whatever pointer the factory wrote, cast to the asked-for interface.
template<typename Interface>
Interface* create (IACFComponentFactory& factory, const acfCLSID& clsid, const acfIID& iid)
{
    void* created = nullptr;
    EXPECT_EQ (factory.CreateInstance (clsid, nullptr, iid, &created), ACF_OK);
    return static_cast<Interface*> (created);
}
} // namespace

TEST (FakeHost, LedgerReportsReferencesNotGivenBack)
{
    FakeHost host;
    auto* controller = static_cast<AAX_IACFController*> (query (*host.unknown(), IID_IAAXControllerV1, ACF_OK));
    ASSERT_NE (controller, nullptr);

    // The query took one counted reference on controller V1, and the ledger names both the object
    // and the version that holds it.
    EXPECT_EQ (host.unbalancedReferences(), std::vector<std::string> { "controller (controller V1): 1 references left" });

    controller->Release();
    EXPECT_EQ (host.unbalancedReferences(), std::vector<std::string> {});
}

TEST (FakeHost, LedgerReportsReleasesAndCallsWithoutAReference)
{
    FakeHost host;
    auto* controller = static_cast<AAX_IACFController*> (query (*host.unknown(), IID_IAAXControllerV1, ACF_OK));
    controller->Release();
    // This second Release has no reference left to give back, and the call after it is reported
    // against the object alone, without a version.
    controller->Release();
    controller->SetSignalLatency (1);

    EXPECT_EQ (host.unbalancedReferences(), (std::vector<std::string> { "controller (controller V1): released without a reference", "controller: called without a reference" }));
}

TEST (FakeHost, EachVersionIsAPointerOfItsOwnWithItsOwnReferences)
{
    FakeHost host;
    auto* first = static_cast<AAX_IACFController*> (query (*host.unknown(), IID_IAAXControllerV1, ACF_OK));
    auto* second = static_cast<AAX_IACFController_V2*> (query (*host.unknown(), IID_IAAXControllerV2, ACF_OK));
    // The two versions are distinct pointers, each with its own count.
    ASSERT_NE (static_cast<void*> (first), static_cast<void*> (second));

    // Both reach the one controller behind them.
    AAX_CSampleRate rate = 0.0;
    EXPECT_EQ (second->GetSampleRate (&rate), AAX_SUCCESS);
    EXPECT_EQ (rate, host.controller.sampleRate);

    // A version released twice and another never is a mistake, though the sum is right.
    second->Release();
    second->Release();
    // Each version's count is checked on its own: V2 went one below zero and V1 stays one above,
    // so both are reported.
    EXPECT_EQ (host.unbalancedReferences(), (std::vector<std::string> { "controller (controller V2): released without a reference", "controller (controller V1): 1 references left" }));

    first->Release();
    // releaseLog keeps every Release in call order, including the one that had no reference to
    // give back.
    EXPECT_EQ (host.releaseLog, (std::vector<std::string> { "controller (controller V2)", "controller (controller V2)", "controller (controller V1)" }));
}

TEST (FakeHost, ViewContainerKeepsTheLibrarysReferencesButNotItsMistakes)
{
    FakeHost host;
    auto* container = static_cast<AAX_IACFViewContainer*> (query (*host.viewContainer.asUnknown(), IID_IAAXViewContainerV1, ACF_OK));
    // Unlike the controller, the view container shows no reference left right after the query.
    EXPECT_EQ (host.unbalancedReferences(), std::vector<std::string> {});

    container->Release();
    container->Release();
    // Only the second Release is reported, because the first gave back the query's reference.
    EXPECT_EQ (host.unbalancedReferences(), std::vector<std::string> { "view container (view container V1): released without a reference" });
}

TEST (FakeHost, ProfileDecidesWhichVersionsAnswer)
{
    FakeHost host (HostProfile::firstVersions());

    // firstVersions answers V1 but not V2, and a refused query yields ACF_E_NOINTERFACE with a
    // null pointer.
    EXPECT_EQ (query (*host.unknown(), IID_IAAXControllerV2, ACF_E_NOINTERFACE), nullptr);
    auto* controller = static_cast<AAX_IACFController*> (query (*host.unknown(), IID_IAAXControllerV1, ACF_OK));
    // The pointer handed out for V1 is the one interfaceFor gives for that identifier.
    EXPECT_EQ (static_cast<void*> (controller), host.controller.interfaceFor (IID_IAAXControllerV1));
    controller->Release();

    // The profile is read at query time, so changing host.profile affects the next query on the
    // same host. With none, even the component factory is refused.
    host.profile = HostProfile::none();
    EXPECT_EQ (query (*host.unknown(), IID_IAAXControllerV1, ACF_E_NOINTERFACE), nullptr);
    EXPECT_EQ (query (*host.unknown(), IID_IACFComponentFactory, ACF_E_NOINTERFACE), nullptr);

    host.profile = HostProfile::allVersions();
    host.profile.factoryDeliversNothing = true;
    // factoryDeliversNothing makes the factory query succeed yet hand back a null pointer.
    EXPECT_EQ (query (*host.unknown(), IID_IACFComponentFactory, ACF_OK), nullptr);

    // Failed and empty queries took no references, so after the one V1 release nothing is left.
    EXPECT_EQ (host.unbalancedReferences(), std::vector<std::string> {});
}

TEST (FakeHost, FactoryMakesTheDescriptionObjectsThatKeepWhatTheyAreGiven)
{
    FakeHost host;
    auto* factory = static_cast<IACFComponentFactory*> (query (*host.unknown(), IID_IACFComponentFactory, ACF_OK));

    auto* collection = create<AAX_IACFCollection> (*factory, AAXCompID_Collection, IID_IAAXCollectionV1);
    auto* effect = create<AAX_IACFEffectDescriptor_V2> (*factory, AAXCompID_EffectDescriptor, IID_IAAXEffectDescriptorV2);
    auto* component = create<AAX_IACFComponentDescriptor_V3> (*factory, AAXCompID_ComponentDescriptor, IID_IAAXComponentDescriptorV3);
    auto* properties = create<AAX_IACFPropertyMap_V3> (*factory, AAXCompID_PropertyMap, IID_IAAXPropertyMapV3);
    // The factory is released before the created objects are used; they stay usable and keep their
    // own counts.
    factory->Release();

    // creations logs each request as the object's name and the interface version asked for, in
    // request order.
    EXPECT_EQ (host.factory.creations, (std::vector<std::string> { "collection: collection V1", "effect descriptor: effect descriptor V2",
                                                                   "component descriptor: component descriptor V3", "property map: property map V3" }));

    AAX_CPropertyValue value = 0;
    const void* pointer = nullptr;
    EXPECT_EQ (properties->AddProperty (AAX_EProperty (13), 0x51445832), AAX_SUCCESS);
    EXPECT_EQ (properties->AddPointerProperty (AAX_EProperty (36), &value), AAX_SUCCESS);
    // GetProperty returns 1 and writes the stored value when the key is present; for key 14, never
    // added, it returns 0.
    EXPECT_EQ (properties->GetProperty (AAX_EProperty (13), &value), 1);
    EXPECT_EQ (value, 0x51445832);
    EXPECT_EQ (properties->GetProperty (AAX_EProperty (14), &value), 0);
    EXPECT_EQ (properties->GetPointerProperty (AAX_EProperty (36), &pointer), 1);
    // A pointer property hands back the very address it was given.
    EXPECT_EQ (pointer, &value);

    AAX_CSelector procedure = 0;
    EXPECT_EQ (component->AddAudioIn (1), AAX_SUCCESS);
    EXPECT_EQ (component->AddProcessProc_Native (nullptr, properties, nullptr, nullptr, &procedure), AAX_SUCCESS);
    // The first procedure registered gets identifier 1.
    EXPECT_EQ (procedure, 1u);
    EXPECT_EQ (host.componentDescriptors[0]->log, (std::vector<std::string> { "AddAudioIn 1", "AddProcessProc_Native" }));

    EXPECT_EQ (effect->AddComponent (component), AAX_SUCCESS);
    EXPECT_EQ (collection->AddEffect ("com.example.effect", effect), AAX_SUCCESS);
    EXPECT_EQ (collection->SetManufacturerName ("maker"), AAX_SUCCESS);
    // The effect keeps the component pointer it was given, and the collection keeps the effect's
    // identifier and the manufacturer name.
    EXPECT_EQ (host.effectDescriptors[0]->components, std::vector<IACFUnknown*> { component });
    ASSERT_EQ (host.collections[0]->effects.size(), 1u);
    EXPECT_EQ (host.collections[0]->effects[0].first, "com.example.effect");
    EXPECT_EQ (host.collections[0]->manufacturerName, "maker");

    // The collection also answers as a plugin definition, and that query takes a reference of its
    // own that must be released.
    auto* definition = query (*collection, IID_IACFPluginDefinition, ACF_OK);
    EXPECT_NE (definition, nullptr);
    static_cast<IACFUnknown*> (definition)->Release();

    // Each object made by the factory is released once, giving back the reference its creation
    // took.
    for (IACFUnknown* object : std::vector<IACFUnknown*> { collection, effect, component, properties })
        object->Release();

    EXPECT_EQ (host.unbalancedReferences(), std::vector<std::string> {});
}

TEST (FakeHost, UnknownAnswersForTheDescriptionHostAndTheHostAttribute)
{
    FakeHost host;
    // Set before any query, so the definition reports this value.
    host.descriptionHost.hostAttribute = 0x1234;

    auto* description = static_cast<AAX_IACFDescriptionHost*> (query (*host.unknown(), IID_IAAXDescriptionHostV1, ACF_OK));
    auto* definition = static_cast<IACFDefinition*> (query (*host.unknown(), IID_IACFDefinition, ACF_OK));
    ASSERT_NE (description, nullptr);
    ASSERT_NE (definition, nullptr);

    acfUID type {};
    acfUInt32 size = 0;
    uint32_t attribute = 0;
    // The host attribute is reported as 4 bytes and copied in full into a 32-bit value.
    EXPECT_EQ (definition->GetAttributeInfo (AAXATTR_Host_Attribute, &type, &size), ACF_OK);
    EXPECT_EQ (size, 4u);
    EXPECT_EQ (definition->CopyAttribute (AAXATTR_Host_Attribute, type, &attribute, size), ACF_OK);
    EXPECT_EQ (attribute, 0x1234u);

    const AAX_Feature_UID feature { 0x729DD3E6, 0xD3DC, 0x484C, { 0x91, 0x69, 0xF0, 0x64, 0xA0, 0x12, 0x60, 0x1D } };
    IACFUnknown* featureObject = nullptr;
    // Acquiring feature properties hands back an object that carries a reference for the caller.
    EXPECT_EQ (description->AcquireFeatureProperties (feature, &featureObject), AAX_SUCCESS);
    ASSERT_NE (featureObject, nullptr);

    auto* info = static_cast<AAX_IACFFeatureInfo*> (query (*featureObject, IID_IAAXFeatureInfoV1, ACF_OK));
    IACFUnknown* featureProperties = nullptr;
    EXPECT_EQ (info->AcquireProperties (&featureProperties), AAX_SUCCESS);
    ASSERT_NE (featureProperties, nullptr);
    // The feature info object records the UID it was acquired for.
    EXPECT_EQ (host.featureInfos[0]->feature, feature);

    // Released in order: the feature properties, then the info and feature objects, then the
    // definition and description host.
    for (IACFUnknown* object : std::vector<IACFUnknown*> { featureProperties, info, featureObject, definition, description })
        object->Release();

    EXPECT_EQ (host.unbalancedReferences(), std::vector<std::string> {});
}
