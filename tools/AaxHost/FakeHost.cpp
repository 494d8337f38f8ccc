/*
 * Builds the fake host and two of its services. It makes property maps through the optional setup
 * hook, and checks the ledger for reference counts that don't balance.
 */
#include "FakeHost.h"

FakeHost::FakeHost (HostProfile profileToUse)
    : profile (std::move (profileToUse))
{
}

FakePropertyMap& FakeHost::newPropertyMap()
{
    // Numbered after the maps made before, so the third one is "property map 3".
    auto& map = make (propertyMaps, "property map");

    if (prepareNewPropertyMap)
        prepareNewPropertyMap (map);

    return map;
}

std::vector<std::string> FakeHost::unbalancedReferences() const
{
    std::vector<std::string> problems;

    for (const auto* object : ledger)
    {
        for (const auto& interfaceName : object->overReleased)
            problems.push_back (object->labelFor (interfaceName) + ": released without a reference");

        if (object->calledWithoutReference)
            problems.push_back (object->name + ": called without a reference");

        // Two references left through one interface give one line, such as "name (interface): 2
        // references left". Objects with referencesStayWithHost skip only this check, not the two
        // above.
        for (const auto& [interfaceName, count] : object->referencesByInterface)
            if (count != 0 && ! object->referencesStayWithHost)
                problems.push_back (object->labelFor (interfaceName) + ": " + std::to_string (count) + " references left");
    }

    return problems;
}
