/*
 * Builds one instance's host side, naming each fake after the instance.
 */
#include "FakeInstanceHost.h"

#include "FakeHost.h"

// Relies on the header declaring name first and instanceUnknown last, so name and the services
// exist when they are used here.
FakeInstanceHost::FakeInstanceHost (FakeHost& host, std::string instanceName)
    : name (std::move (instanceName)),
      controller (host, name + " controller"),
      automation (host, name + " automation"),
      transport (host, name + " transport"),
      owner (host),
      instanceUnknown (host, name + " unknown", { &controller, &automation, &transport, &host.factory })
{
}
