#pragma once

#include "ParameterIds.h"
#include "dsp/ChainSettings.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>

/** Reading the raw parameter values lock-free, as the audio thread does: each reader gives a
    fallback for a missing or non-finite value, so the chain only ever sees usable numbers. */
namespace ParameterReaders
{
using RawValues = std::array<std::atomic<float>*, ParameterIds::numParameters>;

/** The pointed value, or the fallback for a null pointer or a non-finite value. */
inline float finiteOr (const std::atomic<float>* value, float fallback) noexcept
{
    const auto x = value != nullptr ? value->load (std::memory_order_relaxed) : fallback;
    return std::isfinite (x) ? x : fallback;
}

/** The pointed value, or the fallback for a null pointer or a non-finite value, clamped to low..high. */
inline float clampParamValue (const std::atomic<float>* value, float fallback, float low, float high) noexcept
{
    const auto x = finiteOr (value, fallback);
    return x < low ? low : std::min (high, x);
}

/** The index of a choice parameter, 0..maximum; a null pointer or a non-finite value counts as 0. */
inline int choiceIndexOf (const std::atomic<float>* value, int maximum) noexcept
{
    const auto index = std::lroundf (finiteOr (value, 0.0f));
    return index < 0 ? 0 : (int) std::min ((long) maximum, index);
}

/** A switch parameter read as on when above 0.5; a null pointer reads as off. */
inline bool isSwitchedOn (const std::atomic<float>* value) noexcept
{
    return value != nullptr && value->load (std::memory_order_relaxed) > 0.5f;
}

/** Every value the signal chain runs with, read once. */
inline ChainSettings readChainSettings (const RawValues& raw) noexcept
{
    using namespace ParameterIds;

    ChainSettings s;
    s.bypass = isSwitchedOn (raw[rawBypass]);
    s.inputGainDb = clampParamValue (raw[rawInputGain], 0.0f, -30.0f, 30.0f);
    s.outputGainDb = clampParamValue (raw[rawOutputGain], 0.0f, -30.0f, 30.0f);
    s.mixPercent = clampParamValue (raw[rawMix], 100.0f, 0.0f, 100.0f);
    s.limiterMode = choiceIndexOf (raw[rawLimiter], 2);
    s.dualMono = choiceIndexOf (raw[rawChannelMode], 1) != 0;
    s.drive = clampParamValue (raw[rawDrive], 5.0f, 0.0f, 10.0f);
    s.tone = clampParamValue (raw[rawTone], 5.0f, 0.0f, 10.0f);
    s.bite = clampParamValue (raw[rawBite], 0.0f, 0.0f, 10.0f);
    s.levelDb = clampParamValue (raw[rawLevel], 0.0f, -24.0f, 24.0f);
    s.filtersPostPedal = choiceIndexOf (raw[rawFilterPlacement], 1) >= 1;
    s.polarityFlipped = isSwitchedOn (raw[rawPolarity]);
    s.highPassHz = finiteOr (raw[rawHpf], 10.0f);
    s.lowPassHz = finiteOr (raw[rawLpf], 20000.0f);
    s.delayMs = clampParamValue (raw[rawDelay], 0.0f, 0.0f, 6.0f);
    return s;
}
} // namespace ParameterReaders
