#pragma once

#include "CACFUnknown.h"

#include <functional>

/** A host interface of the tests' own: one operation after the three of IACFUnknown. */
class ITestService : public IACFUnknown
{
public:
    virtual int32_t Answer() = 0;
};

/** {7E57E57E-0001-4000-8000-000000000001} */
inline constexpr acfIID IID_ITestService { 0x7E57E57E, 0x0001, 0x4000, { 0x80, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01 } };

/** A host-facing object of the library as the plug-in's data model and GUI objects are built:
    its host interface first, CACFUnknown last. Tells the test when its release hook and its
    destructor run. */
class TestHostFacingObject : public ITestService,
                             public CACFUnknown
{
public:
    std::function<void()> onReleaseHook;
    std::function<void()> onDestruction;

    ~TestHostFacingObject() override
    {
        if (onDestruction)
            onDestruction();
    }

    acfResult QueryInterface (const acfIID& iid, void** interfacePointer) override { return GetOuterUnknown()->QueryInterface (iid, interfacePointer); }
    acfUInt32 AddRef() override { return GetOuterUnknown()->AddRef(); }
    acfUInt32 Release() override { return GetOuterUnknown()->Release(); }
    int32_t Answer() override { return 42; }

    acfResult InternalQueryInterface (const acfIID& iid, void** interfacePointer) override
    {
        return QueryOwnInterface (iid, interfacePointer, { IID_ITestService }, static_cast<ITestService*> (this));
    }

    void ReleaseHook() override
    {
        if (onReleaseHook)
            onReleaseHook();
    }
};
