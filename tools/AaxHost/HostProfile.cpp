/*
 * Lists every host interface version the fake host knows and builds host profiles from that list.
 * knownHostInterfaces holds one shared table of name, identifier and version. hostInterfaceName
 * looks names up in it for logs and labels, and the profile factories pick identifiers from it by
 * version. A profile is a list of offered identifiers plus a label that follows how it was built,
 * so without() called on firstVersions() reads "first versions without controller V1". IACFUnknown
 * is not in the table, yet it is named by hostInterfaceName and offered by every profile.
 */
#include "HostProfile.h"

#include "AAX_IACFAutomationDelegate.h"
#include "AAX_IACFCollection.h"
#include "AAX_IACFComponentDescriptor.h"
#include "AAX_IACFController.h"
#include "AAX_IACFDescriptionHost.h"
#include "AAX_IACFEffectDescriptor.h"
#include "AAX_IACFFeatureInfo.h"
#include "AAX_IACFHostProcessorDelegate.h"
#include "AAX_IACFHostServices.h"
#include "AAX_IACFPageTable.h"
#include "AAX_IACFPrivateDataAccess.h"
#include "AAX_IACFPropertyMap.h"
#include "AAX_IACFTransport.h"
#include "AAX_IACFViewContainer.h"
#include "IACFComponentFactory.h"
#include "IACFDefinition.h"

#include <algorithm>

namespace
{
// The separate transport-control interface is not a first version of anything.
constexpr int separateInterface = 0;
} // namespace

const std::vector<HostInterface>& knownHostInterfaces()
{
    // Built once, on the first call, as a function-local static, so every caller shares one table
    // and the returned reference stays valid; the profile factories list identifiers in this
    // order.
    static const std::vector<HostInterface> interfaces {
        { "component factory", IID_IACFComponentFactory, 1 },
        { "host services V1", IID_IAAXHostServicesV1, 1 },
        { "host services V2", IID_IAAXHostServicesV2, 2 },
        { "host services V3", IID_IAAXHostServicesV3, 3 },
        { "controller V1", IID_IAAXControllerV1, 1 },
        { "controller V2", IID_IAAXControllerV2, 2 },
        { "controller V3", IID_IAAXControllerV3, 3 },
        { "controller V4", IID_IAAXControllerV4, 4 },
        { "controller V5", IID_IAAXControllerV5, 5 },
        { "page-table controller V1", IID_IAAXPageTableControllerV1, 1 },
        { "page-table controller V2", IID_IAAXPageTableControllerV2, 2 },
        { "automation V1", IID_IAAXAutomationDelegateV1, 1 },
        { "transport V1", IID_IAAXTransportV1, 1 },
        { "transport V2", IID_IAAXTransportV2, 2 },
        { "transport V3", IID_IAAXTransportV3, 3 },
        { "transport V4", IID_IAAXTransportV4, 4 },
        { "transport V5", IID_IAAXTransportV5, 5 },
        { "transport control", IID_IAAXTransportControlV1, separateInterface },
        { "view container V1", IID_IAAXViewContainerV1, 1 },
        { "view container V2", IID_IAAXViewContainerV2, 2 },
        { "view container V3", IID_IAAXViewContainerV3, 3 },
        { "page table V1", IID_IAAXPageTableV1, 1 },
        { "page table V2", IID_IAAXPageTableV2, 2 },
        { "private data V1", IID_IAAXPrivateDataAccessV1, 1 },
        { "processor delegate V1", IID_IAAXHostProcessorDelegateV1, 1 },
        { "processor delegate V2", IID_IAAXHostProcessorDelegateV2, 2 },
        { "processor delegate V3", IID_IAAXHostProcessorDelegateV3, 3 },
        { "collection V1", IID_IAAXCollectionV1, 1 },
        { "plug-in definition", IID_IACFPluginDefinition, 1 },
        { "effect descriptor V1", IID_IAAXEffectDescriptorV1, 1 },
        { "effect descriptor V2", IID_IAAXEffectDescriptorV2, 2 },
        { "component descriptor V1", IID_IAAXComponentDescriptorV1, 1 },
        { "component descriptor V2", IID_IAAXComponentDescriptorV2, 2 },
        { "component descriptor V3", IID_IAAXComponentDescriptorV3, 3 },
        { "property map V1", IID_IAAXPropertyMapV1, 1 },
        { "property map V2", IID_IAAXPropertyMapV2, 2 },
        { "property map V3", IID_IAAXPropertyMapV3, 3 },
        { "description host V1", IID_IAAXDescriptionHostV1, 1 },
        { "host definition", IID_IACFDefinition, 1 },
        { "feature info V1", IID_IAAXFeatureInfoV1, 1 }
    };

    return interfaces;
}

std::string hostInterfaceName (const acfIID& iid)
{
    // Checked before the table because IACFUnknown is not listed there.
    if (iid == IID_IACFUnknown)
        return "IACFUnknown";

    for (const auto& known : knownHostInterfaces())
        if (known.iid == iid)
            return known.name;

    return "unknown interface";
}

HostProfile HostProfile::none()
{
    HostProfile profile;
    profile.label = "no interfaces";
    return profile;
}

HostProfile HostProfile::firstVersions()
{
    HostProfile profile;
    // Version 1 takes the first of each family; transport control, with version 0, is left out,
    // though IACFUnknown is still answered through offers.
    profile.label = "first versions";

    for (const auto& known : knownHostInterfaces())
        if (known.version == 1)
            profile.offered.push_back (known.iid);

    return profile;
}

HostProfile HostProfile::allVersions()
{
    HostProfile profile;
    profile.label = "all versions";

    for (const auto& known : knownHostInterfaces())
        profile.offered.push_back (known.iid);

    return profile;
}

HostProfile HostProfile::only (std::vector<acfIID> interfaces)
{
    HostProfile profile;
    // The identifiers are kept as given, duplicates included, and an empty list leaves the label
    // empty.
    profile.offered = std::move (interfaces);

    for (const auto& iid : profile.offered)
        profile.label += (profile.label.empty() ? "only " : ", ") + hostInterfaceName (iid);

    return profile;
}

HostProfile HostProfile::without (const acfIID& iid) const
{
    auto profile = *this;
    // Erase-remove drops every copy of the identifier; removing one that is not offered changes
    // only the label, and removing IACFUnknown does not change what offers answers.
    profile.offered.erase (std::remove (profile.offered.begin(), profile.offered.end(), iid), profile.offered.end());
    profile.label = label + " without " + hostInterfaceName (iid);
    return profile;
}

bool HostProfile::offers (const acfIID& iid) const
{
    // IACFUnknown is answered whatever the list holds, so even none() answers it; other
    // identifiers need a linear search of the offered list.
    return iid == IID_IACFUnknown || std::find (offered.begin(), offered.end(), iid) != offered.end();
}
