#pragma once

#include "FakeAutomationDelegate.h"
#include "FakeCollection.h"
#include "FakeComponentDescriptor.h"
#include "FakeComponentFactory.h"
#include "FakeController.h"
#include "FakeDescriptionHost.h"
#include "FakeEffectDescriptor.h"
#include "FakeFeatureInfo.h"
#include "FakeHostProcessorDelegate.h"
#include "FakeHostServices.h"
#include "FakeHostUnknown.h"
#include "FakeInstanceHost.h"
#include "FakePageTable.h"
#include "FakePrivateDataAccess.h"
#include "FakePropertyMap.h"
#include "FakeTransport.h"
#include "FakeViewContainer.h"
#include "HostProfile.h"

#include <functional>
#include <memory>
#include <mutex>
#include <ostream>
#include <string>
#include <vector>

/** One call that reached the host: the interface's name and the host slot. */
struct HostCall
{
    std::string object;
    int slot;

    bool operator== (const HostCall& other) const { return object == other.object && slot == other.slot; }
};

inline std::ostream& operator<< (std::ostream& stream, const HostCall& call)
{
    return stream << call.object << " slot " << call.slot;
}

/** A small AAX host for tests: the objects a host gives an effect instance, offered by version
    as a profile says, with a log of every call and query and a ledger of the references the
    library holds on each object.

    Its own unknown answers for one set of instance services (controller, automation, transport
    ...), which the wrapper tests use; an effect instance the host runs gets a host side of its
    own from newInstance(). Set the profile before making a wrapper; check
    unbalancedReferences() after deleting it.
*/
class FakeHost
{
public:
    explicit FakeHost (HostProfile profileToUse = HostProfile::allVersions());

    /** The host unknown, as the host passes it to the module and to each effect instance. */
    IACFUnknown* unknown() { return &hostUnknown; }

    /** New host objects, as the component factory (or the description host) makes them, each
        named after its kind and number ("page table 1"). */
    FakePageTable& newPageTable() { return make (pageTables, "page table"); }
    FakeCollection& newCollection() { return make (collections, "collection"); }
    FakeEffectDescriptor& newEffectDescriptor() { return make (effectDescriptors, "effect descriptor"); }
    FakeComponentDescriptor& newComponentDescriptor() { return make (componentDescriptors, "component descriptor"); }
    FakePropertyMap& newPropertyMap();
    FakeFeatureInfo& newFeatureInfo (const AAX_Feature_UID& feature) { return make (featureInfos, "feature info", feature); }

    /** The host side of a new effect instance ("instance 1", ...). */
    FakeInstanceHost& newInstance() { return make (instances, "instance"); }

    /** The object among `made` that handed out the pointer (the library gives the host back the
        interfaces it got), or null. */
    template<typename Fake>
    static Fake* objectBehind (const std::vector<std::unique_ptr<Fake>>& made, const void* pointer)
    {
        for (const auto& object : made)
            if (object->handsOut (pointer))
                return object.get();

        return nullptr;
    }

    /** What every host operation answers while answersCarrySlot is set: unique per slot. */
    static int32_t slotAnswer (int slot) { return 1000 + slot; }

    /** Objects whose references are not back to 0, or that were released or called without
        a reference, each described as "name: ...". The view container and the private-data
        access are exempt from the balance, since the host keeps their lifetime. */
    std::vector<std::string> unbalancedReferences() const;

    HostProfile profile;

    /** Makes every host operation answer slotAnswer (slot) instead of its usual result. */
    bool answersCarrySlot = false;

    /** Sets up each property map the host makes from now on (to make it refuse, say). */
    std::function<void (FakePropertyMap&)> prepareNewPropertyMap;

    /** Guards every record below and each fake's own records. */
    std::mutex bookkeeping;

    std::vector<HostCall> calls;
    std::vector<std::string> queries;
    std::vector<FakeHostObject*> ledger;

    /** Every Release the library made, in order, as "object" or "object (interface version)". */
    std::vector<std::string> releaseLog;

    // The unknown's services are named before they are made: it only keeps their addresses.
    FakeHostUnknown hostUnknown { *this, "host unknown", { &factory, &controller, &automation, &transport, &privateData, &processorDelegate, &descriptionHost } };
    FakeComponentFactory factory { *this };
    FakeHostServices hostServices { *this };
    FakeController controller { *this };
    FakeAutomationDelegate automation { *this };
    FakeTransport transport { *this };
    FakeViewContainer viewContainer { *this };
    FakePrivateDataAccess privateData { *this };
    FakeHostProcessorDelegate processorDelegate { *this };
    FakeDescriptionHost descriptionHost { *this };

    std::vector<std::unique_ptr<FakePageTable>> pageTables;
    std::vector<std::unique_ptr<FakeCollection>> collections;
    std::vector<std::unique_ptr<FakeEffectDescriptor>> effectDescriptors;
    std::vector<std::unique_ptr<FakeComponentDescriptor>> componentDescriptors;
    std::vector<std::unique_ptr<FakePropertyMap>> propertyMaps;
    std::vector<std::unique_ptr<FakeFeatureInfo>> featureInfos;
    std::vector<std::unique_ptr<FakeInstanceHost>> instances;

    FakeHost (const FakeHost&) = delete;
    FakeHost& operator= (const FakeHost&) = delete;

private:
    template<typename Fake, typename... Extra>
    Fake& make (std::vector<std::unique_ptr<Fake>>& made, const std::string& kind, const Extra&... extra)
    {
        made.push_back (std::make_unique<Fake> (*this, kind + " " + std::to_string (made.size() + 1), extra...));
        return *made.back();
    }
};
