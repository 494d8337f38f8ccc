#pragma once

#include <cstdint>

/** The text interface through which strings cross between the plug-in and the AAX host.

    Each side reaches the other's strings only through these virtual operations, so their
    order is part of the contract with the host: never reorder them or insert one before the
    last. Texts are plain 8-bit bytes, NUL-terminated, with no character-set conversion.
*/
class AAX_IString
{
public:
    virtual ~AAX_IString() = default;

    /** The number of bytes held, without the terminating NUL. */
    virtual uint32_t Length() const = 0;

    /** The largest length the string accepts. */
    virtual uint32_t MaxLength() const = 0;

    /** The NUL-terminated characters. */
    virtual const char* Get() const = 0;

    /** Replaces the contents with a copy of the given NUL-terminated text. */
    virtual void Set (const char* text) = 0;

    /** Same as Set(), returning this string. */
    virtual AAX_IString& operator= (const char* text) = 0;

    /** Replaces the contents with a copy of what the other string's Get() returns. */
    virtual AAX_IString& operator= (const AAX_IString& other) = 0;
};
