/*
 * Checks the number display that writes three decimals. It writes a float as text cut to a
 * character limit, and it reads a float from the start of a text. Both directions answer false
 * when given a null target, and a clone reads numbers as the original does.
 */
#include "AAX_CNumberDisplayDelegate.h"

#include "AAX_CString.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace
{
using Display = AAX_CNumberDisplayDelegate<float, 3>;

// The text starts out non-empty, so each check also shows that ValueToString replaces the text
// rather than appending to it.
std::string textOf (const Display& display, float value, int32_t maxNumChars)
{
    AAX_CString text ("previous");
    EXPECT_TRUE (display.ValueToString (value, maxNumChars, &text));
    return text.Get();
}
} // namespace

TEST (AAX_CNumberDisplayDelegate, WritesThreeDecimalsCutToTheLimitWithoutALonePointAtTheEnd)
{
    const Display display;
    AAX_CString text ("previous");

    EXPECT_TRUE (display.ValueToString (0.5f, &text));
    EXPECT_STREQ (text.Get(), "0.500");

    // For example, 0.5 at a limit of 2 gives "0." cut to "0", with the lone point dropped. 0.999
    // at a limit of 3 gives "0.9", although rounding would give "1.0". Limits of zero or below
    // give empty text and still succeed.
    struct Case
    {
        float value;
        int32_t limit;
        const char* expected;
    };

    // Cut, never rounded.
    for (const auto& c : { Case { 0.5f, 5, "0.500" }, Case { 0.5f, 4, "0.50" }, Case { 0.5f, 3, "0.5" }, Case { 0.5f, 2, "0" },
                           Case { 0.5f, 1, "0" }, Case { 0.5f, 0, "" }, Case { 0.5f, -3, "" }, Case { 0.999f, 3, "0.9" },
                           Case { -12.25f, 4, "-12" }, Case { 1.0f, 40, "1.000" } })
        EXPECT_EQ (textOf (display, c.value, c.limit), c.expected) << c.value << " limit " << c.limit;

    EXPECT_FALSE (display.ValueToString (0.5f, nullptr));
    EXPECT_FALSE (display.ValueToString (0.5f, 3, nullptr));
}

TEST (AAX_CNumberDisplayDelegate, ReadsANumberFromTheStartOfTheText)
{
    const Display display;

    struct Case
    {
        const char* text;
        bool read;
        float value;
    };

    // Leading spaces are skipped, an exponent is read ("1e2x" gives 100) and trailing text is
    // ignored. A text with no number at its start is refused.
    for (const auto& c : { Case { "0.25", true, 0.25f }, Case { "  -3.5 dB", true, -3.5f }, Case { "1e2x", true, 100.0f },
                           Case { "x", false, 0.0f }, Case { "", false, 0.0f } })
    {
        // The value starts at 9, so the checks show that every read, even a refused one,
        // overwrites it; a refused read leaves 0.
        float value = 9.0f;
        EXPECT_EQ (display.StringToValue (AAX_CString (c.text), &value), c.read) << c.text;
        EXPECT_EQ (value, c.value) << c.text;
    }

    EXPECT_FALSE (display.StringToValue (AAX_CString ("1"), nullptr));

    const std::unique_ptr<AAX_IDisplayDelegate<float>> clone (display.Clone());
    float value = 0.0f;
    EXPECT_TRUE (clone->StringToValue (AAX_CString ("0.5"), &value));
    EXPECT_EQ (value, 0.5f);
}
