// Not built yet: the display writes and reads no text.

#include "AAX_CNumberDisplayDelegate.h"

// clang-format off
template<typename T, uint32_t Precision, uint32_t SpaceAfter> AAX_CNumberDisplayDelegate<T, Precision, SpaceAfter>* AAX_CNumberDisplayDelegate<T, Precision, SpaceAfter>::Clone() const { return nullptr; }
template<typename T, uint32_t Precision, uint32_t SpaceAfter> bool AAX_CNumberDisplayDelegate<T, Precision, SpaceAfter>::ValueToString (T, int32_t, AAX_CString*) const { return false; }
template<typename T, uint32_t Precision, uint32_t SpaceAfter> bool AAX_CNumberDisplayDelegate<T, Precision, SpaceAfter>::ValueToString (T, AAX_CString*) const { return false; }
template<typename T, uint32_t Precision, uint32_t SpaceAfter> bool AAX_CNumberDisplayDelegate<T, Precision, SpaceAfter>::StringToValue (const AAX_CString&, T*) const { return false; }
// clang-format on

template class AAX_CNumberDisplayDelegate<float, 3, 0>;
