#pragma once

#include "FakeAutomationDelegate.h"
#include "FakeController.h"
#include "FakePageTable.h"
#include "FakeTransport.h"
#include "FakeHostUnknown.h"

#include <memory>
#include <string>
#include <vector>

class FakeHost;

/** The host's side of one effect instance: an unknown of its own that answers for the
    instance's controller, automation and transport (and for the host's component factory), and
    the page tables the host hands that instance. Each object is named after the instance
    ("instance 1 controller"). Made by FakeHost::newInstance(). */
class FakeInstanceHost
{
public:
    FakeInstanceHost (FakeHost& host, std::string instanceName);

    /** The unknown the host passes to the instance's Initialize(). */
    IACFUnknown* unknown() { return &instanceUnknown; }

    /** A new page table of this instance's ("instance 1 page table 1"). */
    FakePageTable& newPageTable();

    const std::string name;
    FakeController controller;
    FakeAutomationDelegate automation;
    FakeTransport transport;
    std::vector<std::unique_ptr<FakePageTable>> pageTables;

    FakeInstanceHost (const FakeInstanceHost&) = delete;
    FakeInstanceHost& operator= (const FakeInstanceHost&) = delete;

private:
    FakeHost& owner;
    FakeHostUnknown instanceUnknown;
};
