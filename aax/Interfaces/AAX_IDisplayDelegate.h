#pragma once

#include "AAX.h"

class AAX_CString;

/** The common base of every display delegate, so that a parameter can hold any of them. */
class AAX_IDisplayDelegateBase
{
public:
    virtual ~AAX_IDisplayDelegateBase() = default;
};

/** Converts a parameter's real values to and from the texts the host shows. */
template<typename T>
class AAX_IDisplayDelegate : public AAX_IDisplayDelegateBase
{
public:
    /** A new copy that the caller owns. */
    virtual AAX_IDisplayDelegate* Clone() const = 0;

    /** Writes the value's text, cut to at most `maxNumChars` characters where a limit is given.
        The form with the limit comes first in the slots (see AAX_MSVC_OVERLOAD_ORDER). */
#if AAX_MSVC_OVERLOAD_ORDER
    virtual bool ValueToString (T value, AAX_CString* text) const = 0;
    virtual bool ValueToString (T value, int32_t maxNumChars, AAX_CString* text) const = 0;
#else
    virtual bool ValueToString (T value, int32_t maxNumChars, AAX_CString* text) const = 0;
    virtual bool ValueToString (T value, AAX_CString* text) const = 0;
#endif

    /** Reads a value from the start of the text; false when there is none. */
    virtual bool StringToValue (const AAX_CString& text, T* value) const = 0;
};
