// Not built yet: the taper keeps its range and maps nothing (every value reads as the minimum).

#include "AAX_CLinearTaperDelegate.h"

template<typename T, int32_t RealPrecision>
AAX_CLinearTaperDelegate<T, RealPrecision>::AAX_CLinearTaperDelegate (T minValue, T maxValue)
    : mMinValue (minValue), mMaxValue (maxValue)
{
}

// clang-format off
template<typename T, int32_t RealPrecision> AAX_CLinearTaperDelegate<T, RealPrecision>* AAX_CLinearTaperDelegate<T, RealPrecision>::Clone() const { return nullptr; }
template<typename T, int32_t RealPrecision> T AAX_CLinearTaperDelegate<T, RealPrecision>::GetMaximumValue() const { return mMaxValue; }
template<typename T, int32_t RealPrecision> T AAX_CLinearTaperDelegate<T, RealPrecision>::GetMinimumValue() const { return mMinValue; }
template<typename T, int32_t RealPrecision> T AAX_CLinearTaperDelegate<T, RealPrecision>::ConstrainRealValue (T) const { return mMinValue; }
template<typename T, int32_t RealPrecision> T AAX_CLinearTaperDelegate<T, RealPrecision>::NormalizedToReal (double) const { return mMinValue; }
template<typename T, int32_t RealPrecision> double AAX_CLinearTaperDelegate<T, RealPrecision>::RealToNormalized (T) const { return 0.0; }
// clang-format on

template class AAX_CLinearTaperDelegate<float, 0>;
