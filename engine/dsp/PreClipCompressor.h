#pragma once

#include "ChannelGains.h"

/** The compressor in front of the pedal's clipper: 3:1 above a threshold that the Drive knob
    lowers from -3 to -8 dBFS, 5 ms attack, 200 ms release, and a make-up gain of 0..+5 dB.
    It detects the instantaneous sample level. Call reset from prepareToPlay, setDrive once per
    block, then process for every sample frame.
*/
class PreClipCompressor
{
public:
    void reset (double sampleRate) noexcept
    {
        gains.reset();
        compAttack = (float) std::exp (-1.0 / (sampleRate * 0.005));
        compRelease = (float) std::exp (-1.0 / (sampleRate * 0.2));
    }

    /** v is the Drive knob scaled to 0..1. */
    void setDrive (float v) noexcept
    {
        threshold = std::pow (10.0f, (-3.0f - 5.0f * v) * 0.05f);
        inverseThreshold = 1.0f / std::max (levelFloor, threshold);
        makeUp = std::pow (10.0f, 5.0f * v * 0.05f);
    }

    /** Linked: one gain for both samples; otherwise each channel has its own.
        Without a right sample, only the left state is used. */
    void process (float& left, float& right, bool rightPresent, bool linked) noexcept
    {
        if (linked)
        {
            const auto factor = follow (gains.linked, std::max ({ std::abs (left), std::abs (right), levelFloor })) * makeUp;
            left *= factor;
            right *= factor;
            return;
        }

        left *= follow (gains.left, std::max (std::abs (left), levelFloor)) * makeUp;

        if (rightPresent)
            right *= follow (gains.right, std::max (std::abs (right), levelFloor)) * makeUp;
    }

    ChannelGains gains;
    float compAttack = 0.0f, compRelease = 0.0f;

private:
    static constexpr float levelFloor = 1.0e-12f;

    float threshold = 1.0f, inverseThreshold = 1.0f, makeUp = 1.0f;

    float follow (float& gain, float level) const noexcept
    {
        auto target = 1.0f;

        if (level > threshold)
        {
            const auto relative = level * inverseThreshold;
            target = std::clamp (1.0f / std::cbrt (relative * relative), 0.0f, 1.0f);
        }

        const auto coefficient = gain > target ? compAttack : compRelease;
        gain = gain * coefficient + (1.0f - coefficient) * target;
        return gain;
    }
};
