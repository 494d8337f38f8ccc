/*
 * Formats a value as text with Precision digits after the point, and parses text back into a
 * value; only the float instantiation with three digits is built. The length-limited form builds
 * the full text first and then shortens it.
 */
#include "AAX_CNumberDisplayDelegate.h"

#include "AAX_CString.h"

template<typename T, uint32_t Precision, uint32_t SpaceAfter>
AAX_CNumberDisplayDelegate<T, Precision, SpaceAfter>* AAX_CNumberDisplayDelegate<T, Precision, SpaceAfter>::Clone() const
{
    return new AAX_CNumberDisplayDelegate (*this);
}

template<typename T, uint32_t Precision, uint32_t SpaceAfter>
bool AAX_CNumberDisplayDelegate<T, Precision, SpaceAfter>::ValueToString (T value, int32_t maxNumChars, AAX_CString* text) const
{
    if (! ValueToString (value, text))
        return false;

    // Cut, never rounded; a cut that leaves the point last drops it too ("0." reads "0").
    const auto limit = static_cast<uint32_t> (maxNumChars > 0 ? maxNumChars : 0);

    if (text->Length() > limit)
        text->Erase (limit, text->Length() - limit);

    if (limit > 0 && text->Length() == limit && (*text)[limit - 1] == '.')
        text->Erase (limit - 1, 1);

    return true;
}

template<typename T, uint32_t Precision, uint32_t SpaceAfter>
bool AAX_CNumberDisplayDelegate<T, Precision, SpaceAfter>::ValueToString (T value, AAX_CString* text) const
{
    if (text == nullptr)
        return false;

    text->Clear();
    text->AppendNumber (static_cast<double> (value), static_cast<int32_t> (Precision));
    return true;
}

template<typename T, uint32_t Precision, uint32_t SpaceAfter>
bool AAX_CNumberDisplayDelegate<T, Precision, SpaceAfter>::StringToValue (const AAX_CString& text, T* value) const
{
    if (value == nullptr)
        return false;

    double parsed = 0.0;
    // *value is written even when parsing fails, so only the returned flag shows whether the text
    // was read.
    const auto found = text.ToDouble (&parsed);
    *value = static_cast<T> (parsed);
    return found;
}

template class AAX_CNumberDisplayDelegate<float, 3, 0>;
