/*
 * Checks the linear taper, which maps a normalized value in 0..1 onto a float range and back. Each
 * test builds a taper from two bounds and compares its answers with exact values. The tests cover
 * values outside the range being limited, bounds given high to low or equal, and cloning.
 */
#include "AAX_CLinearTaperDelegate.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

namespace
{
using Taper = AAX_CLinearTaperDelegate<float, 0>;

// One row gives the bounds, a normalized value and the real value it must map to. Mapping that
// real value back must give the normalized value limited to 0..1.
struct Case
{
    float minValue;
    float maxValue;
    double normalized;
    float real;
};
} // namespace

TEST (AAX_CLinearTaperDelegate, MapsTheNormalizedRangeOntoItsBoundsAndBack)
{
    // Bounds given either way round; values outside them are limited, never refused.
    for (const auto& c : { Case { 0.0f, 1.0f, 0.25, 0.25f }, Case { 0.0f, 1.0f, 1.7, 1.0f }, Case { 0.0f, 1.0f, -0.2, 0.0f },
                           Case { -24.0f, 24.0f, 0.75, 12.0f }, Case { 10.0f, 0.0f, 0.25, 7.5f }, Case { 10.0f, 0.0f, 2.0, 0.0f } })
    {
        // For example, -24..24 at 0.75 gives -24 + 0.75 * 48 = 12. Reversed bounds 10..0 at 0.25
        // give 7.5, so the first bound always sits at normalized 0, whichever is larger.
        const Taper taper (c.minValue, c.maxValue);
        EXPECT_EQ (taper.NormalizedToReal (c.normalized), c.real) << c.minValue << ".." << c.maxValue << " at " << c.normalized;
        // The expected value is compared after limiting, because 1.7 became the real value 1.0,
        // which maps back to 1, not 1.7.
        EXPECT_EQ (taper.RealToNormalized (c.real), std::max (0.0, std::min (1.0, c.normalized)));
    }

    const Taper taper (-24.0f, 24.0f);
    EXPECT_EQ (taper.ConstrainRealValue (30.0f), 24.0f);
    EXPECT_EQ (taper.ConstrainRealValue (-30.0f), -24.0f);
    EXPECT_EQ (taper.ConstrainRealValue (3.5f), 3.5f);
    // NaN is neither above nor below the bounds, and the test expects it to come back as NaN
    // rather than as a bound.
    EXPECT_TRUE (std::isnan (taper.ConstrainRealValue (std::numeric_limits<float>::quiet_NaN())));
    EXPECT_EQ (taper.GetMinimumValue(), -24.0f);
    EXPECT_EQ (taper.GetMaximumValue(), 24.0f);
}

TEST (AAX_CLinearTaperDelegate, EqualBoundsMapEverythingToTheBoundAndTheMiddle)
{
    const Taper taper (3.0f, 3.0f);

    for (const auto value : { -1.0f, 3.0f, 100.0f })
    {
        EXPECT_EQ (taper.ConstrainRealValue (value), 3.0f);
        // With a range of zero width, every real value, inside it or not, normalizes to the
        // middle, 0.5.
        EXPECT_EQ (taper.RealToNormalized (value), 0.5);
        EXPECT_EQ (taper.NormalizedToReal (value), 3.0f);
    }
}

TEST (AAX_CLinearTaperDelegate, ACloneIsAnIndependentCopy)
{
    const Taper taper (-6.0f, 6.0f);
    // Clone hands back a new object that the caller owns, so the unique_ptr deletes it.
    const std::unique_ptr<AAX_ITaperDelegate<float>> clone (taper.Clone());

    EXPECT_NE (clone.get(), &taper);
    EXPECT_EQ (clone->GetMinimumValue(), -6.0f);
    EXPECT_EQ (clone->NormalizedToReal (0.5), 0.0f);
}
