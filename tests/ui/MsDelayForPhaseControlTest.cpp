/*
 * Exercises MsDelayForPhaseControl without a window. It covers quantiseDelayMs's rounding and
 * clamping, the text shown for a read value, and which setValueMs calls reach the parameter. It
 * also covers how often tick polls the parameter for outside changes, and the fill and text
 * colours by value and hover. RecordingDelayParameter records the calls it gets as strings such as
 * "set 1.02".
 */
#include "AnimationClock.h"
#include "MsDelayForPhaseControl.h"

#include "PixelProbe.h"
#include "RecordingDelayParameter.h"

#include <gtest/gtest.h>

#include <limits>

using Calls = std::vector<juce::String>;

TEST (MsDelayForPhaseControlTest, QuantisesToHundredthsOfAMillisecondInsideTheRange)
{
    // Values are clamped to 0..6 and rounded to hundredths. Infinities go to the nearest end and
    // NaN goes to 0.
    const std::pair<float, float> cases[] = {
        { 0.0f, 0.0f },
        { 1.25f, 1.25f },
        { 0.075f, 0.08f }, // halves away from zero
        { 0.0749f, 0.07f },
        { 1.008f, 1.01f },
        { 5.996f, 6.0f },
        { 6.5f, 6.0f },
        { -0.3f, 0.0f },
        { -0.0f, 0.0f },
        { std::numeric_limits<float>::infinity(), 6.0f },
        { -std::numeric_limits<float>::infinity(), 0.0f },
        { std::numeric_limits<float>::quiet_NaN(), 0.0f },
    };

    for (const auto& [ms, expected] : cases)
    {
        SCOPED_TRACE (ms);
        const auto quantised = MsDelayForPhaseControl::quantiseDelayMs (ms);
        EXPECT_FLOAT_EQ (quantised, expected);
        // The result never carries a minus sign, so -0.0 and -0.3 cannot show as "-0.00ms".
        EXPECT_FALSE (std::signbit (quantised));
    }
}

TEST (MsDelayForPhaseControlTest, ShowsTheValueItReadsWithTwoDecimals)
{
    const std::pair<float, const char*> cases[] = {
        { 0.0f, "0.00ms" },
        { 1.25f, "1.25ms" },
        { 1.004f, "1.00ms" },
        { 6.0f, "6.00ms" },
        { 9.0f, "6.00ms" },
        { -0.0f, "0.00ms" },
        { std::numeric_limits<float>::quiet_NaN(), "0.00ms" },
    };

    for (const auto& [value, text] : cases)
    {
        MsDelayForPhaseControl control;
        // The parameter starts at value and the control reads it. Reading must not produce any
        // call.
        RecordingDelayParameter parameter (control, value);
        EXPECT_EQ (control.getValueText(), text);
        EXPECT_TRUE (parameter.calls.empty());
    }
}

TEST (MsDelayForPhaseControlTest, WritesAValueOnlyWhenItChangesTheShownStep)
{
    MsDelayForPhaseControl control;
    RecordingDelayParameter parameter (control, 1.0f);

    // 1.004 rounds to 1.00, the step already shown, so nothing is written. 1.016 becomes 1.02 and
    // is written, and 7.0 clamps to 6.00 and is written. The final 6.0 is that same step again, so
    // it writes nothing.
    control.setValueMs (1.004f);
    control.setValueMs (1.016f);
    control.setValueMs (7.0f);
    control.setValueMs (6.0f);
    EXPECT_EQ (parameter.takeCalls(), (Calls { "set 1.02", "set 6.00" }));
    EXPECT_FLOAT_EQ (control.getValueMs(), 6.0f);

    // Without callbacks the control still shows the value.
    MsDelayForPhaseControl bare;
    bare.setValueMs (2.5f);
    EXPECT_EQ (bare.getValueText(), "2.50ms");
}

