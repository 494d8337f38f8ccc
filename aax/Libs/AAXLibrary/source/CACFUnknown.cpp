/*
 * Reference-counted base for objects handed to the host. The public IACFUnknown face is the inner
 * PrivateUnknown, which forwards every call to the Internal methods. The outer unknown starts as
 * that inner object. When a release brings the count to zero, ReleaseHook runs and then
 * DeleteSelf. QueryOwnInterface lets a subclass answer its own interface IDs before falling back
 * to the base, which answers IACFUnknown alone.
 */
#include "CACFUnknown.h"

// Raised in every constructor and lowered in every destructor, so a non-zero value means some
// instance is still alive.
std::atomic<int32_t> gActiveObjectCount { 0 };

CACFUnknown::CACFUnknown()
    : mReferenceCount (0), mOuterUnknown (&mInnerUnknown), mInnerUnknown (*this)
{
    ++gActiveObjectCount;
}

CACFUnknown::~CACFUnknown()
{
    --gActiveObjectCount;
}

acfResult CACFUnknown::ConstructionHook()
{
    return ACF_OK;
}

void CACFUnknown::ReleaseHook()
{
}

// Uses delete this, so every instance must be allocated with plain new.
void CACFUnknown::DeleteSelf()
{
    delete this;
}

acfResult CACFUnknown::InternalQueryInterface (const acfIID& iid, void** interfacePointer)
{
    // A host that passes nowhere to put the answer gets an error, not a crash.
    if (interfacePointer == nullptr)
        return ACF_E_POINTER;

    *interfacePointer = nullptr;

    // Any ID other than IID_IACFUnknown is refused here; subclasses widen this through
    // QueryOwnInterface.
    if (iid != IID_IACFUnknown)
        return ACF_E_NOINTERFACE;

    *interfacePointer = &mInnerUnknown;
    mInnerUnknown.AddRef();
    return ACF_OK;
}

acfUInt32 CACFUnknown::InternalAddRef()
{
    return ++mReferenceCount;
}

acfUInt32 CACFUnknown::InternalRelease()
{
    const auto count = --mReferenceCount;

    // Only the release that reaches 0 sees 0, so only one thread ever deletes the object.
    if (count == 0)
    {
        // The hook runs while the object is still whole, so a subclass can let go of what it holds
        // before deletion.
        ReleaseHook();
        DeleteSelf();
    }

    return count;
}

acfResult CACFUnknown::QueryOwnInterface (const acfIID& iid, void** interfacePointer, std::initializer_list<acfIID> ownInterfaces, IACFUnknown* hostInterface)
{
    for (const auto& own : ownInterfaces)
    {
        // A null interfacePointer skips every match and falls through to the base, which returns
        // ACF_E_POINTER.
        if (iid == own && interfacePointer != nullptr)
        {
            *interfacePointer = hostInterface;
            // The reference is taken on hostInterface itself, so the caller must release it
            // through that pointer.
            hostInterface->AddRef();
            return ACF_OK;
        }
    }

    // The qualified call bypasses virtual dispatch, so an override that calls QueryOwnInterface is
    // not entered again.
    return CACFUnknown::InternalQueryInterface (iid, interfacePointer);
}

IACFUnknown* CACFUnknown::GetOuterUnknown() const
{
    return mOuterUnknown;
}

//==============================================================================
CACFUnknown::PrivateUnknown::PrivateUnknown (CACFUnknown& owner)
    : mOwner (&owner)
{
}

CACFUnknown::PrivateUnknown::~PrivateUnknown() = default;

acfResult CACFUnknown::PrivateUnknown::QueryInterface (const acfIID& iid, void** interfacePointer)
{
    return mOwner->InternalQueryInterface (iid, interfacePointer);
}

acfUInt32 CACFUnknown::PrivateUnknown::AddRef()
{
    return mOwner->InternalAddRef();
}

acfUInt32 CACFUnknown::PrivateUnknown::Release()
{
    return mOwner->InternalRelease();
}
