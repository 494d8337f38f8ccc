/*
 * Answers the description host's calls on one object. interfaceFor maps identifiers to its two
 * interfaces. AcquireFeatureProperties records each feature asked for and, while knowsFeatures is
 * set, hands out a new feature info. The definition reads back only the host attribute. Every call
 * is logged with its slot through answer or answerAs.
 */
#include "FakeDescriptionHost.h"

#include "FakeHost.h"

#include <cstring>

void* FakeDescriptionHost::interfaceFor (const acfIID& iid)
{
    if (iid == IID_IACFUnknown || iid == IID_IAAXDescriptionHostV1)
        return static_cast<AAX_IACFDescriptionHost*> (this);

    if (iid == IID_IACFDefinition)
        return static_cast<IACFDefinition*> (this);

    return nullptr;
}

AAX_Result FakeDescriptionHost::AcquireFeatureProperties (const AAX_Feature_UID& featureID, IACFUnknown** featureInfo)
{
    acquiredFeatures.push_back (featureID);
    *featureInfo = nullptr;

    // When knowsFeatures is false the caller gets null but the call still succeeds.
    if (knowsFeatures)
    {
        void* feature = nullptr;
        // giveInterface adds the reference the caller then owns. The void pointer holds the
        // feature info's AAX_IACFFeatureInfo base, so it is cast back to that before becoming an
        // IACFUnknown.
        host.newFeatureInfo (featureID).giveInterface (IID_IACFUnknown, &feature);
        *featureInfo = static_cast<IACFUnknown*> (static_cast<AAX_IACFFeatureInfo*> (feature));
    }

    return answer (3);
}

acfResult FakeDescriptionHost::GetAttributeInfo (const acfUID& attributeID, acfUID* typeID, acfUInt32* dataSize)
{
    if (attributeID != AAXATTR_Host_Attribute)
        return answerAs<acfResult> (definitionName, 4, ACF_E_NOINTERFACE);

    if (typeID != nullptr)
        *typeID = acfUID {};

    if (dataSize != nullptr)
        *dataSize = hostAttributeSize;

    return answerAs<acfResult> (definitionName, 4, ACF_OK);
}

acfResult FakeDescriptionHost::CopyAttribute (const acfUID& attributeID, const acfUID&, void* data, acfUInt32 dataSize)
{
    // Any other attribute, a null buffer or one smaller than the stored value gets ACF_E_POINTER.
    // hostAttributeSize only changes what GetAttributeInfo reports, not this check.
    if (attributeID != AAXATTR_Host_Attribute || data == nullptr || dataSize < sizeof (hostAttribute))
        return answerAs<acfResult> (definitionName, 5, ACF_E_POINTER);

    std::memcpy (data, &hostAttribute, sizeof (hostAttribute));
    return answerAs<acfResult> (definitionName, 5, ACF_OK);
}
