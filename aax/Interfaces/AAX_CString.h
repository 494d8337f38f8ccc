#pragma once

#include "AAX_IString.h"

#include <string>

/** The library's own string: an owned sequence of 8-bit bytes behind AAX_IString.

    Use it wherever the library or the host expects an AAX_IString, and for every text the
    library keeps. A null text is read as an empty one everywhere. Number formatting and
    parsing always use "." as the decimal point, whatever the process's global locale.
*/
class AAX_CString : public AAX_IString
{
public:
    AAX_CString();
    explicit AAX_CString (const char* text);
    AAX_CString (const AAX_CString& other);
    explicit AAX_CString (const AAX_IString& other);
    ~AAX_CString() override;

    uint32_t Length() const override;
    uint32_t MaxLength() const override;
    const char* Get() const override;
    void Set (const char* text) override;
    AAX_IString& operator= (const char* text) override;
    AAX_IString& operator= (const AAX_IString& other) override;

    AAX_CString& operator= (const AAX_CString& other);

    /** Makes the string empty. */
    void Clear();

    /** Appends a copy of the text. */
    void Append (const char* text);

    /** Appends the value in fixed notation with `precision` digits after the decimal point, at
        most 1074: no double has more, and a larger precision only adds zeros. */
    void AppendNumber (double value, int32_t precision);

    /** Removes up to `count` bytes from `position` on, never past the end.
        Throws std::out_of_range when the position lies beyond the end. */
    void Erase (uint32_t position, uint32_t count);

    /** The byte at the index, unchecked. */
    char& operator[] (uint32_t index);
    const char& operator[] (uint32_t index) const;

    /** True when the bytes differ from the text anywhere up to and including the NUL. */
    bool operator!= (const char* text) const;

    /** Reads a number from the start of the text (leading white space skipped, anything after
        the number ignored). Returns false and sets the result to 0 when there is no number. */
    bool ToDouble (double* result) const;

    /** The NUL-terminated characters, as Get() gives them. */
    const char* CString() const;

    /** Hands the first `count` bytes (all when the string is shorter) to the target's Set(). */
    void SubString (uint32_t count, AAX_IString* target) const;

private:
    std::string mString;
};
