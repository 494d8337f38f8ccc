/*
 * Builds the fake host from a profile, hands out its service objects and, once a test is done,
 * reports from the ledger each object whose references did not balance.
 */
#include "FakeHost.h"

FakeHost::FakeHost (HostProfile profileToUse)
    : profile (std::move (profileToUse))
{
}

std::vector<FakeHostObject*> FakeHost::servicesOfUnknown()
{
    // The seven service objects, in this order.
    return { &factory, &controller, &automation, &transport, &privateData, &processorDelegate, &descriptionHost };
}

std::vector<std::string> FakeHost::unbalancedReferences() const
{
    std::vector<std::string> problems;

    for (const auto* object : ledger)
    {
        if (object->overReleased)
            problems.push_back (object->name + ": released without a reference");

        if (object->calledWithoutReference)
            problems.push_back (object->name + ": called without a reference");

        // Leftover references are reported unless the object is marked referencesStayWithHost; one
        // object can give up to three messages.
        if (object->references != 0 && ! object->referencesStayWithHost)
            problems.push_back (object->name + ": " + std::to_string (object->references) + " references left");
    }

    return problems;
}
