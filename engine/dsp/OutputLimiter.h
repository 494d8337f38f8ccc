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

    void process (float& left, float& right, bool rightPresent, bool linked) noexcept
    {
        if (! isOn())
            return;

        if (linked)
        {
            const auto gain = follow (gains.linked, std::max (std::abs (left), std::abs (right)));
            left = clip (left * gain);
            right = clip (right * gain);
            return;
        }

        left = clip (left * follow (gains.left, std::abs (left)));

        if (rightPresent)
            right = clip (right * follow (gains.right, std::abs (right)));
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

    float follow (float& gain, float peak) const noexcept
    {
        const auto target = peak > ceiling ? ceiling / peak : 1.0f;
        gain = gain > target ? target : limiterRelease * gain + (1.0f - limiterRelease) * target;
        return gain;
    }

    static float clip (float sample) noexcept
    {
        return std::clamp (sample, -clipLevel, clipLevel);
    }
};
