/*
 * Keeps what an effect's registration passes to the collection, with null strings stored as empty
 * ones, and answers each call through answer() with its own slot.
 */
#include "FakeCollection.h"

#include "IACFDefinition.h"

void* FakeCollection::interfaceFor (const acfIID& iid)
{
    // The collection also stands for the plug-in definition, so querying that interface yields the
    // same object.
    if (iid == IID_IACFUnknown || iid == IID_IAAXCollectionV1 || iid == IID_IACFPluginDefinition)
        return static_cast<AAX_IACFCollection*> (this);

    return nullptr;
}

AAX_Result FakeCollection::AddEffect (const char* effectID, IACFUnknown* effectDescriptor)
{
    // Effects are kept in call order, duplicates included.
    effects.emplace_back (effectID != nullptr ? effectID : "", effectDescriptor);
    return answer (7);
}

AAX_Result FakeCollection::SetManufacturerName (const char* manufacturer)
{
    manufacturerName = manufacturer != nullptr ? manufacturer : "";
    return answer (8);
}

AAX_Result FakeCollection::AddPackageName (const char* packageName)
{
    packageNames.emplace_back (packageName != nullptr ? packageName : "");
    return answer (9);
}

AAX_Result FakeCollection::SetPackageVersion (uint32_t version)
{
    packageVersion = version;
    return answer (10);
}

AAX_Result FakeCollection::SetProperties (IACFUnknown* propertyMap)
{
    properties = propertyMap;
    return answer (11);
}
