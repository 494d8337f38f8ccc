#include "PoleRadius.h"
#include "dsp/ChainLaws.h"
#include "dsp/StateVariableCoefficients.h"

#include <gtest/gtest.h>

// The movable filters need no check as they run: for any g > 0 their recursion has both poles
// inside the circle exactly when g h (g + 1/resonance) < 1 and g < g + 1/resonance, which the
// rounded coefficients keep with room to spare up to the highest cutoff (0.49 x rate, g about 32).
// This finds that so for the coefficients as they are rounded, at every cutoff and rate.
TEST (StateVariableCoefficientsTest, ThePolesStayInsideAtEveryCutoffAndRate)
{
    const auto resonance = 1.0f / std::sqrt (2.0f);
    int checked = 0;

    for (int rateStep = 0; rateStep <= 400; ++rateStep)
    {
        const auto rate = 8000.0 * std::pow (10.0e6 / 8000.0, rateStep / 400.0) + (rateStep % 2 == 0 ? 0.0 : 0.37);
        const auto highest = ChainLaws::limitCutoff (20000.0f, (float) rate);
        std::vector<float> cutoffs { 10.0f, highest, std::nextafter (highest, 0.0f) };

        for (int i = 1; i < 500; ++i)
            cutoffs.push_back (10.0f * std::pow (highest / 10.0f, i / 500.0f));

        for (const auto cutoff : cutoffs)
        {
            const auto c = StateVariableCoefficients::forCutoff (cutoff, rate, resonance);
            ASSERT_GT (c.g, 0.0f);

            // The recursion of the two states with no input, as MovableFilterPair runs it, in long
            // double on the rounded coefficients.
            const long double g = c.g, h = c.h, gPlusR2 = c.gPlusR2;
            const auto m11 = 1.0L - 2.0L * g * h * gPlusR2, m12 = -2.0L * g * h;
            const auto m21 = 2.0L * g * (1.0L - g * h * gPlusR2), m22 = 1.0L - 2.0L * g * g * h;
            const auto trace = m11 + m22, determinant = m11 * m22 - m12 * m21;

            ASSERT_TRUE (polesClearlyInside (-trace, determinant)) << cutoff << " Hz at " << rate << " Hz, radius " << (double) largestPoleRadius (-trace, determinant);
            ++checked;
        }
    }

    EXPECT_GT (checked, 200000);
}
