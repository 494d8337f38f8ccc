#pragma once

#include "AAX.h"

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

    /** Assignment from a text is Set() returning this string; assignment from another string
        copies what the other string's Get() returns. The text form comes first in the slots. */
#if AAX_MSVC_OVERLOAD_ORDER
    virtual AAX_IString& operator= (const AAX_IString& other) = 0;
    virtual AAX_IString& operator= (const char* text) = 0;
#else
    virtual AAX_IString& operator= (const char* text) = 0;
    virtual AAX_IString& operator= (const AAX_IString& other) = 0;
#endif
};
