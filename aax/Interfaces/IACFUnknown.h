#pragma once

#include <cstdint>

/** A 32-bit COM-style result of the host's component framework: 0 success, negative failure. */
using acfResult = int32_t;
using acfUInt32 = uint32_t;

/** Results of the component framework that the library gives or checks. */
enum : acfResult
{
    ACF_OK = 0,
    ACF_E_NOINTERFACE = static_cast<acfResult> (0x80000004),
    ACF_E_POINTER = static_cast<acfResult> (0x80000005),
    ACF_E_UNEXPECTED = static_cast<acfResult> (0x8000FFFF)
};

/** A 16-byte identifier in the COM layout: a 32-bit word, two 16-bit words, eight bytes. */
struct acfUID
{
    uint32_t Data1;
    uint16_t Data2;
    uint16_t Data3;
    uint8_t Data4[8];
};

static_assert (sizeof (acfUID) == 16, "identifiers are 16 bytes in the COM layout");

using acfIID = acfUID;
using acfCLSID = acfUID;

/** Two identifiers are equal when all four parts are. */
constexpr bool operator== (const acfUID& a, const acfUID& b)
{
    for (int i = 0; i < 8; ++i)
        if (a.Data4[i] != b.Data4[i])
            return false;

    return a.Data1 == b.Data1 && a.Data2 == b.Data2 && a.Data3 == b.Data3;
}

constexpr bool operator!= (const acfUID& a, const acfUID& b)
{
    return ! (a == b);
}

/** The AAX host's component interface: every host-facing object of the library and every host
    interface the library reaches starts with these three operations, in this order. Objects are
    reference counted; the release that brings the count to 0 deletes the object.

    Like every host interface, it has no virtual destructor: its slots are the host's. */
class IACFUnknown
{
public:
    /** Stores the interface of the given identifier in `interfacePointer` and adds a reference,
        or stores null and returns ACF_E_NOINTERFACE. */
    virtual acfResult QueryInterface (const acfIID& iid, void** interfacePointer) = 0;

    /** Adds a reference; returns the new count. */
    virtual acfUInt32 AddRef() = 0;

    /** Drops a reference; returns the new count. */
    virtual acfUInt32 Release() = 0;
};

/** {00000000-0000-0000-C000-000000000046} */
inline constexpr acfIID IID_IACFUnknown { 0x00000000, 0x0000, 0x0000, { 0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46 } };
