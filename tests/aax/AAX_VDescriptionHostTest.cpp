/*
 * Checks the description-host wrapper against a fake host. It covers acquiring a feature's info
 * and that feature's property map, and the reference counts each step leaves on the fake objects.
 * It also covers what happens when the host lacks the description host, has no answer for the
 * feature, or lacks the feature-info interface. Each wrapper is built from the fixture's host
 * unknown, so the tests change the fixture's profile before constructing the wrapper they check.
 */
#include "AAX_VDescriptionHost.h"

#include "AAX_Errors.h"
#include "AAX_IFeatureInfo.h"
#include "AAX_IPropertyMap.h"
#include "AAX_UIDs.h"
#include "FakeHostFixture.h"

#include <memory>

namespace
{
using AAX_VDescriptionHostTest = FakeHostFixture;

// Every test in this file asks the host about this one stem-format feature ID.
const AAX_Feature_UID& stemFormats = AAXATTR_ClientFeature_StemFormat;
} // namespace

TEST_F (AAX_VDescriptionHostTest, FeatureInfoBelongsToTheCallerAndHoldsOnlyItsOwnReferences)
{
    AAX_VDescriptionHost descriptionHost (host.unknown());
    ASSERT_TRUE (descriptionHost.Supported());

    // The caller owns the returned feature info, and unique_ptr deletes it at scope end. The fake
    // records each acquired feature ID and each feature-info object it makes.
    std::unique_ptr<const AAX_IFeatureInfo> feature (descriptionHost.AcquireFeatureProperties (stemFormats));
    ASSERT_NE (feature, nullptr);
    ASSERT_EQ (host.featureInfos.size(), 1u);
    EXPECT_EQ (host.descriptionHost.acquiredFeatures, std::vector<AAX_Feature_UID> { stemFormats });
    EXPECT_EQ (feature->ID(), stemFormats);

    // The host's own reference went back; the wrapper keeps the one of its query.
    EXPECT_EQ (host.featureInfos[0]->references, 1);

    // Setting the fake's support level after acquisition shows that SupportLevel reads from the
    // host object at call time.
    host.featureInfos[0]->supportLevel = AAX_eSupportLevel_ByProperty;
    AAX_ESupportLevel level = AAX_eSupportLevel_Uninitialized;
    EXPECT_EQ (feature->SupportLevel (level), AAX_SUCCESS);
    EXPECT_EQ (level, AAX_eSupportLevel_ByProperty);

    // Deleting the wrapper gives back its one remaining reference, leaving zero.
    feature.reset();
    EXPECT_EQ (host.featureInfos[0]->references, 0);
}

TEST_F (AAX_VDescriptionHostTest, FeaturePropertiesAreANewMapWithoutTheHostsReference)
{
    AAX_VDescriptionHost descriptionHost (host.unknown());
    std::unique_ptr<const AAX_IFeatureInfo> feature (descriptionHost.AcquireFeatureProperties (stemFormats));

    std::unique_ptr<const AAX_IPropertyMap> properties (feature->AcquireProperties());
    ASSERT_NE (properties, nullptr);
    ASSERT_EQ (host.propertyMaps.size(), 1u);
    // Writing into the fake map after acquisition lets the test see GetProperty read through to
    // the host map.
    host.propertyMaps[0]->values[AAX_eStemFormat_Ambi_2_ACN] = AAX_eSupportLevel_Supported;

    AAX_CPropertyValue level = 0;
    EXPECT_TRUE (properties->GetProperty (static_cast<AAX_EProperty> (AAX_eStemFormat_Ambi_2_ACN), &level));
    EXPECT_EQ (level, AAX_eSupportLevel_Supported);

    // The wrapper's three versions, and nothing more.
    EXPECT_EQ (host.propertyMaps[0]->references, 3);
    properties.reset();
    EXPECT_EQ (host.propertyMaps[0]->references, 0);
}

TEST_F (AAX_VDescriptionHostTest, WithoutTheHostsServicesOrItsFeatureThereIsNoFeatureInfo)
{
    // With knowsFeatures false the host offers the description host but has no feature for the ID,
    // so acquisition gives null.
    host.descriptionHost.knowsFeatures = false;

    {
        AAX_VDescriptionHost descriptionHost (host.unknown());
        EXPECT_EQ (descriptionHost.AcquireFeatureProperties (stemFormats), nullptr);
    }

    // Now the description host interface itself is absent, so Supported is false and acquisition
    // gives null.
    host.profile = host.profile.without (IID_IAAXDescriptionHostV1);
    AAX_VDescriptionHost descriptionHost (host.unknown());
    EXPECT_FALSE (descriptionHost.Supported());
    EXPECT_EQ (descriptionHost.AcquireFeatureProperties (stemFormats), nullptr);
    // The count is still one, from the first block, so the second wrapper never reached the host's
    // acquire call.
    EXPECT_EQ (host.descriptionHost.acquiredFeatures.size(), 1u);
}

TEST_F (AAX_VDescriptionHostTest, FeatureWithoutItsInterfaceAnswersNullObject)
{
    host.profile = host.profile.without (IID_IAAXFeatureInfoV1);
    AAX_VDescriptionHost descriptionHost (host.unknown());
    std::unique_ptr<const AAX_IFeatureInfo> feature (descriptionHost.AcquireFeatureProperties (stemFormats));
    ASSERT_NE (feature, nullptr);
    // Clearing the call log leaves only calls the feature wrapper makes from here on.
    host.calls.clear();

    AAX_ESupportLevel level = AAX_eSupportLevel_Disabled;
    // Without IID_IAAXFeatureInfoV1 the feature holds no interface. It answers
    // AAX_ERROR_NULL_OBJECT and leaves the out-parameter at its starting value, Disabled.
    EXPECT_EQ (feature->SupportLevel (level), AAX_ERROR_NULL_OBJECT);
    EXPECT_EQ (level, AAX_eSupportLevel_Disabled);
    EXPECT_EQ (feature->AcquireProperties(), nullptr);
    // Neither call reached the host.
    EXPECT_TRUE (host.calls.empty());
}
