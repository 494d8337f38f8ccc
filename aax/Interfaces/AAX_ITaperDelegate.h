#pragma once

#include <cstdint>

/** The common base of every taper delegate, so that a parameter can hold any of them. */
class AAX_ITaperDelegateBase
{
public:
    virtual ~AAX_ITaperDelegateBase() = default;
};

/** Converts between the host's normalized value (0 to 1) and a parameter's real value. */
template<typename T>
class AAX_ITaperDelegate : public AAX_ITaperDelegateBase
{
public:
    /** A new copy that the caller owns. */
    virtual AAX_ITaperDelegate* Clone() const = 0;

    virtual T GetMaximumValue() const = 0;
    virtual T GetMinimumValue() const = 0;

    /** The value limited to the taper's range. */
    virtual T ConstrainRealValue (T value) const = 0;

    virtual T NormalizedToReal (double normalizedValue) const = 0;
    virtual double RealToNormalized (T realValue) const = 0;
};
