/*
 * Maps a parameter between a normalized value from 0 to 1 and a real value on a straight line from
 * mMinValue to mMaxValue, keeping real values inside those bounds. Both conversions clamp through
 * ConstrainRealValue(), so input out of range ends at a bound. Only the float instantiation is
 * built here.
 */
#include "AAX_CLinearTaperDelegate.h"

template<typename T, int32_t RealPrecision>
AAX_CLinearTaperDelegate<T, RealPrecision>::AAX_CLinearTaperDelegate (T minValue, T maxValue)
    : mMinValue (minValue), mMaxValue (maxValue)
{
}

template<typename T, int32_t RealPrecision>
AAX_CLinearTaperDelegate<T, RealPrecision>* AAX_CLinearTaperDelegate<T, RealPrecision>::Clone() const
{
    return new AAX_CLinearTaperDelegate (*this);
}

template<typename T, int32_t RealPrecision>
T AAX_CLinearTaperDelegate<T, RealPrecision>::GetMaximumValue() const
{
    return mMaxValue;
}

template<typename T, int32_t RealPrecision>
T AAX_CLinearTaperDelegate<T, RealPrecision>::GetMinimumValue() const
{
    return mMinValue;
}

template<typename T, int32_t RealPrecision>
T AAX_CLinearTaperDelegate<T, RealPrecision>::ConstrainRealValue (T value) const
{
    // Equal bounds leave only one possible real value.
    if (mMinValue == mMaxValue)
        return mMinValue;

    // The bounds may be given either way round; a NaN passes, as it compares with neither.
    const auto highest = mMaxValue > mMinValue ? mMaxValue : mMinValue;
    const auto lowest = mMaxValue > mMinValue ? mMinValue : mMaxValue;

    if (value > highest)
        return highest;

    if (value < lowest)
        return lowest;

    return value;
}

template<typename T, int32_t RealPrecision>
T AAX_CLinearTaperDelegate<T, RealPrecision>::NormalizedToReal (double normalizedValue) const
{
    // Example: bounds of -12 and 12 with 0.25 give 24 * 0.25 - 12 = -6.
    const auto real = (static_cast<double> (mMaxValue) - static_cast<double> (mMinValue)) * normalizedValue + static_cast<double> (mMinValue);
    return ConstrainRealValue (static_cast<T> (real));
}

template<typename T, int32_t RealPrecision>
double AAX_CLinearTaperDelegate<T, RealPrecision>::RealToNormalized (T realValue) const
{
    const auto constrained = ConstrainRealValue (realValue);

    // With equal bounds the division below would be by zero, so the middle is returned instead.
    if (mMinValue == mMaxValue)
        return 0.5;

    return (static_cast<double> (constrained) - static_cast<double> (mMinValue)) / (static_cast<double> (mMaxValue) - static_cast<double> (mMinValue));
}

template class AAX_CLinearTaperDelegate<float, 0>;
