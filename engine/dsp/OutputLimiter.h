#pragma once

#include "ChannelGains.h"

/** The output limiter: holds peaks under -0.01 dBFS with an instant attack and a release of
    150 ms ("Safe") or 10 ms ("Aggro"), then clips at -0.003 dBFS so nothing above can pass.
    Mode 0 ("Off") passes samples untouched. Call reset from prepareToPlay, setMode once per
    block, then process for every sample frame.
*/
class OutputLimiter
{
public:
    static constexpr int off = 0, safe = 1, aggro = 2;

    void reset (double sampleRate, int mode) noexcept
    {
        gains.reset();
        applyMode (sampleRate, mode);
    }

    /** Recomputes the release only when the mode differs from the one it belongs to. */
    void setMode (double sampleRate, int mode) noexcept
    {
        if (mode != limiterMode)
            applyMode (sampleRate, mode);
    }

    bool isOn() const noexcept { return limiterMode != off; }

    /** One frame through the limiter, the channels in the first two lanes with the gains of
        ChannelGains::lanes. Linked, both lanes follow the louder channel. */
    FloatLanes process (FloatLanes frame, FloatLanes& gainLanes, bool linked) const noexcept
    {
        if (! isOn())
            return frame;

        const auto magnitudes = frame.abs();
        const auto peaks = linked ? FloatLanes::max (magnitudes.firstEverywhere(), magnitudes.secondEverywhere()) : magnitudes;
        const auto ceilingLanes = FloatLanes::broadcast (ceiling);
        const auto targets = FloatLanes::selectGreater (peaks, ceilingLanes, ceilingLanes / peaks, FloatLanes::broadcast (1.0f));

        // Down at once, back up with the release.
        const auto released = FloatLanes::broadcast (limiterRelease) * gainLanes + FloatLanes::broadcast (1.0f - limiterRelease) * targets;
        gainLanes = FloatLanes::selectGreater (gainLanes, targets, targets, released);

        return FloatLanes::clamp (frame * gainLanes, FloatLanes::broadcast (-clipLevel), FloatLanes::broadcast (clipLevel));
    }

    static inline const float ceiling = std::pow (10.0f, -0.0005f);
    static inline const float clipLevel = std::pow (10.0f, -0.00015f);

    ChannelGains gains;
    float limiterRelease = 0.0f;
    int limiterMode = -1;

private:
    void applyMode (double sampleRate, int mode) noexcept
    {
        const auto seconds = mode == aggro ? 0.01f : 0.15f;
        limiterRelease = std::exp (-1.0f / ((float) sampleRate * seconds));
        limiterMode = mode;
    }
};
