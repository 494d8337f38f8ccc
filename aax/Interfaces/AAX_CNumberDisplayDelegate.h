#pragma once

#include "AAX_IDisplayDelegate.h"

/** Shows a value as a plain number with `Precision` digits after the point (no unit, no
    spaces); SpaceAfter is kept for a unit that this delegate never writes. */
template<typename T, uint32_t Precision, uint32_t SpaceAfter = 0>
class AAX_CNumberDisplayDelegate : public AAX_IDisplayDelegate<T>
{
public:
    AAX_CNumberDisplayDelegate* Clone() const override;
    bool ValueToString (T value, int32_t maxNumChars, AAX_CString* text) const override;
    bool ValueToString (T value, AAX_CString* text) const override;
    bool StringToValue (const AAX_CString& text, T* value) const override;
};

extern template class AAX_CNumberDisplayDelegate<float, 3, 0>;
