#pragma once

#include "FakeAutomationDelegate.h"
#include "FakeController.h"
#include "FakePageTable.h"
#include "FakeHostUnknown.h"
#include "FakeTransport.h"
#include "FakeViewContainer.h"

#include <memory>
#include <string>
#include <vector>

class FakeHost;

/** The host's side of one effect instance: an unknown of its own that answers for the
    instance's controller, automation and transport (and for the host's component factory) and,
    once handed it, for the instance's effect; and the page tables and view containers the host
    hands that instance. Each object is named after the instance ("instance 1 controller").
    Made by FakeHost::newInstance(). */
class FakeInstanceHost
{
public:
    FakeInstanceHost (FakeHost& host, std::string instanceName);

    /** The unknown the host passes to the instance's Initialize(). */
    IACFUnknown* unknown() { return &instanceUnknown; }

    /** A new page table of this instance's ("instance 1 page table 1"). */
    FakePageTable& newPageTable() { return make (pageTables, "page table"); }

    /** A new view container for this instance's GUI ("instance 1 view container 1"), handing
        out the given native window. */
    FakeViewContainer& newViewContainer (void* nativeWindow)
    {
        auto& container = make (viewContainers, "view container");
        container.nativeWindow = nativeWindow;
        return container;
    }

    /** Lets the unknown hand out the instance's effect (null takes it back). */
    void handOutEffect (IACFUnknown* effect) { instanceUnknown.effect = effect; }

    const std::string name;
    FakeController controller;
    FakeAutomationDelegate automation;
    FakeTransport transport;
    std::vector<std::unique_ptr<FakePageTable>> pageTables;
    std::vector<std::unique_ptr<FakeViewContainer>> viewContainers;

    FakeInstanceHost (const FakeInstanceHost&) = delete;
    FakeInstanceHost& operator= (const FakeInstanceHost&) = delete;

private:
    template<typename Fake>
    Fake& make (std::vector<std::unique_ptr<Fake>>& made, const std::string& kind)
    {
        made.push_back (std::make_unique<Fake> (owner, name + " " + kind + " " + std::to_string (made.size() + 1)));
        return *made.back();
    }

    FakeHost& owner;
    FakeHostUnknown instanceUnknown;
};
