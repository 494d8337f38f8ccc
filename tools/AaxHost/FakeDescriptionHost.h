#pragma once

#include "AAX_IACFDescriptionHost.h"
#include "FakeHostObject.h"
#include "IACFDefinition.h"

#include <vector>

/** The host's description services and its definition (an attribute reader), both answered by
    the host unknown. Features are handed out as new FakeFeatureInfo objects. */
class FakeDescriptionHost final : public FakeHostInterfaces<AAX_IACFDescriptionHost, IACFDefinition>
{
public:
    /** The name under which definition calls are logged. */
    static constexpr const char* definitionName = "host definition";

    explicit FakeDescriptionHost (FakeHost& owner)
        : FakeHostInterfaces (owner, "description host")
    {
    }

    /** The host attribute's value and the size the definition reports for it. */
    uint32_t hostAttribute = 0;
    acfUInt32 hostAttributeSize = sizeof (uint32_t);

    /** Features asked for, in order. */
    std::vector<AAX_Feature_UID> acquiredFeatures;

    /** Whether AcquireFeatureProperties hands out a feature object. */
    bool knowsFeatures = true;

    void* interfaceFor (const acfIID& iid) override;

    AAX_Result AcquireFeatureProperties (const AAX_Feature_UID& featureID, IACFUnknown** featureInfo) override;

    acfResult DefineAttribute (const acfUID&, const acfUID&, const void*, acfUInt32) override { return answerAs<acfResult> (definitionName, 3, ACF_OK); }
    acfResult GetAttributeInfo (const acfUID& attributeID, acfUID* typeID, acfUInt32* dataSize) override;
    acfResult CopyAttribute (const acfUID& attributeID, const acfUID& typeID, void* data, acfUInt32 dataSize) override;
};
