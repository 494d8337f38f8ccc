/*
 * Checks that normaliseNegativeZero drops the leading minus only when the first number after it is
 * written with zeros alone. Any other text is left as given.
 */
#include "NormaliseNegativeZero.h"

#include <gtest/gtest.h>

TEST (NormaliseNegativeZeroTest, DropsTheMinusSignOnlyFromZeros)
{
    // A digit must follow the minus straight away, so "-.0" and "- 0" keep it. A comma used as the
    // decimal mark still counts as a zero.
    const std::pair<const char*, const char*> cases[] = {
        { "-0", "0" },
        { "-0.0", "0.0" },
        { "-0.00 dB", "0.00 dB" },
        { "-0,0", "0,0" },
        { "-00.0", "00.0" },
        { "-0.5", "-0.5" },
        { "-0.05 dB", "-0.05 dB" },
        { "-0.01", "-0.01" },
        { "-.0", "-.0" },
        { "-1", "-1" },
        { "-10.0 dB", "-10.0 dB" },
        { "-", "-" },
        { "- 0", "- 0" },
        { "0.0", "0.0" },
        { "", "" },
        { "+0.0", "+0.0" },
        { "-0 dB, -1", "0 dB, -1" }, // only the first number counts
    };

    for (const auto& [text, expected] : cases)
        EXPECT_EQ (normaliseNegativeZero (text), expected) << text;
}
