#pragma once

#include "IACFUnknown.h"

#include <string>
#include <vector>

/** One interface version that the fake host can offer, by its name in logs and failures. */
struct HostInterface
{
    const char* name;
    acfIID iid;
    int version;
};

/** Every host interface version the fake host knows, in the order the wrappers know them. */
const std::vector<HostInterface>& knownHostInterfaces();

/** The name of a known interface identifier, or "unknown interface". */
std::string hostInterfaceName (const acfIID& iid);

/** Which interface versions the fake host answers QueryInterface for (IACFUnknown itself is
    always answered), and whether its unknown lies about the component factory. */
struct HostProfile
{
    std::vector<acfIID> offered;

    /** The host unknown reports success for the component factory but delivers no pointer. */
    bool factoryDeliversNothing = false;

    /** A host offering nothing at all. */
    static HostProfile none();

    /** A host offering the first version of every interface, the component factory included. */
    static HostProfile firstVersions();

    /** A host offering every version it knows. */
    static HostProfile allVersions();

    /** Only the given interfaces. */
    static HostProfile only (std::vector<acfIID> interfaces);

    HostProfile without (const acfIID& iid) const;

    bool offers (const acfIID& iid) const;

    /** Names the profile in test messages. */
    std::string label;
};
