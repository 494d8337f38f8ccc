/*
 * Checks that DirtyComparison's numeric rule for whether two parameter values count as the same
 * agrees with the rule it stands for: format both plain values at the parameter's resolution and
 * compare the texts. The first test pins the text for a few ids. The second runs hand-picked edge
 * cases (ties, signed zero, NaN, infinity) through both rules. The third sweeps every tracked
 * parameter of a real processor around each rounding boundary and at random, and the last covers
 * the fallback when no parameter object is given.
 */
#include "BravikPorviscoAudioProcessor.h"
#include "DirtyComparison.h"

#include <gtest/gtest.h>

#include <random>

namespace
{
/** The rule as written: format both plain values and compare the texts. */
bool sameText (const juce::RangedAudioParameter& parameter, float normalisedA, float normalisedB)
{
    // Normalised values go through the parameter's own range before formatting, so any skew of the
    // range is applied first, just as for the value the user reads.
    const auto& range = parameter.getNormalisableRange();
    return DirtyComparison::formatForDirtyCompare (parameter.paramID, range.convertFrom0to1 (normalisedA)) == DirtyComparison::formatForDirtyCompare (parameter.paramID, range.convertFrom0to1 (normalisedB));
}

// The rule under test takes normalised values and the parameter itself, so the range conversion
// happens inside equivalent rather than here.
bool sameNumber (const juce::RangedAudioParameter& parameter, float normalisedA, float normalisedB)
{
    return DirtyComparison::equivalent (&parameter, DirtyComparison::resolutionFor (parameter.paramID), normalisedA, normalisedB);
}
} // namespace

TEST (DirtyComparisonTest, FormatsAtTheResolutionTheUserReads)
{
    // Two-decimal ids round -3.789 to "-3.79"; whole-number ids round 999.6 up to "1000" and 0.4
    // down to "0".
    EXPECT_EQ (DirtyComparison::formatForDirtyCompare ("ts9DriveKnob", 5.0), "5.00");
    EXPECT_EQ (DirtyComparison::formatForDirtyCompare ("inputGain", -3.789), "-3.79");
    EXPECT_EQ (DirtyComparison::formatForDirtyCompare ("hpfHz", 999.6), "1000");
    EXPECT_EQ (DirtyComparison::formatForDirtyCompare ("limiterButton", 2.0), "2");
    EXPECT_EQ (DirtyComparison::formatForDirtyCompare ("globalMix", 0.4), "0");
}

TEST (DirtyComparisonTest, NumericRuleGivesTheTextRulesAnswerInEdgeCases)
{
    struct Case
    {
        const char* id;
        double plainA, plainB;
        bool equivalent;
    };

    // Each pair must give the same answer under both rules. Signed zero counts as different
    // because its text keeps the minus sign, while NaN of either sign matches NaN.
    const Case cases[] = {
        { "ts9DriveKnob", 5.0, 5.004, true },
        { "ts9DriveKnob", 5.0, 5.006, false }, // 5.01 against 5.00
        { "hpfHz", 100.0, 100.4, true },
        { "hpfHz", 100.0, 100.6, false },
        { "hpfHz", 100.0, 100.5, true }, // a tie rounds to even
        { "hpfHz", 102.0, 101.5, true },
        { "globalMix", 99.4, 99.0, true },
        { "inputGain", 0.001, -0.001, false }, // "0.00" against "-0.00"
        { "inputGain", -0.0, 0.0, false },     // "-0.00" against "0.00"
        { "inputGain", 0.125, 0.12, true },    // an exact tie rounds to even: "0.12"
        { "inputGain", 0.375, 0.38, true },    // "0.38"
        { "inputGain", 0.625, 0.62, true },    // "0.62"
        { "msDelayForPhase", 2.0049999, 2.0, true },
        { "msDelayForPhase", 2.0050001, 2.0, false },
        { "ts9LevelKnob", std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::quiet_NaN(), true },
        { "ts9LevelKnob", std::numeric_limits<double>::quiet_NaN(), 0.0, false },
        { "ts9LevelKnob", -std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::quiet_NaN(), true }, // "nan" on every system
        { "ts9LevelKnob", std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity(), true },
        { "ts9LevelKnob", -std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity(), false },
    };

    for (const auto& c : cases)
    {
        // Both rules see the float values, so the expected answers hold for the cast values: 0.125
        // is exact in float, so its tie really is a tie.
        const auto a = (float) c.plainA, b = (float) c.plainB;
        const auto textsEqual = DirtyComparison::formatForDirtyCompare (c.id, a) == DirtyComparison::formatForDirtyCompare (c.id, b);

        EXPECT_EQ (textsEqual, c.equivalent) << c.id << " " << c.plainA << " " << c.plainB;
        // The numeric rule gets no id, only a resolution, so the id-to-resolution mapping is
        // exercised through resolutionFor as well.
        EXPECT_EQ (DirtyComparison::plainValuesEquivalent (DirtyComparison::resolutionFor (c.id), a, b), c.equivalent)
            << c.id << " " << c.plainA << " " << c.plainB;
    }
}

