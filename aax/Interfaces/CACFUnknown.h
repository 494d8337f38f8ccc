#pragma once

#include "IACFUnknown.h"

#include <atomic>
#include <initializer_list>

/** The number of live CACFUnknown objects; 0 lets the host unload the module. */
extern std::atomic<int32_t> gActiveObjectCount;

/** The reference-counting base of every host-facing object of the library.

    A host-facing class lists its host interfaces first (newest version first) and this class
    last; its QueryInterface, AddRef and Release forward to GetOuterUnknown(). An object starts
    with the count 0, and the release that brings the count back to 0 deletes it. Derived classes
    answer their own interface identifiers in InternalQueryInterface() and pass the rest on.
*/
class CACFUnknown
{
public:
    CACFUnknown();
    virtual ~CACFUnknown();

    /** Runs once after construction; a failure makes the creator drop the object. */
    virtual acfResult ConstructionHook();

    /** Runs when the last reference goes, before the object deletes itself. */
    virtual void ReleaseHook();

    /** Deletes the object through its virtual destructor. */
    virtual void DeleteSelf();

    virtual acfResult InternalQueryInterface (const acfIID& iid, void** interfacePointer);
    virtual acfUInt32 InternalAddRef();
    virtual acfUInt32 InternalRelease();

    /** The controlling unknown: the object's own inner unknown. */
    IACFUnknown* GetOuterUnknown() const;

    /** The object's IACFUnknown, whose operations reach the owner's Internal... operations. */
    class PrivateUnknown : public IACFUnknown
    {
    public:
        explicit PrivateUnknown (CACFUnknown& owner);
        virtual ~PrivateUnknown();

        acfResult QueryInterface (const acfIID& iid, void** interfacePointer) override;
        acfUInt32 AddRef() override;
        acfUInt32 Release() override;

    private:
        CACFUnknown* mOwner;
    };

protected:
    /** What a derived class's InternalQueryInterface() answers: for one of its own identifiers,
        its host interface pointer with a reference added through it; for any other, what this
        class answers. */
    acfResult QueryOwnInterface (const acfIID& iid, void** interfacePointer, std::initializer_list<acfIID> ownInterfaces, IACFUnknown* hostInterface);

private:
    std::atomic<acfUInt32> mReferenceCount;
    IACFUnknown* mOuterUnknown;
    PrivateUnknown mInnerUnknown;

    CACFUnknown (const CACFUnknown&) = delete;
    CACFUnknown& operator= (const CACFUnknown&) = delete;
};
