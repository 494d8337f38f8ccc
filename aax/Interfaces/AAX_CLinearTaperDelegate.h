#pragma once

#include "AAX_ITaperDelegate.h"

/** A straight line between the normalized range and [minValue, maxValue]. RealPrecision 0
    keeps real values as they are (no rounding to a grid). */
template<typename T, int32_t RealPrecision>
class AAX_CLinearTaperDelegate : public AAX_ITaperDelegate<T>
{
public:
    explicit AAX_CLinearTaperDelegate (T minValue = 0, T maxValue = 1);

    AAX_CLinearTaperDelegate* Clone() const override;
    T GetMaximumValue() const override;
    T GetMinimumValue() const override;
    T ConstrainRealValue (T value) const override;
    T NormalizedToReal (double normalizedValue) const override;
    double RealToNormalized (T realValue) const override;

private:
    T mMinValue;
    T mMaxValue;
};

extern template class AAX_CLinearTaperDelegate<float, 0>;
