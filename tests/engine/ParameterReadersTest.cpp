/*
 * Tests the ParameterReaders helpers, which turn the processor's raw parameter pointers into
 * usable values, and readChainSettings, which reads a whole RawValues cache into the chain's
 * settings. Each helper falls back to a default when its pointer is null or its value is not
 * finite. The second test checks that each setting is read from the cache slot of its own
 * parameter.
 */
#include "BravikPorviscoAudioProcessor.h"
#include "EngineTestHelpers.h"
#include "ParameterReaders.h"

#include <gtest/gtest.h>

#include <limits>

namespace
{
constexpr auto notANumber = std::numeric_limits<float>::quiet_NaN();
constexpr auto infinity = std::numeric_limits<float>::infinity();
} // namespace

TEST (ParameterReadersTest, RawValuesFallBackWhenMissingOrNotFinite)
{
    std::atomic<float> value { 0.0f };

    struct Case
    {
        float raw;
        float clamped; // fallback 5 in 0..10
        int choice;    // maximum 2
        float finite;  // fallback 20000
    };

    // choiceIndexOf rounds to the nearest index, so 1.49 gives 1 and 1.5 gives 2, then clamps to
    // 0..2, so -4 gives 0 and 3 and 12 give 2. finiteOr passes any finite value through unclamped.
    const Case cases[] {
        { 3.0f, 3.0f, 2, 3.0f },
        { -4.0f, 0.0f, 0, -4.0f },
        { 12.0f, 10.0f, 2, 12.0f },
        { 1.49f, 1.49f, 1, 1.49f },
        { 1.5f, 1.5f, 2, 1.5f },
        { notANumber, 5.0f, 0, 20000.0f },
        { infinity, 5.0f, 0, 20000.0f },
        { -infinity, 5.0f, 0, 20000.0f },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.raw);
        value = c.raw;
        EXPECT_EQ (ParameterReaders::clampParamValue (&value, 5.0f, 0.0f, 10.0f), c.clamped);
        EXPECT_EQ (ParameterReaders::choiceIndexOf (&value, 2), c.choice);
        EXPECT_EQ (ParameterReaders::finiteOr (&value, 20000.0f), c.finite);
    }

    // A null pointer gives the fallback, index 0, or off.
    EXPECT_EQ (ParameterReaders::clampParamValue (nullptr, 5.0f, 0.0f, 10.0f), 5.0f);
    EXPECT_EQ (ParameterReaders::choiceIndexOf (nullptr, 2), 0);
    EXPECT_EQ (ParameterReaders::finiteOr (nullptr, 10.0f), 10.0f);
    EXPECT_FALSE (ParameterReaders::isSwitchedOn (nullptr));
}

TEST (ParameterReadersTest, ChainSettingsFollowTheirOwnParameters)
{
    // Every parameter at a value of its own, read through the same cache the processor keeps:
    // a setting read from the wrong slot of the cache shows as another parameter's value.
    BravikPorviscoAudioProcessor processor;
    ParameterReaders::RawValues raw {};

    // Slot i points at the parameter that rawOrder[i] names, so this cache is laid out as the
    // processor's own.
    for (size_t i = 0; i < raw.size(); ++i)
        raw[i] = processor.parameterState.getRawParameterValue (ParameterIds::rawOrder[i]);

    const std::pair<const char*, float> values[] {
        { ParameterIds::bypassOn, 1.0f },
        { ParameterIds::inputGain, -7.0f },
        { ParameterIds::outputGain, 4.5f },
        { ParameterIds::ts9DriveKnob, 6.25f },
        { ParameterIds::ts9ToneKnob, 2.5f },
        { ParameterIds::ts9BiteKnob, 8.75f },
        { ParameterIds::ts9LevelKnob, -11.0f },
        { ParameterIds::limiterButton, 2.0f },
        { ParameterIds::channelMode, 1.0f },
        { ParameterIds::hpfHz, 150.0f },
        { ParameterIds::lpfHz, 9000.0f },
        { ParameterIds::filterButton, 1.0f },
        { ParameterIds::wetPolarity, 1.0f },
        { ParameterIds::msDelayForPhase, 3.5f },
        { ParameterIds::globalMix, 40.0f },
    };

    // The values are set after the cache is built, so readChainSettings can only see them through
    // the pointers.
    for (const auto& [id, value] : values)
        setPlainValue (processor, id, value);

    // The choices map to settings: limiter choice 2 stays 2, channelMode 1 means dual mono,
    // filterButton 1 puts the filters after the pedal and wetPolarity 1 flips the polarity.
    const auto s = ParameterReaders::readChainSettings (raw);
    EXPECT_TRUE (s.bypass);
    EXPECT_FLOAT_EQ (s.inputGainDb, -7.0f);
    EXPECT_FLOAT_EQ (s.outputGainDb, 4.5f);
    EXPECT_FLOAT_EQ (s.drive, 6.25f);
    EXPECT_FLOAT_EQ (s.tone, 2.5f);
    EXPECT_FLOAT_EQ (s.bite, 8.75f);
    EXPECT_FLOAT_EQ (s.levelDb, -11.0f);
    EXPECT_EQ (s.limiterMode, 2);
    EXPECT_TRUE (s.dualMono);
    EXPECT_NEAR (s.highPassHz, 150.0f, 0.01f);
    EXPECT_NEAR (s.lowPassHz, 9000.0f, 0.5f);
    EXPECT_TRUE (s.filtersPostPedal);
    EXPECT_TRUE (s.polarityFlipped);
    EXPECT_FLOAT_EQ (s.delayMs, 3.5f);
    EXPECT_FLOAT_EQ (s.mixPercent, 40.0f);
}
