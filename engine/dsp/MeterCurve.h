#pragma once

#include <algorithm>
#include <atomic>
#include <cmath>

/** The level meters' scale and ballistics. A meter position is 0..1: two straight lines in dB
    (-80..-24 dB to 0..0.5, -24..0 dB to 0.5..1) blended by a smoothstep between -30 and -18 dB.
*/
namespace MeterCurve
{
inline float dbToMeterPosition (float dB) noexcept
{
    if (! (dB > -80.0f))
        return 0.0f;

    const auto b = std::min (dB, 0.0f);
    const auto lower = (b + 80.0f) / 56.0f * 0.5f;
    const auto upper = (b + 24.0f) / 24.0f * 0.5f + 0.5f;
    const auto u = std::clamp ((b + 30.0f) / 12.0f, 0.0f, 1.0f);
    const auto s = u * u * (3.0f - 2.0f * u);
    const auto p = lower + s * (upper - lower);

    if (! std::isfinite (p) || p < 0.0f)
        return 0.0f;

    return p < 0.0005f ? 0.0f : std::min (p, 1.0f);
}

inline float gainToMeterPosition (float gain) noexcept
{
    return dbToMeterPosition (20.0f * std::log10 (std::max (gain, 0.0000001f)));
}

/** Moves a meter once per block: an instant rise to the block's peak, a 100 ms fall otherwise. */
inline void followMeterPeak (std::atomic<float>& peak, std::atomic<float>& position, float blockPeak, double sampleRate, int numSamples) noexcept
{
    const auto level = std::isfinite (blockPeak) && blockPeak >= 0.0f ? blockPeak : 0.0f;
    auto fall = 1.0f;

    if (sampleRate > 1.0 && numSamples > 0 && numSamples / sampleRate > 0.0)
        fall = (float) std::exp (-(numSamples / sampleRate) / 0.10000000149011612);

    const auto old = peak.load (std::memory_order_relaxed);
    const auto next = level >= old ? level : (1.0f - fall) * level + fall * old;
    peak.store (next, std::memory_order_relaxed);
    position.store (gainToMeterPosition (next), std::memory_order_relaxed);
}
} // namespace MeterCurve
