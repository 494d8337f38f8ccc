#include "FakeInstanceHost.h"

#include "FakeHost.h"

FakeInstanceHost::FakeInstanceHost (FakeHost& host, std::string instanceName)
    : name (std::move (instanceName)),
      controller (host, name + " controller"),
      automation (host, name + " automation"),
      transport (host, name + " transport"),
      owner (host),
      instanceUnknown (host, name + " unknown", { &controller, &automation, &transport, &host.factory })
{
}

FakePageTable& FakeInstanceHost::newPageTable()
{
    pageTables.push_back (std::make_unique<FakePageTable> (owner, name + " page table " + std::to_string (pageTables.size() + 1)));
    return *pageTables.back();
}
