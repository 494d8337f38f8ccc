/*
 * Checks the library's reference-counted base class through TestHostFacingObject. It covers the
 * class's vtable layout and that gActiveObjectCount counts each instance while it lives. It covers
 * how QueryInterface answers the host interface, IACFUnknown, an unknown identifier and a null
 * out-pointer. It also checks that the last Release runs the release hook before the object is
 * destroyed, exactly once even when several threads take references. A new object starts with no
 * reference: the first successful query or AddRef gives it one, and the Release that balances it
 * deletes the object.
 */
#include "CACFUnknown.h"

#include "TestHostFacingObject.h"
#include "VtableSlots.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

// Pins the slot of each overridable hook and internal operation, so that separately compiled code
// agrees on which function each slot calls.
TEST (CACFUnknown, VirtualOperationsKeepTheirSlotOrder)
{
    AAX_REQUIRE_ITANIUM_VTABLES();
    VtableSlots::expectLibrarySlots ({ { AAX_OP (CACFUnknown::ConstructionHook), 1 },
                                       { AAX_OP (CACFUnknown::ReleaseHook), 2 },
                                       { AAX_OP (CACFUnknown::DeleteSelf), 3 },
                                       { AAX_OP (CACFUnknown::InternalQueryInterface), 4 },
                                       { AAX_OP (CACFUnknown::InternalAddRef), 5 },
                                       { AAX_OP (CACFUnknown::InternalRelease), 6 } });
}

TEST (CACFUnknown, InnerUnknownIsAnIACFUnknownFollowedByItsDestructor)
{
    AAX_REQUIRE_ITANIUM_VTABLES();
    // Slots 0 to 2 must be IACFUnknown's QueryInterface, AddRef and Release, in the order the host
    // calls them.
    VtableSlots::expectHostSlots ({ { AAX_OP (CACFUnknown::PrivateUnknown::QueryInterface), 0 },
                                    { AAX_OP (CACFUnknown::PrivateUnknown::AddRef), 1 },
                                    { AAX_OP (CACFUnknown::PrivateUnknown::Release), 2 } });

    // Its destructor comes after the host's three slots: slot 3, entries 3 and 4 here.
    struct Probe : CACFUnknown::PrivateUnknown
    {
        using PrivateUnknown::PrivateUnknown;
        virtual void firstAfterDestructor() {}
    };

    VtableSlots::expectHostSlots ({ { AAX_OP (Probe::firstAfterDestructor), 5 } });
}

namespace
{
/** A new object with one reference, taken through its host interface. */
ITestService* newObjectWithOneReference (TestHostFacingObject*& object)
{
    // Constructed with no reference; the query below takes the only one.
    object = new TestHostFacingObject();
    void* service = nullptr;
    EXPECT_EQ (object->QueryInterface (IID_ITestService, &service), ACF_OK);
    return static_cast<ITestService*> (service);
}
} // namespace

TEST (CACFUnknown, CountsItselfAmongTheModulesLiveObjectsFromConstructionToDestruction)
{
    const auto before = gActiveObjectCount.load();

    // Construction alone adds the object to the count.
    auto* object = new TestHostFacingObject();
    EXPECT_EQ (gActiveObjectCount.load(), before + 1);

    // This AddRef is the first reference, so the Release that balances it deletes the object and
    // the count returns to its earlier value.
    object->AddRef();
    object->Release();
    EXPECT_EQ (gActiveObjectCount.load(), before);
}

TEST (CACFUnknown, QueryForIACFUnknownGivesTheInnerUnknownWithOneMoreReference)
{
    TestHostFacingObject* object = nullptr;
    ITestService* service = newObjectWithOneReference (object);
    EXPECT_EQ (service->Answer(), 42);

    void* unknown = nullptr;
    EXPECT_EQ (service->QueryInterface (IID_IACFUnknown, &unknown), ACF_OK);
    // The IACFUnknown answer is the object's outer unknown, a pointer different from its service
    // interface.
    EXPECT_EQ (unknown, object->GetOuterUnknown());
    EXPECT_NE (unknown, static_cast<void*> (service));

    // Two references now: the inner unknown's Release reaches the same count.
    EXPECT_EQ (static_cast<IACFUnknown*> (unknown)->Release(), 1u);
    EXPECT_EQ (service->Release(), 0u);
}

TEST (CACFUnknown, UnknownIdentifierOrNoOutPointerIsRefusedWithoutAReference)
{
    TestHostFacingObject* object = nullptr;
    ITestService* service = newObjectWithOneReference (object);

    void* found = service;
    // An identifier that none of the object's interfaces answers.
    const acfIID unknownIID { 0x12345678, 0x0000, 0x0000, { 0, 0, 0, 0, 0, 0, 0, 0 } };
    EXPECT_EQ (service->QueryInterface (unknownIID, &found), static_cast<acfResult> (0x80000004));
    EXPECT_EQ (found, nullptr);

    // A null out-pointer is refused even for identifiers the object does answer, so no reference
    // is taken.
    for (const auto& iid : { IID_ITestService, IID_IACFUnknown })
        EXPECT_EQ (service->QueryInterface (iid, nullptr), static_cast<acfResult> (0x80000005));

    // Only the reference from creation remains, so this release deletes the object.
    EXPECT_EQ (service->Release(), 0u);
}

TEST (CACFUnknown, LastReleaseRunsTheHookThenDeletesTheObject)
{
    std::vector<std::string> events;
    TestHostFacingObject* object = nullptr;
    ITestService* service = newObjectWithOneReference (object);
    object->onReleaseHook = [&events] { events.push_back ("release hook"); };
    object->onDestruction = [&events] { events.push_back ("destroyed"); };

    EXPECT_EQ (service->AddRef(), 2u);
    EXPECT_EQ (service->Release(), 1u);
    // Neither the hook nor the destructor runs while a reference remains.
    EXPECT_TRUE (events.empty());

    EXPECT_EQ (service->Release(), 0u);
    EXPECT_EQ (events, (std::vector<std::string> { "release hook", "destroyed" }));
}

TEST (CACFUnknown, ReferencesFromSeveralThreadsDeleteTheObjectExactlyOnce)
{
    constexpr int threadCount = 4;
    constexpr int referencesPerThread = 10000;
    // A plain int is enough, because only the final Release on this thread should touch it, after
    // the joins.
    int destructions = 0;

    TestHostFacingObject* object = nullptr;
    ITestService* service = newObjectWithOneReference (object);
    object->onDestruction = [&destructions] { ++destructions; };

    std::vector<std::thread> threads;

    // The first reference keeps the count at one or more throughout, so no thread's Release may
    // reach zero.
    for (int t = 0; t < threadCount; ++t)
        threads.emplace_back ([service] {
            for (int i = 0; i < referencesPerThread; ++i)
            {
                service->AddRef();
                service->Release();
            }
        });

    for (auto& thread : threads)
        thread.join();

    EXPECT_EQ (destructions, 0);
    // The last reference: the object must be deleted now and only now.
    service->Release();
    EXPECT_EQ (destructions, 1);
}