TEST (MsDelayForPhaseControlTest, FollowsChangesFromElsewhereAtMostEvery33Milliseconds)
{
    MsDelayForPhaseControl control;
    RecordingDelayParameter parameter (control);

    // The first poll comes more than 32 ms after the last one (at time 0).
    parameter.value = 2.0f;
    // Time 32 is not more than 32 ms after the poll at 0, so the change waits; 33 reads it.
    control.tick (32);
    EXPECT_FLOAT_EQ (control.getValueMs(), 0.0f);
    control.tick (33);
    EXPECT_FLOAT_EQ (control.getValueMs(), 2.0f);

    parameter.value = 3.0f;
    // 49 is only 16 ms after the poll at 33 and 65 only 32, so neither reads. 66 is 33 ms after
    // and does.
    control.tick (49);
    control.tick (65);
    EXPECT_FLOAT_EQ (control.getValueMs(), 2.0f);
    control.tick (66);
    EXPECT_FLOAT_EQ (control.getValueMs(), 3.0f);

    // Read values are quantised, and a read never writes back.
    parameter.value = 3.0049f;
    // 3.0049 is read as 3.00.
    control.tick (100);
    EXPECT_FLOAT_EQ (control.getValueMs(), 3.0f);
    parameter.value = std::numeric_limits<float>::quiet_NaN();
    control.tick (200);
    // A NaN parameter reads as 0.
    EXPECT_EQ (control.getValueText(), "0.00ms");
    EXPECT_TRUE (parameter.calls.empty());
}

TEST (MsDelayForPhaseControlTest, PaintsZeroDarkAndOtherValuesLightBrighteningOnHover)
{
    struct LookCase
    {
        float value;
        float hover;
        juce::Colour fill;
        juce::Colour text;
    };

    const LookCase cases[] = {
        { 0.0f, 0.0f, juce::Colour (0xff2d2d2d), juce::Colours::white },
        { 0.0f, 1.0f, juce::Colour (0xff4c4c4c), juce::Colours::white },
        { 1.25f, 0.0f, juce::Colour (0xffe6e7e8), juce::Colours::black },
        { 1.25f, 1.0f, juce::Colours::white, juce::Colours::black },
    };

    for (const auto& look : cases)
    {
        SCOPED_TRACE (juce::String (look.value) + " ms, hover " + juce::String (look.hover));
        MsDelayForPhaseControl control;
        RecordingDelayParameter parameter (control, look.value);
        control.setSize (60, 32);

        AnimationClock::Manual clock (1000);
        control.animateHoverTo (look.hover);
        // 150 ms after the clock's 1000, the hover fade has finished, so the fill is at its end
        // colour.
        control.tick (1150);

        const auto image = PixelProbe::snapshotOf (control);
        // (5, 16) lies left of the text, on plain fill.
        EXPECT_TRUE (PixelProbe::pixelNear (image, 5, 16, look.fill, 1));
        EXPECT_EQ (PixelProbe::storedPixel (image, 0, 0).getAlpha(), 0); // rounded corner

        // The text's strokes go most of the way from the fill to the text colour (they are thin,
        // so hardly a pixel is fully covered).
        auto furthest = 0.0f;

        // For each pixel, this is the share of the way its green channel has moved from the fill
        // toward the text colour. The ratio is positive both for dark-to-white and for
        // light-to-black.
        for (int y = 6; y < 26; ++y)
            for (int x = 8; x < 52; ++x)
                furthest = juce::jmax (furthest, (float) (PixelProbe::storedPixel (image, x, y).getGreen() - look.fill.getGreen()) / (float) (look.text.getGreen() - look.fill.getGreen()));

        EXPECT_GT (furthest, 0.75f);
    }
}

TEST (MsDelayForPhaseControlTest, TheHoverHighlightEasesInAndOutOver150Milliseconds)
{
    MsDelayForPhaseControl control;
    control.setSize (60, 32);

    AnimationClock::Manual clock (5000);
    control.animateHoverTo (1.0f);
    // 75 of 150 ms is half time, where the eased fade stands at 0.5.
    control.tick (5075);

    // Half way between the dark fill and its hover colour.
    const auto image = PixelProbe::snapshotOf (control);
    EXPECT_TRUE (PixelProbe::pixelNear (image, 5, 16, juce::Colour (0xff2d2d2d).interpolatedWith (juce::Colour (0xff4c4c4c), 0.5f), 1));
}