TEST (DirtyComparisonTest, NumericRuleMatchesTheTextRuleForEveryTrackedParameter)
{
    // A real processor gives each tracked parameter its actual range and skew.
    BravikPorviscoAudioProcessor processor;
    // The fixed seed makes the random half of the sweep repeat identically from run to run.
    std::mt19937 random (20240611);
    std::uniform_real_distribution<float> anywhere (0.0f, 1.0f);
    // Normalised offsets of at most 0.002 make close pairs, which are the ones likely to straddle
    // a rounding boundary.
    std::uniform_real_distribution<float> nearby (-0.002f, 0.002f);
    int compared = 0, differing = 0;

    // Counts every comparison and every pair the text rule calls different, so the end of the test
    // can show both answers came up often.
    const auto check = [&] (const juce::RangedAudioParameter& parameter, float a, float b) {
        const auto expected = sameText (parameter, a, b);
        ASSERT_EQ (sameNumber (parameter, a, b), expected) << parameter.paramID << " " << a << " " << b;
        ++compared;
        differing += expected ? 0 : 1;
    };

    for (const auto* id : ParameterIds::tracked)
    {
        const auto& parameter = *processor.parameterState.getParameter (id);
        const auto& range = parameter.getNormalisableRange();
        // The plain distance between rounding boundaries: 1 for whole-number parameters, 0.01 for
        // two-decimal ones.
        const auto step = DirtyComparison::resolutionFor (id) == DirtyComparison::Resolution::wholeNumber ? 1.0f : 0.01f;

        // Normalised values a few floats either side of every rounding boundary in the range.
        for (int k = 0; range.start + step * ((float) k + 0.5f) < range.end; ++k)
        {
            // Boundaries lie halfway between displayed values, at start + step·(k + 0.5). With
            // start 10 and step 1 they fall at 10.5, 11.5 and so on, each converted to normalised
            // because both rules take normalised values.
            const auto centre = range.convertTo0to1 (range.start + step * ((float) k + 0.5f));
            auto below = centre, above = centre;

            // Four nextafter steps outward on each side give pairs one to four floats apart across
            // the boundary, where rounding in the range conversion could split the two rules.
            for (int i = 0; i < 4; ++i)
            {
                below = std::nextafter (below, 0.0f);
                above = std::nextafter (above, 1.0f);
                check (parameter, below, centre);
                check (parameter, above, centre);
                check (parameter, below, above);
            }
        }

        for (int i = 0; i < 20000; ++i)
        {
            const auto a = anywhere (random);
            // jlimit keeps the nearby value inside 0..1 near the ends of the range.
            check (parameter, a, juce::jlimit (0.0f, 1.0f, a + nearby (random)));
            check (parameter, a, anywhere (random));
        }
    }

    // The sweep must have met both answers many times over to prove anything.
    EXPECT_GT (compared, 500000);
    // Without enough pairs of each answer, agreement could come from one rule always saying the
    // same thing.
    EXPECT_GT (differing, 100000);
    EXPECT_GT (compared - differing, 100000);
}

TEST (DirtyComparisonTest, AMissingParameterComparesNormalisedValuesWithinAMillionth)
{
    const auto rule = DirtyComparison::Resolution::twoDecimals;
    // With no parameter there is no range, so normalised values are compared directly: 0.5 against
    // 0.5000009 differs by 9e-7, under a millionth, while 0.500002 differs by 2e-6, over it.
    EXPECT_TRUE (DirtyComparison::equivalent (nullptr, rule, 0.5f, 0.5000009f));
    EXPECT_FALSE (DirtyComparison::equivalent (nullptr, rule, 0.5f, 0.500002f));
}
